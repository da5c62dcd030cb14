#pragma once
// A file on disk, or an entry of a zip archive (a path whose archive part is set names an entry,
// read through minizip; it is never looked for on disk, nor a disk path in an archive).
// Entries are read-only. Deleting an open file closes it.
//
// Replacing a file as a whole (settings, profiles, level files) goes through
// cFileSystem::WriteFileAtomic instead, so that a failed save leaves the old file whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/resources/ZipArchive.h"
#include "engine/util/Path.h"

namespace qel {

// Results of cFile::Open (every failure but kOpenAlreadyOpen and an empty path is logged).
enum tOpenResult : int {
  kOpenDone = 0,
  kOpenNotFound = 1,     // empty path, entry not in the archive, or the disk file cannot be opened
  kOpenNoArchive = 2,    // the archive cannot be opened
  kOpenWrongMode = 3,    // a mode other than reading for an entry of an archive
  kOpenDamaged = 4,      // the entry was found but cannot be read
  kOpenAlreadyOpen = 5,  // this file is open already
};

// Results of cFile::Close.
enum tCloseResult : int {
  kCloseDone = 0,
  kCloseFailed = -1,  // a write or the close itself failed, or an entry read whole failed its checksum
};

class cFile {
 public:
  cFile() = default;
  cFile(const cFile&) = delete;
  cFile& operator=(const cFile&) = delete;
  virtual ~cFile() { Close(); }

  // pMode as for fopen ("rb", "wb", "ab", ...); entries of archives open only with a mode starting with "r".
  int Open(const cPath& path, const char* pMode);
  // Whole elements read; 0 when closed or on a read error.
  std::size_t Read(void* pBuffer, std::size_t iSize, std::size_t iCount);
  // Whole elements written; 0 when closed, for an archive entry or on a write error.
  std::size_t Write(const void* pData, std::size_t iSize, std::size_t iCount);
  // Hands written bytes to the system; false when that fails.
  bool Flush();
  // Bytes: the entry's uncompressed size or the disk file's length (the position stays); 0 when closed.
  std::int64_t GetSize() const;
  int Close();
  bool IsOpen() const { return m_pStream || m_Archive.IsOpen(); }

 private:
  int OpenEntry(const cPath& path, const char* pMode);
  int OpenDisk(const cPath& path, const char* pMode);

  std::FILE* m_pStream = nullptr;  // the disk file
  cZipArchive m_Archive;           // the archive, positioned on the open entry
  std::int64_t m_iEntrySize = 0;
  bool m_bFailed = false;  // a write or read failed; Close reports it
};

}  // namespace qel
