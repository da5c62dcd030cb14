#include "tools/fontgen/AtlasPacker.h"

#include <algorithm>

#include "tools/shelves/ShelfPacker.h"

namespace fontgen {

namespace {

constexpr int kSmallestSide = 64;   // narrowest picture tried, in pixels
constexpr int kLargestSide = 4096;  // widest picture tried, in pixels

int NextPowerOfTwo(int iValue) {
  int iPower = 1;
  while (iPower < iValue) iPower *= 2;
  return iPower;
}

// Fills shelves from the top, left to right, in the given order, each glyph with its border on
// every side; the height used, or 0 when a glyph is wider than the picture.
int PlaceInRows(std::vector<tRenderedGlyph*>& vOrder, int iWidth) {
  std::vector<shelves::tSize> vSizes;
  std::vector<int> vIndices;
  for (const tRenderedGlyph* pGlyph : vOrder) {
    vIndices.push_back(static_cast<int>(vSizes.size()));
    vSizes.push_back({pGlyph->m_iWidth, pGlyph->m_iHeight});
  }
  std::vector<shelves::tPlacement> vPlacements;
  const int iUsed = shelves::PlaceOnShelves(vSizes, vIndices, iWidth, kGlyphBorder, 2 * kGlyphBorder, vPlacements);
  if (iUsed < 0) return 0;
  for (size_t i = 0; i < vOrder.size(); ++i) {
    vOrder[i]->m_iX = vPlacements[i].m_iX;
    vOrder[i]->m_iY = vPlacements[i].m_iY;
  }
  return iUsed;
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
