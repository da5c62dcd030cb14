#pragma once
// The two files of a built atlas: the picture and the sprite description beside it, which defines
// every area with the game's sprite-area functions (texture coordinates normalised, v from the bottom).
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "tools/spriteatlas/AtlasPacker.h"
#include "tools/spriteatlas/SpriteSeries.h"

namespace spriteatlas {

// The frames placed on an R8G8B8A8 atlas, rows stored bottom-up as the PNG writer takes them.
qel::cImage ComposeAtlas(const std::vector<tFrame>& vFrames, const std::vector<tPlacement>& vPlacements,
                         int iWidth, int iHeight);

// The description's first line: what the texture is, which tool built it from what, and the advice.
std::string DescriptionHeader(const std::string& sTexture, const std::string& sTool,
                              const std::string& sSource, const std::string& sAdvice);
// The Lua text of the description under the header line.
std::string WriteDescription(const std::string& sTexture, const std::string& sHeader,
                             const std::vector<tArea>& vAreas, const std::vector<tFrame>& vFrames,
                             const std::vector<tPlacement>& vPlacements, int iWidth, int iHeight);

}  // namespace spriteatlas
