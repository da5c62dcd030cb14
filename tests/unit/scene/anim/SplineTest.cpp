/*
 * Checks a keyed 2D Catmull-Rom spline by its value, its first derivative and its second
 * derivative under the three end modes. MakeSpline adds the keys, then sets the end mode and the
 * loop span, and most tests feed it the shared kKeys and kBent. Expected values come from a closed
 * form where there is one, such as a line or an end point, and otherwise from the spline itself,
 * one period away or as a central difference. The last test reads the keys beyond the ends through
 * a derived class.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/scene/anim/Spline.h"

namespace {

void ExpectNear(vec2 a, vec2 b, float fTolerance, const char* pWhat, float t) {
  EXPECT_NEAR(a.x, b.x, fTolerance) << pWhat << " at t " << t;
  EXPECT_NEAR(a.y, b.y, fTolerance) << pWhat << " at t " << t;
}

// Points and keys are paired by index, so vPoints must be at least as long as vKeys.
curve_CatmullRomSpline MakeSpline(const std::vector<float>& vKeys, const std::vector<vec2>& vPoints,
                                  int iEndMode = curve_Spline::kEndExtrapolate, float fLoopSpan = 0.0f) {
  curve_CatmullRomSpline s;
  for (size_t i = 0; i < vKeys.size(); ++i) s.AddKey(vPoints[i], vKeys[i]);
  s.SetEndMode(iEndMode);
  s.SetLoopSpan(fLoopSpan);
  return s;
}

const std::vector<float> kKeys = {0, 1, 2, 3, 4};
const std::vector<vec2> kBent = {{0, 0}, {10, 5}, {20, -5}, {25, 10}, {40, 0}};

TEST(CatmullRom, CollinearEvenlyKeyedPointsStayOnTheLine) {
  // p(t) = (1, 2) + (2, 3) t, also beyond both ends in end mode 0.
  curve_CatmullRomSpline s = MakeSpline(kKeys, {{1, 2}, {3, 5}, {5, 8}, {7, 11}, {9, 14}});
  // The step of 0.125 is exact in binary, so t lands on the keys themselves and on both limits. At
  // t = -2 the line gives (-3, -4).
  for (float t = -2.0f; t <= 6.0f; t += 0.125f) {
    ExpectNear(s.Evaluate(t), vec2{1 + 2 * t, 2 + 3 * t}, 1e-4f, "value", t);
    ExpectNear(s.GetDirection(t), vec2{2, 3}, 1e-4f, "direction", t);
    ExpectNear(s.GetSecondDerivative(t), vec2{0, 0}, 1e-3f, "second derivative", t);
  }
}

TEST(CatmullRom, PassesExactlyThroughItsPoints) {
  for (int iMode : {0, 1, 2}) {
    curve_CatmullRomSpline s = MakeSpline(kKeys, kBent, iMode, 1.0f);
    // Compared without a tolerance: at a key the weights must give back the stored point bit for
    // bit. In mode 2 the last key is also where the closing segment begins.
    for (size_t i = 0; i < kKeys.size(); ++i) EXPECT_EQ(s.Evaluate(kKeys[i]), kBent[i]) << "mode " << iMode;
  }
}

TEST(CatmullRom, ExtrapolatesTheEndSegmentsInAStraightLine) {
  curve_CatmullRomSpline s = MakeSpline(kKeys, kBent);
  for (float d : {0.25f, 1.0f, 3.5f}) {
    // The key step is 1, so the chord of an end segment is also its velocity. With d = 0.25 the
    // point before the start is (10, 5) * -0.25 = (-2.5, -1.25); with d = 1 the point after the
    // end is (40, 0) + (15, -10) = (55, -10).
    ExpectNear(s.Evaluate(-d), kBent[0] + (kBent[1] - kBent[0]) * -d, 1e-3f, "before", -d);
    ExpectNear(s.Evaluate(4.0f + d), kBent[4] + (kBent[4] - kBent[3]) * d, 1e-3f, "after", 4 + d);
  }
  // The last key itself already counts as past the end.
  EXPECT_FALSE(s.IsPastEnd(3.99f));
  EXPECT_TRUE(s.IsPastEnd(4.0f));
}

TEST(CatmullRom, ClampedEndsHoldTheEndPoints) {
  curve_CatmullRomSpline s = MakeSpline(kKeys, kBent, curve_Spline::kEndClamp);
  for (float d : {0.25f, 1.0f, 30.0f}) {
    EXPECT_EQ(s.Evaluate(-d), kBent[0]) << d;
    EXPECT_EQ(s.Evaluate(4.0f + d), kBent[4]) << d;
  }
  EXPECT_TRUE(s.IsPastEnd(4.0f));
  EXPECT_EQ(s.GetLoopSpan(), 0.0f);
}

TEST(CatmullRom, ClosedLoopJoinsTheLastPointToTheFirst) {
  // Keys that do not start at 0: the closing segment still spans the loop span.
  const std::vector<float> vKeys = {10, 11, 12, 13, 14};
  curve_CatmullRomSpline s = MakeSpline(vKeys, kBent, curve_Spline::kEndClosed, 2.0f);
  EXPECT_EQ(s.GetLoopSpan(), 2.0f);
  // A closed loop has no end, so this stays false at the last key and at any later time tried
  // here.
  EXPECT_FALSE(s.IsPastEnd(14.0f));
  EXPECT_FALSE(s.IsPastEnd(1e6f));
  // 16 is the last key 14 plus the span 2, where the loop is back at its first point; 8 is the
  // first key 10 minus the span, where it is at its last.
  ExpectNear(s.Evaluate(16.0f), kBent[0], 1e-4f, "one span past the last key", 16.0f);
  ExpectNear(s.Evaluate(8.0f), kBent[4], 1e-4f, "one span before the first key", 8.0f);
  // Periodic with a period of 4 key steps plus the span, in both directions and over many rounds.
  for (float t = 10.0f; t < 16.0f; t += 0.25f) {
    for (float fRounds : {-3.0f, -1.0f, 1.0f, 5.0f}) {
      ExpectNear(s.Evaluate(t + 6.0f * fRounds), s.Evaluate(t), 1e-3f, "value", t + 6.0f * fRounds);
      ExpectNear(s.GetDirection(t + 6.0f * fRounds), s.GetDirection(t), 1e-3f, "direction", t);
    }
  }
  // Smooth across the join: the heading is the same on both sides of the first key (the rate differs,
  // since the closing segment is longer than a key step).
  const vec2 before = s.GetDirection(10.0f - 1e-3f), after = s.GetDirection(10.0f + 1e-3f);
  ExpectNear(before / before.Length(), after / after.Length(), 1e-2f, "heading at the join", 10.0f);
}

TEST(CatmullRom, ClosedLoopWithoutSpanStaysFinite) {
  // A span of 0 leaves a closing segment of no length, so an unguarded division by its key gap
  // would give infinity or NaN.
  curve_CatmullRomSpline s = MakeSpline(kKeys, kBent, curve_Spline::kEndClosed, 0.0f);
  for (float t : {-1.0f, 4.0f, 4.5f, 9.0f}) {
    const vec2 p = s.Evaluate(t);
    const vec2 d = s.GetDirection(t);
    const vec2 dd = s.GetSecondDerivative(t);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << t;
    EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y)) << t;
    EXPECT_TRUE(std::isfinite(dd.x) && std::isfinite(dd.y)) << t;
  }
}

TEST(CatmullRom, DerivativesMatchDifferencesOfTheValue) {
  // Uneven keys, so the division by the key step matters.
  const std::vector<float> vKeys = {0, 2, 3, 6, 7};
  for (int iMode : {0, 2}) {
    curve_CatmullRomSpline s = MakeSpline(vKeys, kBent, iMode, 1.5f);
    constexpr float h = 1e-2f;
    // Between the keys: the second derivative jumps at a key.
    for (float t = -0.45f; t < 7.5f; t += 0.5f) {
      const vec2 fd = (s.Evaluate(t + h) - s.Evaluate(t - h)) / (2.0f * h);
      ExpectNear(s.GetDirection(t), fd, 0.05f, "first derivative", t);
      const vec2 sd = (s.GetDirection(t + h) - s.GetDirection(t - h)) / (2.0f * h);
      ExpectNear(s.GetSecondDerivative(t), sd, 0.5f, "second derivative", t);
    }
  }
}

TEST(CatmullRom, OneAndNoPoints) {
  curve_CatmullRomSpline s;
  EXPECT_EQ(s.Evaluate(1.0f), (vec2{0, 0}));
  EXPECT_EQ(s.GetDirection(1.0f), (vec2{0, 0}));
  EXPECT_EQ(s.GetSecondDerivative(1.0f), (vec2{0, 0}));
  // With one point there is no segment to measure, so the value is constant and both derivatives
  // are zero in each end mode.
  s.AddKey({3, 4}, 1.0f);
  for (int iMode : {0, 1, 2}) {
    s.SetEndMode(iMode);
    for (float t : {-1.0f, 1.0f, 5.0f}) {
      EXPECT_EQ(s.Evaluate(t), (vec2{3, 4}));
      EXPECT_EQ(s.GetDirection(t), (vec2{0, 0}));
      EXPECT_EQ(s.GetSecondDerivative(t), (vec2{0, 0}));
    }
  }
}

TEST(CatmullRom, EvaluatesThroughTheBaseClass) {
  const curve_CatmullRomSpline s = MakeSpline(kKeys, kBent, curve_Spline::kEndClamp);
  const curve& c = s;
  EXPECT_EQ(c.Evaluate(-1.0f), kBent[0]);
  // (10, 5) is the constant velocity of a straight first segment, so a different direction and a
  // nonzero second derivative show that the curved version answered through the base reference.
  EXPECT_NE(c.GetDirection(0.5f), kBent[1] - kBent[0]);
  EXPECT_NE(c.GetSecondDerivative(0.5f), (vec2{0, 0}));
}

}  // namespace

namespace {

// The keys beyond the ends, as the spline weights its segments with them.
class cKeyProbe : public curve_CatmullRomSpline {
 public:
  using curve_Spline::KeyAt;
};

TEST(CatmullRom, AClosedLoopKeysTheRoundBeforeTheFirstKeyOneGapBack) {
  cKeyProbe s;
  for (size_t i = 0; i < kKeys.size(); ++i) s.AddKey(kBent[i], kKeys[i]);
  s.SetEndMode(curve_Spline::kEndClosed);
  s.SetLoopSpan(2.5f);
  // The closing gap lies before the first key as well as after the last: 0 - 2.5 = -2.5. One index
  // further back the ordinary gap between keys 3 and 4 follows, giving -3.5.
  EXPECT_FLOAT_EQ(s.KeyAt(-1), -2.5f);
  EXPECT_FLOAT_EQ(s.KeyAt(5), 4.0f + 2.5f);
  EXPECT_FLOAT_EQ(s.KeyAt(-2), -2.5f - 1.0f);
  s.SetEndMode(curve_Spline::kEndExtrapolate);
  // Outside closed mode the stored span is ignored and the key step continues: 0 - 1 = -1.
  EXPECT_FLOAT_EQ(s.KeyAt(-1), -1.0f);
}

}  // namespace
