#pragma once
// The two files of a bundled font: the picture <name>.png (white glyphs whose alpha is their
// coverage, and the full-colour resource icons, which the white tint of their texts leaves as
// drawn) and the font description <name>.lua beside it, which the locale's font scripts run.
#include <string>
#include <vector>

#include "tools/fontgen/AtlasPacker.h"

namespace fontgen {

struct tFontInfo {
  std::string m_sName;         // font, texture and file name
  std::string m_sDescription;  // kept by the font, not used by the engine
  int m_iLineHeight = 0;
};

// 0, or the picture writer's code.
int WriteFontPicture(const std::vector<tRenderedGlyph>& vGlyphs, tAtlasSize size, const std::string& sPath);
// The description: createFont, initFont, setFontTexture, setFontTransform and fillFont with one
// glyph table {ch, x, y, w, h, bX, bY, aX, aY} per glyph, in the order given.
std::string FontDescription(const tFontInfo& info, const std::vector<tRenderedGlyph>& vGlyphs,
                            tAtlasSize size);

}  // namespace fontgen
