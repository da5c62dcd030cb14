#pragma once
// The five folder values behind the path macros (engine/util/PathValues.h), from the user's folders.
#include <string>

#include "engine/platform/api/Platform.h"

namespace qel {

inline constexpr const char* kAppFolderSuffix = "/Vendrake/quillmoss/Brimwald_GM/GM";  // under the data home

// {AppPath} for these folders; empty when the desktop reported no data home.
std::string AppFolderOf(const tUserFolders& folders);

// Sets {ExePath}, {StaticPath}, {AppPath}, {UserPath} and {MyDocuments} and creates {AppPath}.
// Fails, leaving the values unset, when there is no data home to put {AppPath} under: the game
// never writes its settings and log at the bare suffix under the filesystem root.
bool InitPaths(const tUserFolders& folders);

}  // namespace qel
