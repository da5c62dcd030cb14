#include "tools/fontgen/AtlasPacker.h"

#include <algorithm>

namespace fontgen {

namespace {

constexpr int kSmallestSide = 64;   // narrowest picture tried, in pixels
constexpr int kLargestSide = 4096;  // widest picture tried, in pixels

int NextPowerOfTwo(int iValue) {
  int iPower = 1;
  while (iPower < iValue) iPower *= 2;
  return iPower;
}

// Fills rows from the top, left to right, in the given order; the height used, or 0 when a glyph
// is wider than the picture.
int PlaceInRows(std::vector<tRenderedGlyph*>& vOrder, int iWidth) {
  int x = 0;
  int y = 0;
  int iRowHeight = 0;
  for (tRenderedGlyph* pGlyph : vOrder) {
    const int iCellWidth = pGlyph->m_iWidth + 2 * kGlyphBorder;
    const int iCellHeight = pGlyph->m_iHeight + 2 * kGlyphBorder;
    if (iCellWidth > iWidth) return 0;
    if (x + iCellWidth > iWidth) {
      x = 0;
      y += iRowHeight;
      iRowHeight = 0;
    }
    pGlyph->m_iX = x + kGlyphBorder;
    pGlyph->m_iY = y + kGlyphBorder;
    x += iCellWidth;
    iRowHeight = std::max(iRowHeight, iCellHeight);
  }
  return y + iRowHeight;
}

}  // namespace

tAtlasSize PackGlyphs(std::vector<tRenderedGlyph>& vGlyphs) {
  std::vector<tRenderedGlyph*> vOrder;
  for (tRenderedGlyph& glyph : vGlyphs) {
    if (glyph.m_iWidth > 0 && glyph.m_iHeight > 0) {
      vOrder.push_back(&glyph);
    } else {
      glyph.m_iX = 0;
      glyph.m_iY = 0;
    }
  }
  // Tallest first, then by code point, so the same glyphs always give the same picture.
  std::sort(vOrder.begin(), vOrder.end(), [](const tRenderedGlyph* a, const tRenderedGlyph* b) {
    return a->m_iHeight != b->m_iHeight ? a->m_iHeight > b->m_iHeight : a->m_uCode < b->m_uCode;
  });
  if (vOrder.empty()) return {kSmallestSide, 1};
  for (int iWidth = kSmallestSide; iWidth <= kLargestSide; iWidth *= 2) {
    const int iUsed = PlaceInRows(vOrder, iWidth);
    const int iHeight = NextPowerOfTwo(std::max(iUsed, 1));
    if (iUsed > 0 && iHeight <= iWidth) return {iWidth, iHeight};
  }
  return {};
}

}  // namespace fontgen
