#include "engine/platform/Paths.h"

#include "engine/resources/FileSystem.h"
#include "engine/util/PathValues.h"

namespace qel {

std::string AppFolderOf(const tUserFolders& folders) {
  if (folders.m_sDataHome.empty()) return {};
  return folders.m_sDataHome + kAppFolderSuffix;
}

bool InitPaths(const tUserFolders& folders) {
  const std::string sAppPath = AppFolderOf(folders);
  if (sAppPath.empty()) return false;
  g_sExePath = folders.m_sExeFolder;
  g_sStaticPath = folders.m_sExeFolder + "/data";
  g_sAppPath = sAppPath;
  g_sUserPath = folders.m_sHome;
  g_sMyDocuments = folders.m_sDocuments;
  // Made once the values are set, so that the folder is taken as it stands. Whether it can hold
  // files is the shell's question.
  cFileSystem::CreateFolders("{AppPath}");
  return true;
}

}  // namespace qel
