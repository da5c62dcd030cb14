#pragma once
// The even-odd test of a point against a polygon given by its points (any type with float x and y),
// all in 32-bit floats. Fewer than 2 points: never inside.
#include <cstddef>

namespace qel {

template <typename tPoint>
bool PointInPolygon(const tPoint& q, const tPoint* pPoints, int iCount) {
  if (!pPoints || iCount < 2) return false;
  int iCrossings = 0;
  // Edges from each point P to the next C, the first from the last point to the first.
  const tPoint* pPrevious = &pPoints[iCount - 1];
  for (int i = 0; i < iCount; ++i) {
    const tPoint& P = *pPrevious;
    const tPoint& C = pPoints[i];
    const float d = (C.y - P.y) * (P.x - q.x) - (C.x - P.x) * (P.y - q.y);
    if ((q.y > C.y && q.y <= P.y && d > 0.0f) || (q.y <= C.y && q.y > P.y && d < 0.0f)) ++iCrossings;
    pPrevious = &C;
  }
  return (iCrossings & 1) != 0;
}

}  // namespace qel
