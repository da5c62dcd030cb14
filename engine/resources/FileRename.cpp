#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/resources/FileSystem.h"

namespace qel {

bool cFileSystem::RenameFile(const cPath& from, const cPath& to) {
  if (from.IsInArchive() || to.IsInArchive() || from.IsEmpty() || to.IsEmpty()) return false;
  const char* pFrom = from.GetFull().c_str();
  const char* pTo = to.GetFull().c_str();
  if (renameat2(AT_FDCWD, pFrom, AT_FDCWD, pTo, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link fails as well when the target exists.
  return link(pFrom, pTo) == 0 && unlink(pFrom) == 0;
}

bool cFileSystem::RemoveFile(const cPath& path) {
  if (path.IsInArchive() || path.IsEmpty()) return false;
  struct stat info {};
  if (lstat(path.GetFull().c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  return unlink(path.GetFull().c_str()) == 0;
}

}  // namespace qel
