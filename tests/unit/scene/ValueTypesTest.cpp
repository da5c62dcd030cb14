/*
 * Checks the arithmetic of vec2 and the two tests of rect, Contains and Overlaps, with values
 * whose results can be compared exactly. A rect is given as x, y, width and height, and both of
 * its tests treat the edges as outside.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/scene/Rect.h"

namespace {

TEST(Vec2, ComponentWiseArithmetic) {
  const vec2 a{3, 4}, b{1, -2};
  EXPECT_EQ(a - b, (vec2{2, 6}));
  EXPECT_EQ(a + b, (vec2{4, 2}));
  EXPECT_EQ(a * 2.0f, (vec2{6, 8}));
  EXPECT_EQ(2.0f * a, (vec2{6, 8}));
  EXPECT_EQ(a / 2.0f, (vec2{1.5f, 2}));
  EXPECT_EQ(-b, (vec2{-1, 2}));
  EXPECT_EQ(a.LengthSquared(), 25.0f);
  EXPECT_EQ(a.Length(), 5.0f);
  vec2 c = a;
  c += b;
  c -= vec2{1, 1};
  c *= 3.0f;
  c /= 2.0f;
  // Step by step: (3, 4) + (1, -2) = (4, 2), minus (1, 1) = (3, 1), times 3 = (9, 3), halved =
  // (4.5, 1.5).
  EXPECT_EQ(c, (vec2{4.5f, 1.5f}));
}

TEST(Rect, ContainsIsStrict) {
  const rect r{10, 20, 30, 40};  // x 10..40, y 20..60
  struct tCase {
    vec2 point;
    bool bInside;
  };
  const std::vector<tCase> kCases = {
      {{25, 40}, true},  {{10.001f, 20.001f}, true}, {{10, 40}, false}, {{40, 40}, false}, {{25, 20}, false},
      {{25, 60}, false}, {{10, 20}, false},          {{40, 60}, false}, {{5, 40}, false},  {{25, 70}, false},
  };
  for (const tCase& c : kCases) {
    EXPECT_EQ(r.Contains(c.point), c.bInside) << c.point.x << ", " << c.point.y;
  }
  // With strict comparisons a rect without size contains nothing, not even its own corner.
  EXPECT_FALSE((rect{0, 0, 0, 0}).Contains({0, 0}));
}

TEST(Rect, OverlapsNeedsPositiveArea) {
  const rect r{0, 0, 10, 10};
  struct tCase {
    const char* pName;
    rect other;
    bool bOverlap;
  };
  // Rects that share just an edge or a corner don't overlap: one that starts at x = 10 touches r,
  // which ends there.
  const std::vector<tCase> kCases = {
      {"crossing", {5, 5, 10, 10}, true},
      {"inside", {2, 2, 1, 1}, true},
      {"around", {-5, -5, 30, 30}, true},
      {"same", {0, 0, 10, 10}, true},
      {"touching on the right", {10, 0, 5, 5}, false},
      {"touching on the left", {-5, 0, 5, 5}, false},
      {"touching on top", {0, 10, 5, 5}, false},
      {"touching below", {0, -5, 5, 5}, false},
      {"corner to corner", {10, 10, 5, 5}, false},
      {"apart", {20, 20, 5, 5}, false},
  };
  for (const tCase& c : kCases) {
    EXPECT_EQ(r.Overlaps(c.other), c.bOverlap) << c.pName;
    // The answer must not depend on which rect is asked.
    EXPECT_EQ(c.other.Overlaps(r), c.bOverlap) << c.pName << " (swapped)";
  }
}

}  // namespace
