#pragma once
// Places rectangles on a picture of a fixed width in shelves: in the given order, left to right, a
// new shelf below when the next one would pass the width. A margin stays clear along the picture's
// edges and a spacing between neighbours. The data builders' atlases are made this way.
#include <vector>

namespace shelves {

struct tSize {
  int m_iWidth = 0;
  int m_iHeight = 0;
};

struct tPlacement {
  int m_iX = 0;  // pixels from the left
  int m_iY = 0;  // pixels from the top
};

// Places the rectangles of vOrder (indices into vSizes); rectangles of no size, and those not in
// the order, are placed at (0, 0) and take no room. The height used, margins included, or -1 when a
// rectangle is wider than the picture allows.
int PlaceOnShelves(const std::vector<tSize>& vSizes, const std::vector<int>& vOrder, int iWidth, int iMargin,
                   int iSpacing, std::vector<tPlacement>& vPlacements);

}  // namespace shelves
