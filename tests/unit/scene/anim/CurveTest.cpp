/*
 * Checks a curve of points at sorted keys, which is evaluated by linear interpolation between
 * neighbouring keys. FindSegment locates a parameter among the keys and remembers the result as a
 * starting hint for the next search, so the tests repeat searches from many earlier positions to
 * show that the hint never alters an answer. Tests that edit the shared three-key curve work on a
 * copy of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/scene/anim/Curve.h"

namespace {

// Key and point are paired by index, so vPoints needs at least as many entries as vKeys.
curve MakeCurve(const std::vector<float>& vKeys, const std::vector<vec2>& vPoints) {
  curve c;
  for (size_t i = 0; i < vKeys.size(); ++i) c.AddKey(vPoints[i], vKeys[i]);
  return c;
}

// The path goes 10 to the right and then 20 up. The key gaps of 1 and 2 differ, so mixing up key
// values and key indices shows in the results.
const curve kThreeKeys = MakeCurve({0.0f, 1.0f, 3.0f}, {{0, 0}, {10, 0}, {10, 20}});

TEST(Curve, FindSegmentTable) {
  struct tCase {
    float t;
    int iSegment;
  };
  // The segment number is the count of keys below t: 0.5 has one key below it and gives 1, t = 3
  // lies on the last key and gives 2, and 4 is past them all and gives 3.
  const std::vector<tCase> kCases = {{-1.0f, 0}, {0.0f, 0}, {0.5f, 1}, {1.0f, 1},
                                     {2.0f, 2},  {3.0f, 2}, {4.0f, 3}};
  // The cached segment is only a hint: every cache state gives the same answers.
  for (float fWarm : {-10.0f, 0.0f, 0.5f, 1.5f, 3.0f, 10.0f}) {
    for (const tCase& c : kCases) {
      // A fresh copy per case, so that the search at fWarm is the last one before the search under
      // test.
      curve warm = kThreeKeys;
      warm.FindSegment(fWarm);
      EXPECT_EQ(warm.FindSegment(c.t), c.iSegment) << "t " << c.t << " after a search at " << fWarm;
    }
  }
}

TEST(Curve, FindSegmentMatchesASortedSearchOnAnyWalk) {
  curve c;
  std::vector<float> vKeys;
  for (int i = 0; i < 37; ++i) {
    // The gaps grow from 0.5 up to 35.5, with the last key at 648, so the walks below run past
    // both ends.
    vKeys.push_back(static_cast<float>(i * i) * 0.5f);
    c.AddKey({static_cast<float>(i), 0.0f}, vKeys.back());
  }
  // Forward, backward and jumping walks, with t on, between and beyond the keys.
  std::vector<float> vWalk;
  for (float t = -3.0f; t < 700.0f; t += 0.37f) vWalk.push_back(t);
  for (float t = 700.0f; t > -3.0f; t -= 1.3f) vWalk.push_back(t);
  // Each step adds 208 modulo 701, which gives far jumps: -2, 206, 414, 622, 129 and so on.
  for (int i = 0; i < 200; ++i) vWalk.push_back(static_cast<float>((i * 7919) % 701) - 2.0f);
  for (float fKey : vKeys) vWalk.push_back(fKey);
  for (float t : vWalk) {
    // lower_bound finds the first key not less than t, or the end if there is none, which is the
    // same as the number of keys below t.
    const int iExpected = static_cast<int>(std::lower_bound(vKeys.begin(), vKeys.end(), t) - vKeys.begin());
    ASSERT_EQ(c.FindSegment(t), iExpected) << "t " << t;
  }
}

TEST(Curve, ForwardWalkFollowsTheCache) {
  EXPECT_EQ(curve().GetCachedSegment(), -1);
  curve c = MakeCurve({0.0f, 1.0f, 2.0f, 3.0f}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  // Starting at 0.05 keeps the samples between the keys; the last ones lie past key 3, where the
  // segment equals the key count and is cached too.
  for (float t = 0.05f; t < 3.5f; t += 0.1f) {
    const int iSegment = c.FindSegment(t);
    EXPECT_EQ(c.GetCachedSegment(), iSegment) << "t " << t;
  }
  c.Clear();
  EXPECT_EQ(c.GetCachedSegment(), -1);
  EXPECT_EQ(c.GetCount(), 0);
}

TEST(Curve, AddKeyKeepsTheKeysSorted) {
  curve c;
  // AddKey returns the index at which the key went in: 1 goes in front of 3, then 2 goes between
  // them at index 1. The points must move along with their keys.
  EXPECT_EQ(c.AddKey({3, 3}, 3.0f), 0);
  EXPECT_EQ(c.AddKey({1, 1}, 1.0f), 0);
  EXPECT_EQ(c.AddKey({2, 2}, 2.0f), 1);
  EXPECT_EQ(c.AddKey({4, 4}, 4.0f), 3);
  EXPECT_EQ(c.GetKeys(), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(c.GetPoints(), (std::vector<vec2>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST(Curve, RemoveKey) {
  curve c = kThreeKeys;
  c.RemoveKey(1);
  EXPECT_EQ(c.GetKeys(), (std::vector<float>{0, 3}));
  EXPECT_EQ(c.GetPoints(), (std::vector<vec2>{{0, 0}, {10, 20}}));
  // Out of range: logged and ignored.
  c.RemoveKey(2);
  c.RemoveKey(-1);
  EXPECT_EQ(c.GetCount(), 2);
  // With the middle key gone, 1.5 is halfway from key 0 to key 3, and so halfway from (0, 0) to
  // (10, 20).
  EXPECT_EQ(c.Evaluate(1.5f), (vec2{5, 10}));
}

TEST(Curve, LinearEvaluateTable) {
  struct tCase {
    float t;
    vec2 point;
  };
  // Outside the keys the curve holds its end points. At t = 2, halfway between keys 1 and 3, y is
  // half of 20.
  const std::vector<tCase> kCases = {
      {-5.0f, {0, 0}},  {0.0f, {0, 0}},   {0.5f, {5, 0}},   {1.0f, {10, 0}},
      {2.0f, {10, 10}}, {3.0f, {10, 20}}, {9.0f, {10, 20}},
  };
  for (const tCase& c : kCases) {
    const vec2 p = kThreeKeys.Evaluate(c.t);
    EXPECT_FLOAT_EQ(p.x, c.point.x) << "t " << c.t;
    EXPECT_FLOAT_EQ(p.y, c.point.y) << "t " << c.t;
  }
}

TEST(Curve, WalkCurveByLengthGivesTheMidpoint) {
  const vec2 a{1, 2}, b{4, 6};
  curve c;
  c.AddKey(a, 0.0f);
  // The distance (3, 4) has length 5, so the key 2.5 is the middle.
  c.AddKey(b, (b - a).Length());
  const vec2 p = c.Evaluate(2.5f);
  EXPECT_FLOAT_EQ(p.x, 2.5f);
  EXPECT_FLOAT_EQ(p.y, 4.0f);
}

TEST(Curve, DirectionIsTheSegmentVector) {
  struct tCase {
    float t;
    vec2 direction;
  };
  // The direction is the plain difference of the two points, neither normalised nor divided by the
  // key gap: (0, 20) although that gap is 2. A t on a key belongs to the segment before it, and a
  // t outside the keys takes the nearest segment.
  for (const tCase& c : std::vector<tCase>{
           {-1.0f, {10, 0}}, {0.5f, {10, 0}}, {1.0f, {10, 0}}, {1.5f, {0, 20}}, {8.0f, {0, 20}}}) {
    EXPECT_EQ(kThreeKeys.GetDirection(c.t), c.direction) << "t " << c.t;
  }
  EXPECT_EQ(kThreeKeys.GetSecondDerivative(1.5f), (vec2{0, 0}));
}

TEST(Curve, IsPastEndFromTheLastKeyOn) {
  EXPECT_FALSE(kThreeKeys.IsPastEnd(2.999f));
  EXPECT_TRUE(kThreeKeys.IsPastEnd(3.0f));
  EXPECT_TRUE(kThreeKeys.IsPastEnd(30.0f));
}

TEST(Curve, EmptyAndSingleKeyCurves) {
  const curve empty;
  EXPECT_EQ(empty.FindSegment(1.0f), 0);
  EXPECT_EQ(empty.Evaluate(1.0f), (vec2{0, 0}));
  EXPECT_EQ(empty.GetDirection(1.0f), (vec2{0, 0}));
  // A curve without keys is past its end from the start, so a walk along it finishes at once.
  EXPECT_TRUE(empty.IsPastEnd(0.0f));

  const curve single = MakeCurve({2.0f}, {{7, 8}});
  for (float t : {0.0f, 2.0f, 5.0f}) {
    EXPECT_EQ(single.Evaluate(t), (vec2{7, 8})) << "t " << t;
    EXPECT_EQ(single.GetDirection(t), (vec2{0, 0})) << "t " << t;
  }
  EXPECT_FALSE(single.IsPastEnd(1.0f));
  EXPECT_TRUE(single.IsPastEnd(2.0f));
}

TEST(Curve, CopiesAreIndependent) {
  curve a = kThreeKeys;
  curve b = a;
  b.Clear();
  EXPECT_EQ(a.GetCount(), 3);
  EXPECT_EQ(a.Evaluate(0.5f), (vec2{5, 0}));
}

}  // namespace
