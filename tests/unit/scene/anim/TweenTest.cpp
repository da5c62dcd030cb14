/*
 * Checks values that run to a target at constant speed, as floats and as 32-bit integers.
 * SetTarget fixes the duration as distance over speed; Step then answers kRunning, kReached on the
 * step that completes the run, and kIdle afterwards. A run too short to time snaps to its target
 * inside SetTarget. Reset places the value and stops, Restart replays from the start value, and
 * SetSpeed begins a new run from wherever the value is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/scene/anim/Tween.h"

namespace {

TEST(TweenInt, TruncatesTowardZero) {
  struct tCase {
    std::int32_t iFrom;
    std::int32_t iTarget;
    float fElapsed;
    std::int32_t iCurrent;
  };
  // Runs of one second (speed = distance).
  const std::vector<tCase> kCases = {
      {0, 3, 0.5f, 1},    {0, -3, 0.5f, -1},     {0, 3, 0.9f, 2},   {0, -3, 0.9f, -2},
      {10, 13, 0.5f, 11}, {-10, -13, 0.5f, -11}, {5, -5, 0.25f, 2}, {-5, 5, 0.25f, -2},
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.iFrom << " -> " << c.iTarget << " at " << c.fElapsed);
    tweenInt t;
    t.Reset(c.iFrom);
    // With the speed equal to the distance, elapsed time is the fraction covered. 5 to -5 at 0.25
    // is 2.5 and gives 2: the sum is truncated, since truncating the offset -2.5 first would give
    // 3.
    t.SetSpeed(static_cast<float>(std::abs(c.iTarget - c.iFrom)));
    t.SetTarget(c.iTarget);
    EXPECT_EQ(t.GetDuration(), 1.0f);
    EXPECT_EQ(t.Step(c.fElapsed), tweenInt::kRunning);
    EXPECT_EQ(t.GetCurrent(), c.iCurrent);
  }
}

TEST(Tween, RunsToTheTargetAndGoesIdle) {
  tween t;
  t.Reset(1.0f);
  t.SetSpeed(2.0f);
  t.SetTarget(3.0f);
  EXPECT_EQ(t.GetDuration(), 1.0f);
  EXPECT_EQ(t.Step(0.25f), tween::kRunning);
  EXPECT_FLOAT_EQ(t.GetCurrent(), 1.5f);
  EXPECT_EQ(t.Step(0.25f), tween::kRunning);
  EXPECT_FLOAT_EQ(t.GetCurrent(), 2.0f);
  EXPECT_EQ(t.Step(0.5f), tween::kReached);  // exactly to the duration
  EXPECT_EQ(t.GetCurrent(), 3.0f);
  EXPECT_EQ(t.GetElapsed(), t.GetDuration());
  EXPECT_EQ(t.Step(0.5f), tween::kIdle);
  EXPECT_EQ(t.GetCurrent(), 3.0f);
}

TEST(Tween, OvershootingStepEndsOnTheTarget) {
  tween t;
  t.SetTarget(-2.0f);
  EXPECT_EQ(t.Step(5.0f), tween::kReached);
  EXPECT_EQ(t.GetCurrent(), -2.0f);
  // A new tween stands at 0 with speed 1, so this run lasts 2 s; the elapsed time is held at that,
  // not at the 5 s passed in.
  EXPECT_EQ(t.GetElapsed(), 2.0f);
}

TEST(Tween, ShortRunsSnap) {
  struct tCase {
    const char* pName;
    float fSpeed;
    float fTarget;
  };
  // At speed 10 the limit is a distance of 0.001, so 0.0005 snaps here and 0.002 runs further
  // down. Negative and NaN speeds give no usable duration and take the same way out.
  const std::vector<tCase> kCases = {
      {"target equal to the current value", 1.0f, 0.0f},
      {"distance below speed * 1e-4", 10.0f, 0.0005f},
      {"negative speed", -1.0f, 5.0f},
      {"NaN speed", std::nanf(""), 5.0f},
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(c.pName);
    tween t;
    t.SetSpeed(c.fSpeed);
    t.SetTarget(c.fTarget);
    EXPECT_EQ(t.GetCurrent(), c.fTarget);
    EXPECT_EQ(t.GetDuration(), 0.0f);
    // The value arrived in SetTarget, so a caller waiting for kReached does not get it for a
    // snapped run.
    EXPECT_EQ(t.Step(0.1f), tween::kIdle);
  }
  tween t;
  t.SetSpeed(10.0f);
  t.SetTarget(0.002f);  // 2e-4 s: runs
  EXPECT_EQ(t.GetCurrent(), 0.0f);
  EXPECT_EQ(t.Step(0.0001f), tween::kRunning);
}

TEST(Tween, SetSpeedZeroMeansOne) {
  tween t;
  // A speed of 0 would otherwise make the duration a division by zero.
  t.SetSpeed(0.0f);
  EXPECT_EQ(t.GetSpeed(), 1.0f);
}

TEST(Tween, SetSpeedRestartsFromTheCurrentValue) {
  tween t;
  t.SetTarget(4.0f);
  t.Step(1.0f);
  ASSERT_FLOAT_EQ(t.GetCurrent(), 1.0f);
  t.SetSpeed(3.0f);
  EXPECT_EQ(t.GetFrom(), 1.0f);
  EXPECT_EQ(t.GetElapsed(), 0.0f);
  // The target is kept: 3 units remain at speed 3, which is 1 s.
  EXPECT_EQ(t.GetDuration(), 1.0f);
}

TEST(Tween, RestartReplaysTheRun) {
  tween t;
  t.Reset(2.0f);
  t.SetTarget(4.0f);
  EXPECT_EQ(t.Step(3.0f), tween::kReached);
  t.Restart();
  EXPECT_EQ(t.GetCurrent(), 2.0f);
  EXPECT_EQ(t.Step(1.0f), tween::kRunning);
  EXPECT_FLOAT_EQ(t.GetCurrent(), 3.0f);
}

TEST(Tween, ResetThenRestartStaysIdle) {
  tween t;
  t.SetTarget(4.0f);
  t.Step(1.0f);
  t.Reset(7.0f);
  // Reset made the start and the target both 7, so there is no run left to replay.
  t.Restart();
  EXPECT_EQ(t.GetCurrent(), 7.0f);
  EXPECT_EQ(t.Step(1.0f), tween::kIdle);
}

TEST(Tween, ResetKeepsTheSpeed) {
  tween t;
  t.SetSpeed(5.0f);
  t.Reset(1.0f);
  EXPECT_EQ(t.GetSpeed(), 5.0f);
  EXPECT_EQ(t.GetTarget(), 1.0f);
  EXPECT_TRUE(t.IsIdle());
}

TEST(Tween, NaNStepEndsTheRun) {
  tween t;
  t.SetTarget(1.0f);
  // NaN fails every ordered comparison, so a plain "elapsed >= duration" would never end the run;
  // it counts as arrival instead.
  EXPECT_EQ(t.Step(std::nanf("")), tween::kReached);
  EXPECT_EQ(t.GetCurrent(), 1.0f);
  EXPECT_EQ(t.Step(0.1f), tween::kIdle);
}

TEST(TweenInt, DistanceAcrossTheWholeRangeStaysInRange) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  tweenInt t;
  t.Reset(kMin);
  t.SetSpeed(1e9f);
  t.SetTarget(kMax);
  // The distance is 2^32 - 1, more than a 32-bit integer holds; at 1e9 a second it takes about
  // 4.29 s.
  EXPECT_GT(t.GetDuration(), 4.0f);
  const float fDuration = t.GetDuration();
  // Two steps stop just short of the end, where rounding is worst, and the huge negative one tries
  // to push the value below the start.
  for (float fDt : {0.5f * fDuration, 0.49f * fDuration, -1e30f}) {
    t.Step(fDt);
    EXPECT_GE(t.GetCurrent(), kMin);
    EXPECT_LE(t.GetCurrent(), kMax);
  }
  // Near the limit the float sum rounds to 2^31, which no 32-bit integer holds.
  t.Reset(kMax - 100);
  t.SetSpeed(100.0f);
  t.SetTarget(kMax);
  EXPECT_EQ(t.Step(0.5f), tweenInt::kRunning);
  EXPECT_GE(t.GetCurrent(), kMax - 100);
  EXPECT_LE(t.GetCurrent(), kMax);
}

TEST(TweenInt, SnapsWhenTheTargetIsCurrent) {
  tweenInt t;
  t.Reset(3);
  t.SetTarget(3);
  EXPECT_EQ(t.Step(0.1f), tweenInt::kIdle);
  t.SetSpeed(15.0f);
  t.SetTarget(6);
  // 3 units at 15 a second last 0.2 s; halfway the value is 4.5, shown as 4.
  EXPECT_FLOAT_EQ(t.GetDuration(), 0.2f);
  EXPECT_EQ(t.Step(0.1f), tweenInt::kRunning);
  EXPECT_EQ(t.GetCurrent(), 4);
  EXPECT_EQ(t.Step(0.1f), tweenInt::kReached);
  EXPECT_EQ(t.GetCurrent(), 6);
}

}  // namespace
