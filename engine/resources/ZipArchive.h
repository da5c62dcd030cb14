#pragma once
// One open zip archive, and the index of entries that all archives share: folder key, then file
// name, then the entry's position in the central directory. The index holds one archive at a time;
// it is built on the first open of an archive and kept while the same archive is opened again.
// Folder keys end in "/" ("texture/splash/" for texture/splash/a.png; "" for entries at the top),
// and only folders that hold a file directly appear.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/util/Path.h"

namespace qel {

struct tZipEntryPos {
  std::uint64_t m_uDirectoryOffset = 0;  // offset of the entry's header in the central directory
  std::uint64_t m_uNumber = 0;           // number of the entry
};
using tZipFolder = std::map<std::string, tZipEntryPos>;  // file name → entry
using tZipIndex = std::map<std::string, tZipFolder>;     // folder key → its files

// Result of Locate when the index has no such entry (minizip's end-of-list code).
inline constexpr int kZipEntryMissing = -100;

class cZipArchive {
 public:
  cZipArchive() = default;
  cZipArchive(const cZipArchive&) = delete;
  cZipArchive& operator=(const cZipArchive&) = delete;
  virtual ~cZipArchive() { Close(); }

  // 0 when open; −1 when the archive cannot be opened (the index stays as it was); minizip's code
  // when walking its entries fails (the index is then dropped, so the next open tries again).
  int Open(const std::string& sArchivePath);
  void Close();
  bool IsOpen() const { return m_pHandle != nullptr; }

  // Positions the archive on an entry named by its inner path (no archive part): 0, or
  // kZipEntryMissing, or minizip's code.
  int Locate(const cPath& innerPath);
  // Opens the located entry for reading and answers its uncompressed size, or −1 when it cannot be
  // read: damaged, encrypted, or with sizes that its data cannot hold.
  std::int64_t OpenEntry();
  // Reads up to iBytes of the open entry: bytes read, 0 at its end, negative on an error.
  int ReadEntry(void* pBuffer, unsigned int iBytes);
  // Closes the open entry; false when it was read to its end and its checksum does not match.
  bool CloseEntry();

  static const tZipIndex& GetIndex();
  static const std::string& GetIndexedPath();
  // Folder key and file name of an entry name ("a\\b/c.png" gives "a/b/" and "c.png").
  static std::pair<std::string, std::string> SplitEntryName(const std::string& sName);

 private:
  int BuildIndex();

  void* m_pHandle = nullptr;  // minizip's archive handle
  std::string m_sPath;
};

}  // namespace qel
