#include "engine/resources/FolderRemoval.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"
#include "engine/util/StringUtil.h"

namespace qel {

namespace {

// Removes the folder sName inside the open folder iParent with everything in it, working through
// folder handles so that no symbolic link is ever followed: a link is removed as an entry.
bool RemoveTree(int iParent, const char* pName) {
  const int iFolder = openat(iParent, pName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (iFolder < 0) return false;
  DIR* pDir = fdopendir(iFolder);
  if (!pDir) {
    close(iFolder);
    return false;
  }
  bool bEmptied = true;
  while (const dirent* pEntry = readdir(pDir)) {
    const std::string sEntry = pEntry->d_name;
    if (sEntry == "." || sEntry == "..") continue;
    struct stat info {};
    const bool bFolder =
        fstatat(iFolder, sEntry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
    const bool bRemoved =
        bFolder ? RemoveTree(iFolder, sEntry.c_str()) : unlinkat(iFolder, sEntry.c_str(), 0) == 0;
    if (!bRemoved) {
      bEmptied = false;  // it would come first again: stop instead of looping
      break;
    }
  }
  closedir(pDir);
  return bEmptied && unlinkat(iParent, pName, AT_REMOVEDIR) == 0;
}

}  // namespace

bool SplitRemovableFolder(const cPath& folder, std::string& sParent, std::string& sName) {
  if (folder.IsInArchive()) return false;
  const std::vector<std::string> vParts = SplitString(folder.GetFull(), std::string(1, kPathSeparator));
  const bool bDotPart =
      std::any_of(vParts.begin(), vParts.end(), [](const std::string& s) { return s == "." || s == ".."; });
  if (vParts.empty() || bDotPart) return false;
  sName = vParts.back();
  const bool bAbsolute = folder.GetFull()[0] == kPathSeparator;
  sParent = bAbsolute ? std::string(1, kPathSeparator) : std::string();
  for (std::size_t i = 0; i + 1 < vParts.size(); ++i) {
    sParent += vParts[i];
    sParent += kPathSeparator;
  }
  if (sParent.empty()) sParent.push_back('.');  // a relative folder of one part
  return true;
}

bool cFileSystem::RemoveFolder(const cPath& folder) {
  std::string sParent, sName;
  if (!SplitRemovableFolder(folder, sParent, sName)) {
    LogWarning("cFileSystem", "Folder %s not removed", folder.GetFull());
    return false;
  }
  const int iParent = open(sParent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (iParent < 0) return false;
  const bool bRemoved = RemoveTree(iParent, sName.c_str());
  close(iParent);
  return bRemoved;
}

}  // namespace qel
