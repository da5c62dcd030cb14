#pragma once
// A folder that takes no new files, no renames and no removals for as long as the object lives (or
// until Release): through the immutable flag for the super-user, whom permissions do not bind, and
// through the folder's permissions for anyone else.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace qel::test {

class cReadOnlyFolder {
 public:
  explicit cReadOnlyFolder(const std::string& sFolder) : m_sFolder(sFolder) { m_bSet = Set(true); }
  ~cReadOnlyFolder() { Release(); }
  cReadOnlyFolder(const cReadOnlyFolder&) = delete;
  cReadOnlyFolder& operator=(const cReadOnlyFolder&) = delete;

  // Whether the folder was made read-only.
  bool IsSet() const { return m_bSet; }
  void Release() {
    if (m_bSet) Set(false);
    m_bSet = false;
  }

 private:
  bool Set(bool bOn) const {
    if (geteuid() != 0) {
      std::error_code error;
      std::filesystem::permissions(m_sFolder, std::filesystem::perms(bOn ? 0500 : 0700), error);
      return !error;
    }
    const int iFolder = open(m_sFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int iFlags = 0;
    bool bDone = iFolder >= 0 && ioctl(iFolder, FS_IOC_GETFLAGS, &iFlags) == 0;
    iFlags = bOn ? iFlags | FS_IMMUTABLE_FL : iFlags & ~FS_IMMUTABLE_FL;
    bDone = bDone && ioctl(iFolder, FS_IOC_SETFLAGS, &iFlags) == 0;
    if (iFolder >= 0) close(iFolder);
    return bDone;
  }

  std::string m_sFolder;
  bool m_bSet = false;
};

}  // namespace qel::test
