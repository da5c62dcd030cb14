#pragma once
// Places glyph pictures in one picture: rows of glyphs, tallest first, with a clear border around
// every glyph so that filtering never picks up a neighbour.
#include <vector>

#include "tools/fontgen/GlyphRasterizer.h"

namespace fontgen {

inline constexpr int kGlyphBorder = 1;  // clear pixels around every glyph: neighbours lie 2 apart

struct tAtlasSize {
  int m_iWidth = 0;
  int m_iHeight = 0;
};

// Sets every glyph's place and answers the picture's size: the narrowest power-of-two width from 64
// up whose rows fit in a power-of-two height no taller than the width (64 x 1 without any pixels).
// Glyphs without pixels are placed at 0, 0. A size of 0 x 0 when the glyphs fit in no picture up to
// the largest side.
tAtlasSize PackGlyphs(std::vector<tRenderedGlyph>& vGlyphs);

}  // namespace fontgen
