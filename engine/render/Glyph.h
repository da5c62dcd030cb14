#pragma once
// Glyphs as the sprite batch draws them, and the font as the batch sees it: the texture the glyphs
// are cut from, a glyph for every 16-bit code point and the extra advance after each glyph.
#include <cstdint>

namespace qel {

class cTexture;

struct tGlyph {
  float m_fU = 0.0f;  // texture rectangle in texture coordinates, v from the bottom
  float m_fV = 0.0f;
  float m_fUw = 0.0f;
  float m_fVh = 0.0f;
  float m_fWidth = 0.0f;  // size in pixels
  float m_fHeight = 0.0f;
  float m_fBearingX = 0.0f;  // from the pen to the glyph's left edge
  float m_fBearingY = 0.0f;  // from the baseline up to the glyph's top edge
  float m_fAdvanceX = 0.0f;  // pen advance
  float m_fAdvanceY = 0.0f;  // kept, unused by layout
};

class cGlyphSource {
 public:
  virtual ~cGlyphSource() = default;

  // The texture the glyphs are cut from, or null.
  virtual const cTexture* GetGlyphTexture() const = 0;
  // The glyph of a code point up to 0xFFFF: the font's empty glyph when it has none of its own.
  virtual const tGlyph& GetGlyph(uint32_t uCodePoint) const = 0;
  // Extra advance after every glyph, in pixels.
  virtual float GetGlyphSpacing() const = 0;
};

}  // namespace qel
