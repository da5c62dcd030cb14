/*
 * Checks the moving parts of the menu's background without a window: the follower of the pointer,
 * the parallax shift of the layers, the timing of the lightning, and the scene that holds the
 * lightning, leaves and rays. The follower, parallax and lightning are fed with explicit positions
 * and steps. The lightning draws its times and counts from a seed passed by reference, so a fixed
 * start seed gives the same run each time. The widget tests then check that the lightning reaches
 * the scene's object and that emitters come and go with level loads and focus.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/scene/Object.h"
#include "game/scene/RandomSeed.h"
#include "game/screens/MenuLightning.h"
#include "game/screens/MenuParallax.h"
#include "game/screens/MenuWidget.h"

namespace {

// Half of this size, 683 by 384, is the greatest distance from the middle that the parallax
// expectations below use.
constexpr float kWidth = 1366.0f;
constexpr float kHeight = 768.0f;

TEST(MenuFollower, ANearPointerIsReachedInOneStep) {
  cPointerFollower follower({100.0f, 100.0f});
  // The offsets of 6 and 8 give a distance of 10, which is covered whole and also becomes the
  // speed.
  follower.Step({106.0f, 108.0f});  // 10 units away
  EXPECT_FLOAT_EQ(follower.GetPosition().x, 106.0f);
  EXPECT_FLOAT_EQ(follower.GetPosition().y, 108.0f);
  EXPECT_FLOAT_EQ(follower.GetSpeed(), 10.0f);
}

TEST(MenuFollower, AFarPointerIsApproachedFasterEachStepUpToTheTopSpeed) {
  cPointerFollower follower({0.0f, 0.0f});
  std::vector<float> vSteps;
  float fLast = 0.0f;
  for (int i = 0; i < 22; ++i) {
    follower.Step({1000.0f, 0.0f});
    vSteps.push_back(follower.GetPosition().x - fLast);
    fLast = follower.GetPosition().x;
  }
  // The first 18 steps cover 1 + 2 + ... + 18 = 171 units, so the pointer at 1000 is still far off
  // and only the top speed limits the steps after that.
  for (int i = 0; i < 18; ++i) EXPECT_NEAR(vSteps[i], i + 1.0f, 1e-3f) << i;
  for (int i = 18; i < 22; ++i) EXPECT_NEAR(vSteps[i], kFollowerTopSpeed, 1e-3f) << i;
}

TEST(MenuFollower, ThePointerWhereTheFollowerIsLeavesItsSpeed) {
  cPointerFollower follower({0.0f, 0.0f});
  follower.Step({100.0f, 0.0f});
  // The distance is now 0 and gives no direction to move in. The speed must stay at the 1 reached
  // by the first step instead of dropping to the distance.
  follower.Step(follower.GetPosition());
  EXPECT_FLOAT_EQ(follower.GetSpeed(), 1.0f);
}

TEST(MenuParallax, TheLeftEdgeShiftsEachLayerByItsFactor) {
  // At the left edge and half height the distance is 683 across and 0 down, so layer 6 shifts by
  // 683 * 3 / 1400, about 1.46, and not at all vertically.
  const tLayerOffsets offsets = ParallaxOffsets({0.0f, kHeight / 2.0f}, kWidth, kHeight);
  EXPECT_FLOAT_EQ(offsets[6].x, 683.0f * (3.0f / 1400.0f));
  EXPECT_FLOAT_EQ(offsets[1].x, 683.0f * (1.0f / 2800.0f));
  EXPECT_FLOAT_EQ(offsets[6].y, 0.0f);
  // These layers stay fixed wherever the follower is.
  for (int iLayer : {0, 7, 8, 9}) {
    EXPECT_EQ(offsets[iLayer].x, 0.0f) << iLayer;
    EXPECT_EQ(offsets[iLayer].y, 0.0f) << iLayer;
  }
}

TEST(MenuParallax, DistancesAreClampedAndLayersThreeAndFourMoveTogether) {
  for (const vec2 follower : {vec2{-5000.0f, 9000.0f}, vec2{300.0f, 100.0f}, vec2{2000.0f, -40.0f}}) {
    const tLayerOffsets offsets = ParallaxOffsets(follower, kWidth, kHeight);
    EXPECT_EQ(offsets[3].x, offsets[4].x);
    EXPECT_EQ(offsets[3].y, offsets[4].y);
    EXPECT_LE(std::abs(offsets[5].x), 683.0f * (5.0f / 2800.0f) + 1e-4f);
    EXPECT_LE(std::abs(offsets[5].y), 384.0f * (5.0f / 1400.0f) + 1e-4f);
  }
  // The distance is the middle minus the follower: 683 + 5000 = 5683 is cut to 683, and 384 - 9000
  // = -8616 to -384, hence the opposite signs.
  const tLayerOffsets far = ParallaxOffsets({-5000.0f, 9000.0f}, kWidth, kHeight);
  EXPECT_FLOAT_EQ(far[2].x, 683.0f / 1400.0f);
  EXPECT_FLOAT_EQ(far[2].y, -384.0f / 700.0f);
}

// Steps until the burst starts; the step count.
int StepsToBurst(cMenuLightning& lightning, uint32_t& uSeed) {
  for (int i = 1; i < 1000; ++i)
    if (lightning.Step(uSeed)) return i;
  // The value -1 fails the callers' checks on the step count, so a burst that never comes cannot
  // pass for a late one.
  return -1;
}

// A seed whose next draw leaves that remainder by 201.
uint32_t SeedForFlashRemainder(int iRemainder) {
  for (uint32_t uSeed = 1;; ++uSeed) {
    // The draw advances the seed it is given, so it works on a copy and the seed returned still
    // has that draw ahead of it.
    uint32_t uTry = uSeed;
    if (DrawRandom15(uTry) % 201 == iRemainder) return uSeed;
  }
}

TEST(MenuLightning, TheFirstBurstComesFiveSecondsAfterTheStart) {
  cMenuLightning lightning;
  uint32_t uSeed = 7;
  // Five seconds of single-precision steps: the count-down ends one step late.
  EXPECT_EQ(StepsToBurst(lightning, uSeed), 151);
  // The wait for the following burst is already drawn in the step that starts this one.
  EXPECT_GE(lightning.GetNextBurst(), 10.0f);
  EXPECT_LT(lightning.GetNextBurst(), 15.0f);
}

TEST(MenuLightning, TheFlashCountIsFiveOnlyForTheTopRemainder) {
  // The count is 3 + remainder / 100 in whole numbers: 99 gives 3, 199 gives 4, and only 200
  // reaches 5.
  const std::pair<int, int> cases[] = {{0, 3}, {99, 3}, {100, 4}, {199, 4}, {200, 5}};
  for (const auto& [iRemainder, iFlashes] : cases) {
    cMenuLightning lightning;
    uint32_t uSeed = 0;
    while (lightning.GetNextBurst() > qel::kFixedStep) lightning.Step(uSeed);
    // The loop stops one step short of the burst. The seed is swapped in just then, so the burst's
    // first draw, the flash count, gets the chosen remainder.
    uSeed = SeedForFlashRemainder(iRemainder);
    ASSERT_TRUE(lightning.Step(uSeed));
    // The first flash began in the same step.
    EXPECT_EQ(lightning.GetFlashesLeft(), iFlashes - 1) << iRemainder;
  }
}

TEST(MenuLightning, FlashesStartInTheBurstsStepLastBrieflyAndFollowApart) {
  cMenuLightning lightning;
  uint32_t uSeed = 12345;
  StepsToBurst(lightning, uSeed);
  EXPECT_TRUE(lightning.IsFlashing());
  // One step of the flash is already over.
  EXPECT_GE(lightning.GetFlash(), 0.12f - qel::kFixedStep - 1e-5f);
  EXPECT_LT(lightning.GetFlash(), 0.17f - qel::kFixedStep + 1e-5f);
  // Unlike the flash itself, this wait has not yet lost a step, so the full range from 0.2 to 0.25
  // s applies.
  EXPECT_GE(lightning.GetNextFlash(), 0.2f);
  EXPECT_LT(lightning.GetNextFlash(), 0.25f);
  int iDark = 0;
  while (lightning.IsFlashing()) lightning.Step(uSeed);
  // The flash has just ended, so this counts the dark steps up to the next one; the limit ends the
  // loop if none comes.
  while (!lightning.IsFlashing() && iDark < 100) {
    lightning.Step(uSeed);
    ++iDark;
  }
  EXPECT_GE(iDark, 1);
  EXPECT_LE(iDark, 8);  // the next flash within 0.25 s of the last one's start
}

TEST(MenuLightning, ABurstEndsDarkUntilTheNext) {
  cMenuLightning lightning;
  uint32_t uSeed = 99;
  StepsToBurst(lightning, uSeed);
  // Even five flashes at most 0.25 s apart fit into 1.25 s.
  for (int i = 0; i < 60; ++i) lightning.Step(uSeed);  // two seconds: every flash is over
  EXPECT_EQ(lightning.GetFlashesLeft(), 0);
  EXPECT_FALSE(lightning.IsFlashing());
  // The next burst is at least 10 s, or about 300 steps, after the first; with 60 gone, some 240
  // remain.
  EXPECT_GT(StepsToBurst(lightning, uSeed), 200);
}

// The scene on its own, without an engine core or an application object: no level buffer to load.
class MenuWidgetTest : public ::testing::Test {
 protected:
  cObject* AddNamed(const std::string& sName) {
    cObject* pObject = m_Menu.CreateObject(kPlainObjectType, 0);
    pObject->SetName(sName);
    return pObject;
  }

  static constexpr int kPlainObjectType = 1;
  cMenuWidget m_Menu;
};

TEST_F(MenuWidgetTest, TheLightningObjectIsSeenOnlyDuringAFlash) {
  // The object is in the scene before the level is initialised and focused, and the test keeps the
  // pointer to watch its colour.
  cObject* pLightning = AddNamed("lighting");
  m_Menu.InitLevel("menu");
  m_Menu.OnFocus(nullptr);
  // Only the top byte is compared, since that alone makes the object invisible.
  EXPECT_EQ(pLightning->GetColor() >> 24, 0u);
  bool bSeen = false;
  // The first burst comes at step 151, so 160 steps reach it; until then each step checks that
  // colour and lightning agree.
  for (int i = 0; i < 160 && !bSeen; ++i) {
    m_Menu.UpdateObjects();
    bSeen = pLightning->GetColor() == 0xFFFFFFFFu;
    EXPECT_EQ(bSeen, m_Menu.GetLightning().IsFlashing()) << i;
  }
  EXPECT_TRUE(bSeen);
}

TEST_F(MenuWidgetTest, EachLevelLoadAddsTheLeavesAndRaysAnewAndLeavingClearsThem) {
  m_Menu.InitLevel("menu");
  // A second load without leaving in between must replace the emitters: adding to them would give
  // 2 instead of 1.
  m_Menu.InitLevel("menu");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m_Menu.GetLeaves(i).GetEmitterCount(), 1) << i;
  EXPECT_EQ(m_Menu.GetRays().GetEmitterCount(), 1);
  m_Menu.OnFocus(nullptr);
  m_Menu.OnLostFocus();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m_Menu.GetLeaves(i).GetEmitterCount(), 0) << i;
  EXPECT_EQ(m_Menu.GetRays().GetEmitterCount(), 0);
}

TEST_F(MenuWidgetTest, TheBackLayerIsBlendedAndTheOthersAsInEveryScene) {
  EXPECT_EQ(m_Menu.GetLayerBlending(0), kLayerBlendAlpha);
  for (int i = 1; i < kSceneLayerCount; ++i) EXPECT_EQ(m_Menu.GetLayerBlending(i), kLayerBlendAlpha) << i;
}

}  // namespace
