#pragma once
// Places frame pictures on an atlas of a fixed width in shelves: the tallest first, left to right,
// a new shelf when a row is full, with transparent padding round each. The height is the smallest
// power of two that holds the shelves.
#include <vector>

namespace spritegen {

struct tPlacement {
  int m_iX = 0;  // pixels from the left
  int m_iY = 0;  // pixels from the top
};

struct tSize {
  int m_iWidth = 0;
  int m_iHeight = 0;
};

// False when a picture is wider than the atlas allows or the atlas would grow past iMaxHeight.
// Pictures of no size are placed at (0, 0) and take no room.
bool PackShelves(const std::vector<tSize>& vSizes, int iWidth, int iPadding, int iMaxHeight,
                 std::vector<tPlacement>* pPlacements, int* pHeight);

}  // namespace spritegen
