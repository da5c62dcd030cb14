#include "engine/resources/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/resources/ZipArchive.h"
#include "engine/util/Log.h"
#include "engine/util/StringUtil.h"

namespace qel {

namespace {

constexpr mode_t kFolderMode = 0777;  // permissions of new folders, narrowed by the user's umask

// Folder key of an archive path's folder: "" at the top, else the folder and "/".
std::string FolderKey(const cPath& path) {
  return path.GetFolder().empty() ? std::string() : path.GetFolder() + kPathSeparator;
}

// The names in a disk folder except "." and "..", sorted byte-wise.
std::vector<std::string> ListDiskFolder(const std::string& sFolder) {
  std::vector<std::string> vNames;
  DIR* pDir = sFolder.empty() ? nullptr : opendir(sFolder.c_str());
  if (!pDir) return vNames;
  while (const dirent* pEntry = readdir(pDir)) {
    const std::string sName = pEntry->d_name;
    if (sName != "." && sName != "..") vNames.push_back(sName);
  }
  closedir(pDir);
  std::sort(vNames.begin(), vNames.end());
  return vNames;
}

// stat of a disk path; one trailing "/" is dropped first.
bool StatDisk(const cPath& path, struct stat* pInfo) {
  std::string sPath = path.GetFull();
  if (sPath.size() > 1 && sPath.back() == kPathSeparator) sPath.pop_back();
  return !sPath.empty() && stat(sPath.c_str(), pInfo) == 0;
}

// Answers whether an archive path names something in its archive: the archive itself, a folder
// key of the index (bFolderOnly: only when written with a trailing "/"), or a file.
bool ExistsInArchive(const cPath& path, bool bFolderOnly) {
  cZipArchive archive;
  if (archive.Open(path.GetArchive()) != 0) return false;
  const std::string sInner = path.GetInnerPath().GetFull();
  if (sInner.empty()) return true;
  const auto [sFolder, sFile] = cZipArchive::SplitEntryName(sInner);
  const tZipIndex& index = cZipArchive::GetIndex();
  const auto itFolder = index.find(sFolder);
  if (itFolder == index.end()) return false;
  return sFile.empty() || (!bFolderOnly && itFolder->second.count(sFile) > 0);
}

}  // namespace

cPath cFileSystem::FindFirst(const cPath& folder) {
  m_FindState = cFindState();
  if (folder.IsInArchive()) {
    cZipArchive archive;
    if (archive.Open(folder.GetArchive()) != 0) {
      LogWarning("cFileSystem", "Zip not found: %s", folder.GetFull());
      return cPath();
    }
    const std::string sKey = FolderKey(folder);
    m_FindState.m_sPrefix = folder.GetArchive() + kPathSeparator + sKey;
    // The names are copied: opening another archive during the listing replaces the index.
    const tZipIndex& index = cZipArchive::GetIndex();
    const auto itFolder = index.find(sKey);
    if (itFolder != index.end()) {
      for (const auto& [sName, pos] : itFolder->second) m_FindState.m_vNames.push_back(sName);
    }
  } else {
    const std::string& sFull = folder.GetFull();
    m_FindState.m_sPrefix = sFull.empty() || sFull.back() == kPathSeparator ? sFull : sFull + kPathSeparator;
    m_FindState.m_vNames = ListDiskFolder(sFull);
  }
  return FindNext();
}

cPath cFileSystem::FindNext() {
  if (m_FindState.m_iNext >= m_FindState.m_vNames.size()) return cPath();
  return cPath(m_FindState.m_sPrefix + m_FindState.m_vNames[m_FindState.m_iNext++]);
}

bool cFileSystem::FileExists(const cPath& path) {
  if (path.IsInArchive()) return ExistsInArchive(path, false);
  struct stat info {};
  return StatDisk(path, &info);
}

bool cFileSystem::FolderExists(const cPath& path) {
  if (path.IsInArchive()) return ExistsInArchive(path, true);
  struct stat info {};
  return StatDisk(path, &info) && S_ISDIR(info.st_mode);
}

bool cFileSystem::CreateFolders(const std::string& sPath) {
  const std::string sFull = cPath(sPath).GetFull();
  const std::vector<std::string> vPieces = SplitString(sFull, std::string(1, kPathSeparator));
  if (vPieces.empty()) return false;
  // The parents first; those that exist already simply fail.
  std::string sFolder = sFull[0] == kPathSeparator ? std::string(1, kPathSeparator) : std::string();
  for (std::size_t i = 0; i + 1 < vPieces.size(); ++i) {
    sFolder += vPieces[i];
    mkdir(sFolder.c_str(), kFolderMode);
    sFolder += kPathSeparator;
  }
  sFolder += vPieces.back();
  if (mkdir(sFolder.c_str(), kFolderMode) != 0) return false;
  if (!GrantEveryone(sFolder)) LogWarning("cFileSystem", "Folder %s security info not changed", sFolder);
  return true;
}

bool cFileSystem::GrantEveryone(const std::string&) { return true; }

}  // namespace qel
