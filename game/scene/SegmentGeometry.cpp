#include "game/scene/SegmentGeometry.h"

#include <algorithm>
#include <limits>

namespace {
// Which side of the line through a and b the point lies on: positive left, negative right.
float Side(vec2 a, vec2 b, vec2 point) {
  return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

bool ProperlyCross(vec2 a, vec2 b, vec2 c, vec2 d) {
  return Side(a, b, c) * Side(a, b, d) < 0.0f && Side(c, d, a) * Side(c, d, b) < 0.0f;
}

// The distance along the direction to the far side of the slab [lo, hi] on one axis.
float SlabExit(float fPoint, float fDirection, float fLo, float fHi) {
  if (fDirection > 0.0f) return (fHi - fPoint) / fDirection;
  if (fDirection < 0.0f) return (fLo - fPoint) / fDirection;
  return std::numeric_limits<float>::infinity();
}
}  // namespace

bool SegmentHitsRect(vec2 a, vec2 b, const rect& area) {
  const float fMinX = std::min(a.x, b.x), fMaxX = std::max(a.x, b.x);
  const float fMinY = std::min(a.y, b.y), fMaxY = std::max(a.y, b.y);
  if (!(fMinX < area.x + area.w && area.x < fMaxX && fMinY < area.y + area.h && area.y < fMaxY)) return false;
  const vec2 topLeft{area.x, area.y + area.h}, topRight{area.x + area.w, area.y + area.h};
  const vec2 bottomLeft{area.x, area.y}, bottomRight{area.x + area.w, area.y};
  return ProperlyCross(a, b, topLeft, topRight) || ProperlyCross(a, b, topRight, bottomRight) ||
         ProperlyCross(a, b, bottomRight, bottomLeft) || ProperlyCross(a, b, bottomLeft, topLeft);
}

vec2 ExitPoint(const rect& area, vec2 point, vec2 direction) {
  const bool bInside =
      point.x >= area.x && point.x <= area.x + area.w && point.y >= area.y && point.y <= area.y + area.h;
  if (!bInside || (direction.x == 0.0f && direction.y == 0.0f)) return point;
  const float t = std::min(SlabExit(point.x, direction.x, area.x, area.x + area.w),
                           SlabExit(point.y, direction.y, area.y, area.y + area.h));
  return point + direction * t;
}
