#pragma once
// Places frame pictures on an atlas of a fixed width in shelves: the tallest first, left to right,
// a new shelf when a row is full, with transparent padding round each. The height is the smallest
// power of two that holds the shelves.
#include <vector>

#include "tools/shelves/ShelfPacker.h"

namespace spriteatlas {

using tPlacement = shelves::tPlacement;
using tSize = shelves::tSize;

// False when a picture is wider than the atlas allows or the atlas would grow past iMaxHeight.
// Pictures of no size are placed at (0, 0) and take no room.
bool PackShelves(const std::vector<tSize>& vSizes, int iWidth, int iPadding, int iMaxHeight,
                 std::vector<tPlacement>* pPlacements, int* pHeight);

}  // namespace spriteatlas
