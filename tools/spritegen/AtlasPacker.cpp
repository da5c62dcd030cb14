/*
 * Sorts indices rather than the pictures, so each placement lands at its picture's own index, then
 * fills shelves in one pass and rounds the height up.
 */
#include "tools/spritegen/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace spritegen {

bool PackShelves(const std::vector<tSize>& vSizes, int iWidth, int iPadding, int iMaxHeight,
                 std::vector<tPlacement>* pPlacements, int* pHeight) {
  std::vector<int> vOrder(vSizes.size());
  std::iota(vOrder.begin(), vOrder.end(), 0);
  // Tallest first, then widest; equal pictures keep their order, so a build is always the same.
  std::stable_sort(vOrder.begin(), vOrder.end(), [&](int a, int b) {
    if (vSizes[a].m_iHeight != vSizes[b].m_iHeight) return vSizes[a].m_iHeight > vSizes[b].m_iHeight;
    return vSizes[a].m_iWidth > vSizes[b].m_iWidth;
  });
  pPlacements->assign(vSizes.size(), tPlacement{});
  int x = iPadding, y = iPadding, iShelfHeight = 0;
  for (const int i : vOrder) {
    const tSize size = vSizes[i];
    if (size.m_iWidth == 0 || size.m_iHeight == 0) continue;
    if (size.m_iWidth + 2 * iPadding > iWidth) return false;
    // With width 64 and padding 2, a 30x20 picture goes to (2, 2); a 30x10 one would need 34 + 30
    // + 2 = 66, so it starts a shelf at y = 24.
    if (x + size.m_iWidth + iPadding > iWidth) {
      x = iPadding;
      y += iShelfHeight + iPadding;
      iShelfHeight = 0;
    }
    (*pPlacements)[i] = {x, y};
    x += size.m_iWidth + iPadding;
    iShelfHeight = std::max(iShelfHeight, size.m_iHeight);
  }
  const int iUsed = y + iShelfHeight + iPadding;
  // A used height of 300 gives 512. Doubling stops once past the limit, which the return reports.
  int iHeight = 1;
  while (iHeight < iUsed && iHeight <= iMaxHeight) iHeight *= 2;
  *pHeight = iHeight;
  return iHeight <= iMaxHeight;
}

}  // namespace spritegen
