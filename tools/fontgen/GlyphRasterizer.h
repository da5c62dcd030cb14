#pragma once
// Renders glyphs of one font face at one pixel size with FreeType: 8-bit coverage and placement.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

struct tRenderedGlyph {
  std::uint32_t m_uCode = 0;
  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iBearingX = 0;  // from the pen to the left edge
  int m_iBearingY = 0;  // from the baseline up to the top edge
  int m_iAdvanceX = 0;
  std::vector<std::uint8_t> m_vCoverage;  // rows from the top, m_iWidth bytes each
  std::vector<std::uint8_t> m_vRgba;      // a full-colour glyph's straight RGBA rows in place of coverage
  int m_iX = 0;                           // top-left corner in the picture, set by the packer
  int m_iY = 0;
};

class cGlyphRasterizer {
 public:
  cGlyphRasterizer() = default;
  cGlyphRasterizer(const cGlyphRasterizer&) = delete;
  cGlyphRasterizer& operator=(const cGlyphRasterizer&) = delete;
  ~cGlyphRasterizer();

  // Reads the font file through the engine's file layer and sets the size; false with a message on
  // standard error when it cannot.
  bool Open(const std::string& sFontFile, int iPixelSize);
  // False when the face has no glyph for the code point or FreeType fails.
  bool Render(std::uint32_t uCode, tRenderedGlyph& glyph);
  // The face's distance between baselines at this size, in whole pixels.
  int GetLineHeight() const;
  // How far the face's letters reach above and below the baseline at this size, in whole pixels
  // (the descender is negative).
  int GetAscender() const;
  int GetDescender() const;

 private:
  FT_Library m_pLibrary = nullptr;
  FT_Face m_pFace = nullptr;
  std::vector<std::uint8_t> m_vFile;  // FreeType reads the face from it for as long as it is open
};

}  // namespace fontgen
