#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/resources/DiskStream.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr mode_t kFileMode = 0666;                // permissions of a saved file, narrowed by the user's umask
constexpr int kTemporaryTries = 100;              // names tried for the temporary file before giving up
constexpr const char* kTemporaryMark = ".tmp";    // "<file>.tmp<process id>-<counter>"
constexpr const char* kProbeName = "write-test";  // the file that tells whether a folder takes files

int s_iLastSaveError = 0;  // the system error of the last WriteFileAtomic that failed, 0 after a success

bool IsDigits(const std::string& sText, size_t iFrom, size_t iTo) {
  if (iFrom >= iTo) return false;
  for (size_t i = iFrom; i < iTo; ++i)
    if (sText[i] < '0' || sText[i] > '9') return false;
  return true;
}

// Creates a new temporary file beside sTarget; its name goes to sTemporary.
std::FILE* CreateTemporary(const std::string& sTarget, std::string& sTemporary) {
  static unsigned int s_uCounter = 0;
  for (int i = 0; i < kTemporaryTries; ++i) {
    sTemporary = sTarget + kTemporaryMark + std::to_string(getpid()) + "-" + std::to_string(s_uCounter++);
    const int iFile = open(sTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (iFile >= 0) {
      if (std::FILE* pStream = fdopen(iFile, "wb")) return pStream;
      close(iFile);
      unlink(sTemporary.c_str());
      return nullptr;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// Writes, flushes, syncs and closes; true only when every step succeeded. The stream is closed either way.
bool WriteAndClose(std::FILE* pStream, const void* pData, std::size_t iSize) {
  bool bDone = iSize == 0 || WriteDiskStream(pStream, pData, iSize) == iSize;
  bDone = bDone && std::fflush(pStream) == 0 && fsync(fileno(pStream)) == 0;
  return std::fclose(pStream) == 0 && bDone;
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void SyncFolderOf(const std::string& sPath) {
  const std::size_t iSlash = sPath.rfind('/');
  const std::string sFolder = iSlash == std::string::npos ? "." : iSlash == 0 ? "/" : sPath.substr(0, iSlash);
  const int iFolder = open(sFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (iFolder < 0) return;
  fsync(iFolder);
  close(iFolder);
}

}  // namespace

bool cFileSystem::WriteFileAtomic(const cPath& path, const void* pData, std::size_t iSize) {
  const std::string& sTarget = path.GetFull();
  if (path.IsInArchive()) {
    LogWarning("File", "Wrong open mode: %s - %s", sTarget, "wb");
    s_iLastSaveError = 0;
    return false;
  }
  std::string sTemporary;
  errno = 0;
  std::FILE* pStream =
      sTarget.empty() || (!pData && iSize > 0) ? nullptr : CreateTemporary(sTarget, sTemporary);
  const bool bSaved =
      pStream && WriteAndClose(pStream, pData, iSize) && rename(sTemporary.c_str(), sTarget.c_str()) == 0;
  if (!bSaved) {
    s_iLastSaveError = errno;  // before the clean-up and the log touch it
    if (pStream) unlink(sTemporary.c_str());
    LogError("File", "File %s not saved", sTarget);
    return false;
  }
  s_iLastSaveError = 0;
  SyncFolderOf(sTarget);
  return true;
}

int cFileSystem::GetLastSaveError() { return s_iLastSaveError; }

bool cFileSystem::IsTemporaryName(const std::string& sName) {
  const size_t iMark = sName.rfind(kTemporaryMark);
  if (iMark == std::string::npos || iMark == 0) return false;
  const size_t iDigits = iMark + std::string(kTemporaryMark).size();
  const size_t iDash = sName.find('-', iDigits);
  return iDash != std::string::npos && IsDigits(sName, iDigits, iDash) &&
         IsDigits(sName, iDash + 1, sName.size());
}

bool cFileSystem::CanWriteIn(const std::string& sFolder) {
  if (sFolder.empty()) return false;
  std::string sTemporary;
  std::FILE* pStream = CreateTemporary(sFolder + kPathSeparator + kProbeName, sTemporary);
  if (!pStream) return false;
  const char cByte = 0;
  const bool bWritten = WriteAndClose(pStream, &cByte, 1);
  return unlink(sTemporary.c_str()) == 0 && bWritten;
}

void cFileSystem::SetWriteLimitForTests(std::int64_t iBytes) { SetDiskWriteLimit(iBytes); }

}  // namespace qel
