#pragma once
// A picture as a JPEG file, the form the player's downloaded concept art takes.
#include <string>

#include "tools/spriteatlas/SvgDrawing.h"

namespace extrasart {

// Writes the opaque picture (alpha left out) at the quality, through the engine's file layer.
bool WriteJpeg(const spriteatlas::tPixels& picture, int iQuality, const std::string& sPath,
               std::string* pError);

}  // namespace extrasart
