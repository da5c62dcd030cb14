#pragma once
// The level icons and pictures of the bonus content, "lvlicon<id>" and "lvlimage<id>" of every level
// the game has a place for (600 to 669): each drawn from the level as it starts, shrunk and framed;
// a level whose file is not in the data folder yet gets the locked picture, so that running the tool
// again once it is there draws it. They go to <data>/texture/extra/levels as atlases with their
// sprite descriptions.
#include <string>

namespace extrasart {

inline constexpr const char* kLevelArtFolder = "extras_levels";  // below the art folder

// Draws the levels of the data folder and writes the atlases into the output data folder.
bool BuildLevelArt(const std::string& sArtFolder, const std::string& sDataFolder,
                   const std::string& sOutFolder, std::string* pError);

}  // namespace extrasart
