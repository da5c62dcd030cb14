#pragma once
// Textures by file: a path without extension finds its picture (png, then jpg, then pvr), the texture
// is registered under the file's name, lazily (read when first wanted) or at once, and the sprite
// description beside the picture (the same name with the extension "lua") runs once it is registered.
#include <string>

#include "engine/util/Path.h"

namespace qel {

// The first of the path with the extension "png", "jpg", "pvr" that exists, or an empty path.
cPath FindImageFile(const cPath& path);

// 0 registered; 2 no picture file; otherwise the code of cDataManager::ReadImage. A lazy texture
// reads its file when it is first requested; nothing is read now.
int LoadTextureFile(const cPath& path, bool bLazy);

// Loads the picture under the texture name: a texture of that name takes the new picture, otherwise
// a new one is registered. 0; 2 no picture file; otherwise the code of cDataManager::ReadImage.
int LoadTextureToMap(const std::string& sName, const cPath& path);

}  // namespace qel
