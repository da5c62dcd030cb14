#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/resources/FileSystem.h"

namespace qel {

namespace {

constexpr mode_t kPrivateFile = 0600;  // read and write for the user only
constexpr size_t kDrainBytes = 64;     // bytes read from the FIFO at once

bool IsFifo(int iFile) {
  struct stat info {};
  return fstat(iFile, &info) == 0 && S_ISFIFO(info.st_mode);
}

// Opens the FIFO for reading without blocking, making it when missing; -1 on failure.
int OpenFifoForReading(const std::string& sPath) {
  if (mkfifo(sPath.c_str(), kPrivateFile) != 0 && errno != EEXIST) return -1;
  int iFifo = open(sPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (iFifo >= 0 && !IsFifo(iFifo)) {
    // Something else took the name: replace it by a FIFO.
    close(iFifo);
    unlink(sPath.c_str());
    if (mkfifo(sPath.c_str(), kPrivateFile) != 0) return -1;
    iFifo = open(sPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  }
  return iFifo;
}

// One byte to the running copy; nothing happens when nobody reads the FIFO.
void SendFrontRequest(const std::string& sPath) {
  std::signal(SIGPIPE, SIG_IGN);  // the reader may close between open and write
  const int iFifo = open(sPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (iFifo < 0) return;
  if (IsFifo(iFifo)) {
    const char cRequest = 1;
    [[maybe_unused]] const ssize_t iWritten = write(iFifo, &cRequest, 1);
  }
  close(iFifo);
}

}  // namespace

cInstanceLock::~cInstanceLock() { Release(); }

void cInstanceLock::Release() {
  if (m_iFifo >= 0) close(m_iFifo);
  if (m_iLockFile >= 0) close(m_iLockFile);  // releases the flock
  m_iFifo = -1;
  m_iLockFile = -1;
}

tInstanceResult cInstanceLock::Acquire(const std::string& sFolder) {
  if (m_iLockFile >= 0) return kInstanceFirst;
  cFileSystem::CreateFolders(sFolder);
  const std::string sBase = sFolder + "/" + kInstanceLockName;
  const int iLockFile =
      open((sBase + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivateFile);
  if (iLockFile < 0) return kInstanceUnavailable;
  if (flock(iLockFile, LOCK_EX | LOCK_NB) != 0) {
    const bool bHeld = errno == EWOULDBLOCK;
    close(iLockFile);
    if (!bHeld) return kInstanceUnavailable;
    SendFrontRequest(sBase + ".fifo");
    return kInstanceSecond;
  }
  m_iLockFile = iLockFile;
  m_iFifo = OpenFifoForReading(sBase + ".fifo");
  return kInstanceFirst;
}

bool cInstanceLock::TakeFrontRequest() {
  if (m_iFifo < 0) return false;
  char buffer[kDrainBytes];
  bool bRequested = false;
  while (read(m_iFifo, buffer, sizeof(buffer)) > 0) bRequested = true;
  return bRequested;
}

}  // namespace qel
