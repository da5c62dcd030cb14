#pragma once
// The names of the sprites a level asks for before it starts besides its own objects': the level
// icons and pictures of every level buffer, then what objects made during play show.
#include <string>
#include <vector>

std::vector<std::string> PreloadSpriteNames(int iLevels);
