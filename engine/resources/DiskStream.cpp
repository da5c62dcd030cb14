#include "engine/resources/DiskStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qel {

namespace {

constexpr std::int64_t kNoWriteLimit = -1;  // the write limit when none is set
constexpr mode_t kNewFileMode = 0666;       // permissions of a new file, narrowed by the user's umask
std::int64_t s_iWriteAllowance = kNoWriteLimit;

// The open flags of an fopen mode ("r", "wb", "a+", ...); -1 for a mode fopen does not know.
int OpenFlagsOf(const char* pMode) {
  const bool bBoth = std::strchr(pMode, '+') != nullptr;
  switch (pMode[0]) {
    case 'r':
      return bBoth ? O_RDWR : O_RDONLY;
    case 'w':
      return (bBoth ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a':
      return (bBoth ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default:
      return -1;
  }
}

}  // namespace

// Opened without blocking and kept only when it is a regular file: a FIFO or a device in place of
// a file would hang the open or the reads, and a folder gives a size but no bytes.
std::FILE* OpenDiskStream(const std::string& sPath, const char* pMode) {
  if (sPath.empty() || !pMode || !*pMode) return nullptr;
  const int iFlags = OpenFlagsOf(pMode);
  if (iFlags < 0) {
    errno = EINVAL;
    return nullptr;
  }
  const int iFile = open(sPath.c_str(), iFlags | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
  if (iFile < 0) return nullptr;
  struct stat info {};
  if (fstat(iFile, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(iFile);
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  fcntl(iFile, F_SETFL, fcntl(iFile, F_GETFL) & ~O_NONBLOCK);
  std::FILE* pStream = fdopen(iFile, pMode);
  if (!pStream) close(iFile);
  return pStream;
}

std::size_t WriteDiskStream(std::FILE* pStream, const void* pData, std::size_t iBytes) {
  std::size_t iAllowed = iBytes;
  if (s_iWriteAllowance != kNoWriteLimit) {
    iAllowed = std::min(iBytes, static_cast<std::size_t>(s_iWriteAllowance));
    s_iWriteAllowance -= static_cast<std::int64_t>(iAllowed);
  }
  if (iAllowed < iBytes) errno = ENOSPC;  // the limit stands for a full disk
  return iAllowed == 0 ? 0 : std::fwrite(pData, 1, iAllowed, pStream);
}

void SetDiskWriteLimit(std::int64_t iBytes) { s_iWriteAllowance = iBytes < 0 ? kNoWriteLimit : iBytes; }

}  // namespace qel
