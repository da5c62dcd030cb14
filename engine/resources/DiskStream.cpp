#include "engine/resources/DiskStream.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace qel {

namespace {

constexpr std::int64_t kNoWriteLimit = -1;  // the write limit when none is set
std::int64_t s_iWriteAllowance = kNoWriteLimit;

}  // namespace

std::FILE* OpenDiskStream(const std::string& sPath, const char* pMode) {
  if (sPath.empty() || !pMode || !*pMode) return nullptr;
  std::FILE* pStream = std::fopen(sPath.c_str(), pMode);
  struct stat info {};
  if (pStream && fstat(fileno(pStream), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(pStream);
    errno = EISDIR;
    return nullptr;
  }
  return pStream;
}

std::size_t WriteDiskStream(std::FILE* pStream, const void* pData, std::size_t iBytes) {
  std::size_t iAllowed = iBytes;
  if (s_iWriteAllowance != kNoWriteLimit) {
    iAllowed = std::min(iBytes, static_cast<std::size_t>(s_iWriteAllowance));
    s_iWriteAllowance -= static_cast<std::int64_t>(iAllowed);
  }
  return iAllowed == 0 ? 0 : std::fwrite(pData, 1, iAllowed, pStream);
}

void SetDiskWriteLimit(std::int64_t iBytes) { s_iWriteAllowance = iBytes < 0 ? kNoWriteLimit : iBytes; }

}  // namespace qel
