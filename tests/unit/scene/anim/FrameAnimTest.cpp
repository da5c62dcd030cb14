/*
 * Checks cFrameAnim, which turns elapsed time into a frame index in one of five running modes: 1
 * once, 2 once backwards, 3 loop, 4 loop backwards and 5 ping-pong, with 0 for stopped. Init sets
 * count, rate and mode and goes to the mode's first frame; Update adds time, advances by whole
 * frames and returns how many passed. Reset prepares frame, step and time for a mode without
 * storing it, and SetMode does both. Most tests run tables of cases, and some compare one long
 * update with many short ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/scene/anim/FrameAnim.h"

namespace {

// A record in the mode on the frame, with the frame rate given.
cFrameAnim MakeAnim(int iFrameCount, float fFrameRate, int iMode, int iFrame) {
  cFrameAnim anim;
  anim.Init(iFrameCount, fFrameRate, iMode);
  // The frame has to be set after Init, which puts the record on the first or last frame according
  // to the mode.
  anim.SetFrame(iFrame);
  return anim;
}

// One case: the record's setup, the updates to run and the state they must leave. vResults needs
// one entry for each entry of vElapsed.
struct tUpdateCase {
  const char* pName;
  int iFrameCount;
  float fFrameRate;
  int iMode;
  int iStartFrame;
  std::vector<float> vElapsed;  // one Update each
  std::vector<int> vResults;    // what each Update returns
  int iFrame;                   // after the last Update
  int iEndMode;
  float fTime;
};

// At 10 frames per second 0.35 s is three frames with 0.05 s carried over, and another 0.05 s
// completes the fourth. A once animation reaches its last frame still running; the advance after
// that sets mode 0 and drops the remainder, yet the result counts all frames that passed.
// Backwards from frame 2 by 13 frames gives 2 - 13 = -11, which wraps to 4 among five frames.
// Ping-pong from 0 by five frames among four visits 1, 2, 3, 2, 1.
const std::vector<tUpdateCase> kUpdateCases = {
    {"loop carries the remainder", 10, 10.0f, 3, 0, {0.35f}, {3}, 3, 3, 0.05f},
    {"loop remainder completes a frame", 10, 10.0f, 3, 0, {0.35f, 0.05f}, {3, 1}, 4, 3, 0.0f},
    {"loop wraps to frame 0", 4, 10.0f, 3, 3, {0.1f}, {1}, 0, 3, 0.0f},
    {"loop below a frame time", 4, 10.0f, 3, 1, {0.05f}, {0}, 1, 3, 0.05f},
    {"once reaches the last frame and runs on", 5, 10.0f, 1, 3, {0.1f}, {1}, 4, 1, 0.0f},
    {"once stops past the last frame", 5, 10.0f, 1, 3, {0.3f}, {3}, 4, 0, 0.0f},
    {"once stops with a remainder dropped", 5, 10.0f, 1, 4, {0.15f}, {1}, 4, 0, 0.0f},
    {"once backwards reaches frame 0 and runs on", 5, 10.0f, 2, 4, {0.4f}, {4}, 0, 2, 0.0f},
    {"once backwards stops below frame 0", 5, 10.0f, 2, 4, {0.5f}, {5}, 0, 0, 0.0f},
    {"loop backwards wraps to the last frame", 5, 10.0f, 4, 0, {0.1f}, {1}, 4, 4, 0.0f},
    {"loop backwards by five frames stays on 0", 5, 10.0f, 4, 0, {0.5f}, {5}, 0, 4, 0.0f},
    {"loop backwards by many rounds", 5, 8.0f, 4, 2, {1.625f}, {13}, 4, 4, 0.0f},
    {"ping-pong with two frames", 2, 10.0f, 5, 0, {0.1f, 0.1f, 0.1f, 0.1f}, {1, 1, 1, 1}, 0, 5, 0.0f},
    {"ping-pong several frames in one call", 4, 8.0f, 5, 0, {0.625f}, {5}, 1, 5, 0.0f},
    {"one frame never advances", 1, 10.0f, 3, 0, {0.35f, 1.0f}, {0, 0}, 0, 3, 0.0f},
    {"no frames never advance", 0, 10.0f, 3, 0, {0.35f}, {0}, 0, 3, 0.0f},
    {"stopped never advances", 5, 10.0f, 0, 2, {0.35f}, {0}, 2, 0, 0.0f},
    {"a frame rate of 0 never advances", 5, 0.0f, 3, 0, {100.0f}, {0}, 0, 3, 100.0f},
    {"an unknown mode counts frames but keeps the frame", 5, 10.0f, 7, 2, {0.25f}, {2}, 2, 7, 0.05f},
    {"a NaN time is ignored", 5, 10.0f, 3, 0, {std::nanf(""), 0.1f}, {0, 1}, 1, 3, 0.0f},
    {"a negative time is ignored", 5, 10.0f, 3, 0, {-1.0f, 0.1f}, {0, 1}, 1, 3, 0.0f},
};

TEST(FrameAnim, UpdateTable) {
  for (const tUpdateCase& c : kUpdateCases) {
    SCOPED_TRACE(c.pName);
    cFrameAnim anim = MakeAnim(c.iFrameCount, c.fFrameRate, c.iMode, c.iStartFrame);
    std::vector<int> vResults;
    for (float fElapsed : c.vElapsed) vResults.push_back(anim.Update(fElapsed));
    EXPECT_EQ(vResults, c.vResults);
    EXPECT_EQ(anim.GetFrame(), c.iFrame);
    EXPECT_EQ(anim.GetMode(), c.iEndMode);
    // Differences such as 0.35 - 0.3 are not exact in float, hence the tolerance.
    EXPECT_NEAR(anim.GetTime(), c.fTime, 1e-6f);
  }
}

// The frames shown after each of a series of one-frame updates.
std::vector<int> FrameSequence(cFrameAnim anim, int iSteps) {
  // The record is passed by value, so the caller's copy doesn't move. The starting frame comes
  // first, which makes the result one longer than iSteps.
  std::vector<int> vFrames{anim.GetFrame()};
  for (int i = 0; i < iSteps; ++i) {
    anim.Update(anim.GetFrameTime());
    vFrames.push_back(anim.GetFrame());
  }
  return vFrames;
}

TEST(FrameAnim, FrameSequencesByMode) {
  struct tCase {
    int iFrameCount;
    int iMode;
    std::vector<int> vFrames;
  };
  // Ping-pong shows each end frame once per turn (2, 3, 2), and the once modes repeat their final
  // frame after they have stopped.
  const std::vector<tCase> kCases = {
      {2, 5, {0, 1, 0, 1, 0}}, {4, 5, {0, 1, 2, 3, 2, 1, 0, 1, 2}},
      {3, 3, {0, 1, 2, 0, 1}}, {3, 4, {2, 1, 0, 2, 1}},
      {3, 1, {0, 1, 2, 2, 2}}, {3, 2, {2, 1, 0, 0, 0}},
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.iMode << ", " << c.iFrameCount << " frames");
    cFrameAnim anim;
    anim.Init(c.iFrameCount, 10.0f, c.iMode);
    EXPECT_EQ(FrameSequence(anim, static_cast<int>(c.vFrames.size()) - 1), c.vFrames);
  }
}

TEST(FrameAnim, OneLongUpdateMatchesManyShortOnes) {
  // 1/8 s frames keep the sums exact, so both ways must land on the same state.
  for (int iMode = 1; iMode <= 5; ++iMode) {
    // Twenty frames cover several rounds: with four frames a loop repeats after 4 and ping-pong
    // after 6.
    for (int iFrames = 1; iFrames <= 20; ++iFrames) {
      SCOPED_TRACE(testing::Message() << "mode " << iMode << ", " << iFrames << " frames");
      cFrameAnim longer, shorter;
      longer.Init(4, 8.0f, iMode);
      shorter.Init(4, 8.0f, iMode);
      // The count is that of the frames the time amounts to, even where a once mode stops before
      // using them all.
      EXPECT_EQ(longer.Update(0.125f * static_cast<float>(iFrames)), iFrames);
      for (int i = 0; i < iFrames; ++i) shorter.Update(0.125f);
      EXPECT_EQ(longer.GetFrame(), shorter.GetFrame());
      EXPECT_EQ(longer.GetMode(), shorter.GetMode());
      EXPECT_EQ(longer.GetStep(), shorter.GetStep());
    }
  }
}

TEST(FrameAnim, OnceAnimationEndsOnTheFifteenthFixedStep) {
  // 5 frames at 10 frames per second, stepped by 1/30 s: the mode falls to 0 on step 15, and only then.
  constexpr float kStep = 1.0f / 30.0f;
  cFrameAnim anim;
  anim.Init(5, 10.0f, cFrameAnim::kOnce);
  // Collects the steps on which the mode drops to 0. Five frames take 0.5 s, which is 15 steps of
  // 1/30 s; the rounding in the summed steps must not push the end to step 16.
  std::vector<int> vEndSteps;
  for (int iStep = 1; iStep <= 30; ++iStep) {
    const int iModeBefore = anim.GetMode();
    anim.Update(kStep);
    if (iModeBefore != 0 && anim.GetMode() == 0) vEndSteps.push_back(iStep);
  }
  EXPECT_EQ(vEndSteps, std::vector<int>{15});
  EXPECT_EQ(anim.GetFrame(), 4);
}

TEST(FrameAnim, HugeTimeKeepsTheFrameInRange) {
  for (int iMode = 1; iMode <= 5; ++iMode) {
    SCOPED_TRACE(iMode);
    cFrameAnim anim;
    anim.Init(7, 60.0f, iMode);
    // The number of frames in such a time exceeds what an int holds, so just its sign is checked.
    // What matters is that the frame stays a valid index and that no huge remainder is left in the
    // time.
    EXPECT_GT(anim.Update(std::numeric_limits<float>::max()), 0);
    EXPECT_GE(anim.GetFrame(), 0);
    EXPECT_LT(anim.GetFrame(), 7);
    EXPECT_EQ(anim.GetTime(), 0.0f);
    anim.Update(std::numeric_limits<float>::infinity());
    EXPECT_GE(anim.GetFrame(), 0);
    EXPECT_LT(anim.GetFrame(), 7);
  }
}

struct tResetCase {
  const char* pName;
  int iStartMode;  // the record runs in this mode for two frames and half a frame first
  bool bRestart;
  int iMode;
  int iFrame;
  int iStep;
  float fTime;
};

// With restart, a known mode goes to its first frame, 0 or 4 by direction, and clears the time.
// Without it, modes 1 and 2 just set the step and keep the 0.05 s, mode 5 changes nothing, and
// mode 0 clears the time but not the frame. A mode that isn't known is ignored even with restart.
const std::vector<tResetCase> kResetCases = {
    {"0 keeps the frame and clears the time", 3, false, 0, 2, 1, 0.0f},
    {"0 with restart rewinds", 3, true, 0, 0, 1, 0.0f},
    {"1 turns forward", 4, false, 1, 2, 1, 0.05f},
    {"1 with restart rewinds", 4, true, 1, 0, 1, 0.0f},
    {"3 with restart rewinds", 4, true, 3, 0, 1, 0.0f},
    {"2 turns backward", 3, false, 2, 2, -1, 0.05f},
    {"2 with restart starts on the last frame", 3, true, 2, 4, -1, 0.0f},
    {"4 with restart starts on the last frame", 3, true, 4, 4, -1, 0.0f},
    {"5 leaves everything", 4, false, 5, 2, -1, 0.05f},
    {"5 with restart rewinds forward", 4, true, 5, 0, 1, 0.0f},
    {"an unknown mode leaves everything", 4, true, 6, 2, -1, 0.05f},
};

TEST(FrameAnim, ResetTable) {
  for (const tResetCase& c : kResetCases) {
    SCOPED_TRACE(c.pName);
    cFrameAnim anim;
    anim.Init(5, 10.0f, c.iStartMode);
    // Forward from 0 or backward from 4, two frames at 0.1 s end on frame 2 with 0.05 s left, so
    // all cases begin alike except for the step of 1 or -1.
    anim.SetFrame(c.iStartMode == 4 ? 4 : 0);
    anim.Update(0.25f);
    ASSERT_EQ(anim.GetFrame(), 2);
    anim.Reset(c.bRestart, c.iMode);
    EXPECT_EQ(anim.GetMode(), c.iStartMode) << "Reset must not store the mode";
    EXPECT_EQ(anim.GetFrame(), c.iFrame);
    EXPECT_EQ(anim.GetStep(), c.iStep);
    EXPECT_NEAR(anim.GetTime(), c.fTime, 1e-6f);
  }
}

TEST(FrameAnim, BackwardRestartWithoutFramesStartsOnZero) {
  cFrameAnim anim;
  anim.Init(0, 10.0f, cFrameAnim::kLoopBackwards);
  // The last frame would be 0 - 1 = -1 here; the index must stay at 0 instead.
  EXPECT_EQ(anim.GetFrame(), 0);
}

TEST(FrameAnim, InitSetsUpTheRecord) {
  cFrameAnim anim;
  anim.Init(6, 12.0f, cFrameAnim::kOnceBackwards);
  EXPECT_EQ(anim.GetMode(), 2);
  EXPECT_EQ(anim.GetFrameCount(), 6);
  EXPECT_EQ(anim.GetFrameRate(), 12.0f);
  EXPECT_EQ(anim.GetFrameTime(), 1.0f / 12.0f);
  // Init includes a restart: a backward mode begins on the last of the six frames and steps by -1.
  EXPECT_EQ(anim.GetFrame(), 5);
  EXPECT_EQ(anim.GetStep(), -1);
  EXPECT_EQ(anim.GetTime(), 0.0f);
}

TEST(FrameAnim, SetFrameClampsToTheFrames) {
  struct tCase {
    int iFrameCount;
    int iFrame;
    int iShown;
  };
  // The highest frame is the count less one, so 7 of five frames becomes 4; with no frames at all
  // the result is 0.
  for (const tCase& c :
       std::vector<tCase>{{5, 7, 4}, {5, 4, 4}, {5, 2, 2}, {5, -3, 0}, {0, 3, 0}, {1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.iFrameCount << " frames, frame " << c.iFrame);
    cFrameAnim anim;
    anim.Init(c.iFrameCount, 10.0f, cFrameAnim::kLoop);
    anim.SetFrame(c.iFrame);
    EXPECT_EQ(anim.GetFrame(), c.iShown);
    EXPECT_EQ(anim.GetMode(), cFrameAnim::kLoop);
  }
}

TEST(FrameAnim, SetModeStoresAndPrepares) {
  cFrameAnim anim;
  anim.Init(5, 10.0f, cFrameAnim::kLoop);
  anim.Update(0.25f);
  // Without restart the animation turns round where it stands, on frame 2.
  anim.SetMode(cFrameAnim::kLoopBackwards, false);
  EXPECT_EQ(anim.GetMode(), 4);
  EXPECT_EQ(anim.GetFrame(), 2);
  EXPECT_EQ(anim.GetStep(), -1);
  anim.SetMode(9, true);  // stored, not prepared
  EXPECT_EQ(anim.GetMode(), 9);
  EXPECT_EQ(anim.GetFrame(), 2);
}

TEST(FrameAnim, PingPongSwitchedInOnAnEndStaysInTheFrames) {
  // A loop left on its last frame steps forward; switched to ping-pong without restart it must turn.
  cFrameAnim anim;
  anim.Init(4, 10.0f, cFrameAnim::kLoop);
  anim.SetFrame(3);
  anim.SetMode(cFrameAnim::kPingPong, false);
  // On frame 3 the next frame forward would be 4, outside the four frames, so the step has to turn
  // before the frame moves.
  EXPECT_EQ(FrameSequence(anim, 5), (std::vector<int>{3, 2, 1, 0, 1, 2}));

  // A finished once-backwards animation rests on frame 0 stepping backward.
  anim.Init(4, 10.0f, cFrameAnim::kOnceBackwards);
  // One second is ten frames, well past the three needed to reach frame 0, so the animation has
  // stopped by itself.
  anim.Update(1.0f);
  ASSERT_EQ(anim.GetMode(), 0);
  anim.SetMode(cFrameAnim::kPingPong, false);
  EXPECT_EQ(FrameSequence(anim, 4), (std::vector<int>{0, 1, 2, 3, 2}));

  // Many frames in one call from such a start land where one-frame steps do.
  for (int iFrames = 1; iFrames <= 13; ++iFrames) {
    cFrameAnim longer;
    longer.Init(4, 8.0f, cFrameAnim::kLoop);
    longer.SetFrame(3);
    longer.SetMode(cFrameAnim::kPingPong, false);
    // Copied after the mode switch, so both records set out from the same frame, step and time.
    cFrameAnim shorter = longer;
    longer.Update(0.125f * static_cast<float>(iFrames));
    for (int i = 0; i < iFrames; ++i) shorter.Update(0.125f);
    EXPECT_EQ(longer.GetFrame(), shorter.GetFrame()) << iFrames << " frames";
    // The step is compared as well, since two records on the same frame may still be heading in
    // opposite directions.
    EXPECT_EQ(longer.GetStep(), shorter.GetStep()) << iFrames << " frames";
  }
}

TEST(FrameAnim, CyclicModes) {
  // Indexed by mode: the two loops and ping-pong repeat, while stopped, both once modes and the
  // unknown mode 6 don't.
  const bool kCyclic[] = {false, false, false, true, true, true, false};
  for (int iMode = 0; iMode <= 6; ++iMode) {
    cFrameAnim anim;
    anim.Init(3, 10.0f, iMode);
    EXPECT_EQ(anim.IsCyclic(), kCyclic[iMode]) << "mode " << iMode;
  }
}

}  // namespace
