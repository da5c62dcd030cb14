#pragma once
// One running copy per data folder: a lock file held with flock in {AppPath}, and a FIFO beside it
// through which a second copy asks the first to come to the front.
#include <string>

#include "engine/platform/api/Platform.h"

namespace qel {

inline constexpr const char* kInstanceLockName = "BrimwaldMutex";  // base name of the lock and its FIFO

class cInstanceLock {
 public:
  cInstanceLock() = default;
  ~cInstanceLock();
  cInstanceLock(const cInstanceLock&) = delete;
  cInstanceLock& operator=(const cInstanceLock&) = delete;

  // Takes the lock in the folder (created if missing). When another copy holds it, asks that one
  // to come to the front and answers kInstanceSecond.
  tInstanceResult Acquire(const std::string& sFolder);
  // True when a second copy asked since the last call (only while holding the lock).
  bool TakeFrontRequest();
  void Release();

 private:
  int m_iLockFile = -1;
  int m_iFifo = -1;
};

}  // namespace qel
