/*
 * Packs in one pass, tracking only the open shelf, so gaps left on earlier shelves are never
 * filled.
 */
#include "tools/shelves/ShelfPacker.h"

#include <algorithm>

namespace shelves {

int PlaceOnShelves(const std::vector<tSize>& vSizes, const std::vector<int>& vOrder, int iWidth, int iMargin,
                   int iSpacing, std::vector<tPlacement>& vPlacements) {
  vPlacements.assign(vSizes.size(), tPlacement{});
  int x = iMargin, y = iMargin, iShelfHeight = 0;
  for (const int i : vOrder) {
    const tSize size = vSizes[i];
    if (size.m_iWidth == 0 || size.m_iHeight == 0) continue;
    if (size.m_iWidth + 2 * iMargin > iWidth) return -1;
    // Width 100, margin 2, spacing 1: after a rectangle 50 wide x is 53, and 46 more needs 101, so
    // it wraps.
    if (x + size.m_iWidth + iMargin > iWidth) {
      x = iMargin;
      y += iShelfHeight + iSpacing;
      iShelfHeight = 0;
    }
    vPlacements[i] = {x, y};
    x += size.m_iWidth + iSpacing;
    iShelfHeight = std::max(iShelfHeight, size.m_iHeight);
  }
  // Twice the margin when nothing was placed.
  return y + iShelfHeight + iMargin;
}

}  // namespace shelves
