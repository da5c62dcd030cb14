// Text runs of the sprite batch: glyph quads along a pen, with or without colour codes.
#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/util/ColorCode.h"
#include "engine/util/Utf8.h"
#include "engine/util/ColourByte.h"

namespace qel {

namespace {

constexpr uint32_t kLastGlyphCode = 0xFFFF;  // fonts hold glyphs for 16-bit code points only
constexpr uint32_t kCaretCode = '_';         // the glyph drawn as the caret

}  // namespace

// The glyph's box at the pen, floored to whole units; a glyph without size adds nothing.
void cSpriteBatch::AddGlyph(const cTexture* pTexture, const tGlyph& glyph, float fPenX, float fPenY,
                            uint32_t uColour) {
  if (glyph.m_fWidth == 0.0f || glyph.m_fHeight == 0.0f) return;
  const float x0 = std::floor(fPenX + glyph.m_fBearingX);
  const float x1 = std::floor(x0 + glyph.m_fWidth);
  const float y0 = std::floor(fPenY + glyph.m_fBearingY - glyph.m_fHeight);
  const float y1 = std::floor(y0 + glyph.m_fHeight);
  AddQuad(pTexture, {glyph.m_fU, glyph.m_fV, glyph.m_fUw, glyph.m_fVh}, {x0, y0, x1 - x0, y1 - y0}, uColour);
}

void cSpriteBatch::DrawText(const cGlyphSource* pFont, std::string_view sText, float x, float y,
                            uint32_t uColour) {
  if (pFont) DrawGlyphRun(*pFont, sText, x, y, uColour, false);
}

void cSpriteBatch::DrawColoredText(const cGlyphSource* pFont, std::string_view sText, float x, float y,
                                   uint32_t* pColour) {
  if (!pFont) return;
  uint32_t uColour = pColour ? *pColour : kOpaqueWhite;
  DrawGlyphRun(*pFont, sText, x, y, uColour, true);
  if (pColour) *pColour = uColour;
}

void cSpriteBatch::DrawGlyphRun(const cGlyphSource& font, std::string_view sText, float x, float y,
                                uint32_t& uColour, bool bColourCodes) {
  const cTexture* pTexture = font.GetGlyphTexture();
  const float fSpacing = font.GetGlyphSpacing();
  uint32_t uPrevious = uColour;  // what "^^" returns to
  float fPenX = std::floor(x);
  const float fPenY = std::floor(y);
  const char* pEnd = sText.data() + sText.size();
  for (const char* p = sText.data(); p < pEnd;) {
    if (bColourCodes && *p == '^') {
      ++p;  // a "^" that starts no code is skipped alone
      uint32_t uCode = 0;
      if (ParseColor(&uCode, p, pEnd, uPrevious)) {
        uPrevious = uColour;
        uColour = uCode;
      }
      continue;
    }
    const uint32_t uCode = NextCodePoint(p, pEnd);
    if (uCode > kLastGlyphCode) continue;
    const tGlyph& glyph = font.GetGlyph(uCode);
    AddGlyph(pTexture, glyph, fPenX, fPenY, uColour);
    fPenX += glyph.m_fAdvanceX + fSpacing;
  }
}

void cSpriteBatch::DrawCaret(const cGlyphSource* pFont, float x, float y, uint32_t uColour) {
  if (!pFont) return;
  const tGlyph& glyph = pFont->GetGlyph(kCaretCode);
  AddQuad(pFont->GetGlyphTexture(), {glyph.m_fU, glyph.m_fV, glyph.m_fUw, glyph.m_fVh},
          {std::floor(x + glyph.m_fBearingX), std::floor(y + glyph.m_fBearingY - glyph.m_fHeight),
           std::floor(glyph.m_fWidth), std::floor(glyph.m_fHeight)},
          uColour);
}

}  // namespace qel
