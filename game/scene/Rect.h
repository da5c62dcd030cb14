#pragma once
// An axis-aligned rectangle: (x, y) is the corner with the smaller coordinates (bottom-left, y up).
#include "game/scene/Vec2.h"

struct rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  // Strictly inside: a point on an edge is outside.
  constexpr bool Contains(vec2 p) const { return x < p.x && p.x < x + w && y < p.y && p.y < y + h; }

  // Strict on all four sides: rectangles that only touch at an edge or a corner do not overlap.
  constexpr bool Overlaps(const rect& r) const {
    return x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h;
  }

  constexpr bool operator==(const rect&) const = default;
};
