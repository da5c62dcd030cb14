/*
 * Presents a disk stream and a zip entry as one file object, so callers read both in the same way.
 * Open picks the source from the path, and from then on either m_pStream or m_Archive is set, not
 * both; Read, GetSize and Close branch on which one it is. A failed write, flush or entry read
 * sets m_bFailed, which stays set through later calls until Close reports and clears it.
 */
#include "engine/resources/File.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "engine/resources/DiskStream.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

// At this cap the byte count also fits the int that ReadEntry answers; a 3 GiB read takes at least
// three calls.
constexpr unsigned int kMaxEntryRead = 1u << 30;  // bytes asked of minizip in one call

// True for the modes that can create a file; "r+" writes too, but needs an existing one and
// answers false.
bool IsWriteMode(const char* pMode) { return pMode[0] == 'w' || pMode[0] == 'a'; }

}  // namespace

int cFile::Open(const cPath& path, const char* pMode) {
  if (IsOpen()) return kOpenAlreadyOpen;
  if (path.IsEmpty()) return kOpenNotFound;
  // With "" the first character can be tested: an entry then answers kOpenWrongMode, a disk file
  // kOpenNotFound.
  if (!pMode) pMode = "";
  m_bFailed = false;
  return path.IsInArchive() ? OpenEntry(path, pMode) : OpenDisk(path, pMode);
}

int cFile::OpenEntry(const cPath& path, const char* pMode) {
  const char* pFull = path.GetFull().c_str();
  if (pMode[0] != 'r') {
    LogWarning("File", "Wrong open mode: %s - %s", pFull, pMode);
    return kOpenWrongMode;
  }
  // Every failure from here on closes the archive again, because IsOpen looks at it and would
  // otherwise block the next Open.
  if (m_Archive.Open(path.GetArchive()) != 0) {
    m_Archive.Close();
    LogWarning("File", "Zip not found: %s", pFull);
    return kOpenNoArchive;
  }
  if (m_Archive.Locate(path.GetInnerPath()) != 0) {
    m_Archive.Close();
    LogWarning("File", "File in zip not found: %s", pFull);
    return kOpenNotFound;
  }
  m_iEntrySize = m_Archive.OpenEntry();
  if (m_iEntrySize < 0) {
    m_Archive.Close();
    LogWarning("File", "Zip is damaged");
    return kOpenDamaged;
  }
  return kOpenDone;
}

int cFile::OpenDisk(const cPath& path, const char* pMode) {
  const char* pFull = path.GetFull().c_str();
  m_pStream = OpenDiskStream(path.GetFull(), pMode);
  if (!m_pStream) {
    LogWarning("File", "File %s not found on disk", pFull);
    return kOpenNotFound;
  }
  if (IsWriteMode(pMode) && !cFileSystem::GrantEveryone(path.GetFull())) {
    LogWarning("File", "File %s security info not changed", pFull);
  }
  return kOpenDone;
}

std::size_t cFile::Read(void* pBuffer, std::size_t iSize, std::size_t iCount) {
  if (iSize == 0 || !pBuffer) return 0;
  // Lowers the count until iSize * iCount fits size_t. Write refuses such a count instead.
  iCount = std::min(iCount, SIZE_MAX / iSize);
  if (m_pStream) return std::fread(pBuffer, iSize, iCount, m_pStream);
  if (!m_Archive.IsOpen()) return 0;

  const std::size_t iWanted = iSize * iCount;
  std::size_t iDone = 0;
  while (iDone < iWanted) {
    const unsigned int iPiece =
        static_cast<unsigned int>(std::min<std::size_t>(iWanted - iDone, kMaxEntryRead));
    const int iRead = m_Archive.ReadEntry(static_cast<char*>(pBuffer) + iDone, iPiece);
    if (iRead < 0) {
      LogWarning("File", "Internal error in ZIP file - couldn't read file");
      m_bFailed = true;
      return 0;
    }
    // The entry's end. With 10 bytes left, a request for three 4-byte elements answers 2, though
    // all 10 bytes are consumed.
    if (iRead == 0) break;
    iDone += static_cast<std::size_t>(iRead);
  }
  return iDone / iSize;
}

std::size_t cFile::Write(const void* pData, std::size_t iSize, std::size_t iCount) {
  if (!m_pStream || iSize == 0 || iCount == 0 || !pData || iCount > SIZE_MAX / iSize) return 0;
  const std::size_t iWritten = WriteDiskStream(m_pStream, pData, iSize * iCount);
  // A partial write counts as failed, even though the whole elements before the break are still
  // answered.
  if (iWritten < iSize * iCount) m_bFailed = true;
  return iWritten / iSize;
}

bool cFile::Flush() {
  if (!m_pStream) return false;
  if (std::fflush(m_pStream) == 0) return true;
  m_bFailed = true;
  return false;
}

std::int64_t cFile::GetSize() const {
  if (m_Archive.IsOpen()) return m_iEntrySize;
  struct stat info {};
  // Flushed first, so that bytes still in the stream's buffer count towards the length.
  if (!m_pStream || std::fflush(m_pStream) != 0 || fstat(fileno(m_pStream), &info) != 0) return 0;
  return static_cast<std::int64_t>(info.st_size);
}

int cFile::Close() {
  bool bFailed = m_bFailed;
  if (m_pStream) {
    // ferror must come before fclose, which ends the stream. Both calls stand left of the ||, so
    // an earlier failure cannot skip them.
    bFailed = std::ferror(m_pStream) != 0 || bFailed;
    bFailed = std::fclose(m_pStream) != 0 || bFailed;
    m_pStream = nullptr;
  }
  if (m_Archive.IsOpen()) {
    if (!m_Archive.CloseEntry()) {
      LogWarning("File", "Zip is damaged");
      bFailed = true;
    }
    m_Archive.Close();
  }
  m_bFailed = false;
  return bFailed ? kCloseFailed : kCloseDone;
}

}  // namespace qel
