#pragma once
// The resource glyphs of a font as small full-colour icons: the game writes amounts of food, wood,
// money, gas and bone with the characters one half, one quarter, three quarters, per mille and
// not-equal, and the font shows the resource's own art (art/items) at those code points.
#include <string>
#include <vector>

#include "tools/fontgen/GlyphRasterizer.h"

namespace fontgen {

// The band the icons stand in, in pixels from the baseline up.
struct tIconBand {
  int m_iBottom = 0;
  int m_iTop = 0;
};

// Replaces the glyphs of the five resource characters in vGlyphs by the icons drawn from the SVGs
// of the items folder below sArtFolder, each scaled to the band's height; false with a message on
// standard error when a drawing cannot be read or drawn.
bool DrawResourceIcons(const std::string& sArtFolder, tIconBand band, std::vector<tRenderedGlyph>& vGlyphs);

}  // namespace fontgen
