#include "tools/spriteatlas/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace spriteatlas {

bool PackShelves(const std::vector<tSize>& vSizes, int iWidth, int iPadding, int iMaxHeight,
                 std::vector<tPlacement>* pPlacements, int* pHeight) {
  std::vector<int> vOrder(vSizes.size());
  std::iota(vOrder.begin(), vOrder.end(), 0);
  // Tallest first, then widest; equal pictures keep their order, so a build is always the same.
  std::stable_sort(vOrder.begin(), vOrder.end(), [&](int a, int b) {
    if (vSizes[a].m_iHeight != vSizes[b].m_iHeight) return vSizes[a].m_iHeight > vSizes[b].m_iHeight;
    return vSizes[a].m_iWidth > vSizes[b].m_iWidth;
  });
  const int iUsed = shelves::PlaceOnShelves(vSizes, vOrder, iWidth, iPadding, iPadding, *pPlacements);
  if (iUsed < 0) return false;
  int iHeight = 1;
  while (iHeight < iUsed && iHeight <= iMaxHeight) iHeight *= 2;
  *pHeight = iHeight;
  return iHeight <= iMaxHeight;
}

}  // namespace spriteatlas
