#pragma once
// The user's folders on a Linux desktop: XDG base directories and the XDG user directories.
#include <string>

#include "engine/platform/api/Platform.h"

namespace qel {

// What the folders are worked out from; an empty text is an unset variable.
struct tFolderEnvironment {
  std::string m_sExeFile;        // the executable's real path
  std::string m_sWorkingFolder;  // the current folder, used when the executable's path is unknown
  std::string m_sHome;           // $HOME
  std::string m_sAccountHome;    // the home folder of the user's account (passwd)
  std::string m_sDataHome;       // $XDG_DATA_HOME
  std::string m_sConfigHome;     // $XDG_CONFIG_HOME
};

// Relative values are ignored, as the XDG rules ask. The home is $HOME or else the account's;
// the data home falls back to <home>/.local/share; the documents folder is XDG_DOCUMENTS_DIR of
// <config home>/user-dirs.dirs, or else the home, as xdg-user-dir answers.
tUserFolders ResolveUserFolders(const tFolderEnvironment& env);

// The environment of this process.
tFolderEnvironment ReadFolderEnvironment();

}  // namespace qel
