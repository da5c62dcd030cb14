#include <gtest/gtest.h>

#include "engine/platform/Game.h"
#include "engine/platform/Widget.h"
#include "engine/render/Device.h"
#include "game/scene/frontend/SplashWidget.h"
#include "tests/unit/scene/frontend/StartupSceneFixture.h"

namespace startuptest {
namespace {

constexpr float kOneFadeStep = 1.0f / 15.0f;  // alpha a fixed step of 1/30 s moves at 2.0 per second

class SplashWidgetTest : public cStartupSceneTest {
 protected:
  // A splash scene with steps of these times, made through conf/splash.lua.
  cSplashWidget* MakeSplash(const std::string& sSteps) {
    Data("conf/splash.lua",
         "function FillSplash(s)\n  for _, t in ipairs({" + sSteps + "}) do addSplashNode(s, t) end\nend\n");
    return new cSplashWidget(&m_Garden);  // owned by the engine core
  }
  static void Ticks(cSplashWidget* pSplash, int iCount) {
    for (int i = 0; i < iCount; ++i) pSplash->Tick();
  }
};

struct tFadeCase {
  int m_iTicks;      // fixed steps since the scene was made
  float m_fAlpha;    // the pictures' alpha then
  int m_iNodeIndex;  // the step shown then
};

class SplashFadeTest : public SplashWidgetTest, public ::testing::WithParamInterface<tFadeCase> {};

// A step of 3 s: in over its first 0.5 s (15 steps), full until 0.5 s before its end (step 75),
// out over its last 15 steps; the next step starts from alpha 0.
TEST_P(SplashFadeTest, AThreeSecondStepFadesInAndOutOverHalfASecond) {
  cSplashWidget* pSplash = MakeSplash("3, 3");
  Ticks(pSplash, GetParam().m_iTicks);
  EXPECT_NEAR(pSplash->GetAlpha(), GetParam().m_fAlpha, 1e-4f);
  EXPECT_EQ(pSplash->GetNodeIndex(), GetParam().m_iNodeIndex);
}

INSTANTIATE_TEST_SUITE_P(Steps, SplashFadeTest,
                         ::testing::Values(tFadeCase{0, 0.0f, 0}, tFadeCase{1, kOneFadeStep, 0},
                                           tFadeCase{7, 7 * kOneFadeStep, 0}, tFadeCase{15, 1.0f, 0},
                                           tFadeCase{40, 1.0f, 0}, tFadeCase{75, 1.0f, 0},
                                           tFadeCase{76, 1.0f - kOneFadeStep, 0},
                                           tFadeCase{80, 1.0f - 5 * kOneFadeStep, 0},
                                           tFadeCase{89, kOneFadeStep, 0}, tFadeCase{90, 0.0f, 1},
                                           tFadeCase{92, 2 * kOneFadeStep, 1}, tFadeCase{105, 1.0f, 1}));

// Ninety steps of 1/30 s make 3 s exactly, although the countdown adds up rounding errors.
TEST_F(SplashWidgetTest, TheStepChangesWhenItsTimeRunsOutAndStartsDark) {
  cSplashWidget* pSplash = MakeSplash("3, 3");
  Ticks(pSplash, 89);
  EXPECT_EQ(pSplash->GetNodeIndex(), 0);
  EXPECT_NEAR(pSplash->GetAlpha(), kOneFadeStep, 1e-4f);
  Ticks(pSplash, 1);
  EXPECT_EQ(pSplash->GetNodeIndex(), 1);
  EXPECT_FLOAT_EQ(pSplash->GetAlpha(), 0.0f);
}

TEST_F(SplashWidgetTest, TwoStepsEndTheSplashExactlyOnce) {
  cSplashWidget* pSplash = MakeSplash("1, 1");
  Ticks(pSplash, 60);
  EXPECT_EQ(m_Garden.m_iEndSplash, 0);
  Ticks(pSplash, 3);  // the second step's time runs out; the tick after that ends the splash
  EXPECT_EQ(m_Garden.m_iEndSplash, 1);
  EXPECT_EQ(pSplash->GetNodeCount(), 0);
  Ticks(pSplash, 100);  // the scene may still be ticked: the application hears it once
  EXPECT_EQ(m_Garden.m_iEndSplash, 1);
}

TEST_F(SplashWidgetTest, AClickOneSecondInShowsTheNextStepAtFullAlpha) {
  cSplashWidget* pSplash = MakeSplash("3, 3");
  Ticks(pSplash, 30);
  EXPECT_EQ(pSplash->OnEvent(qel::kWidgetMouseDown, 0), 0);  // never taken
  Ticks(pSplash, 1);
  EXPECT_EQ(pSplash->GetNodeIndex(), 1);
  EXPECT_FLOAT_EQ(pSplash->GetAlpha(), 1.0f);
  Ticks(pSplash, 5);
  EXPECT_FLOAT_EQ(pSplash->GetAlpha(), 1.0f);
}

TEST_F(SplashWidgetTest, AKeySkipsAStepButOtherInputDoesNot) {
  cSplashWidget* pSplash = MakeSplash("3, 3");
  pSplash->OnEvent(qel::kWidgetMouseMove, 0);
  pSplash->OnEvent(qel::kWidgetMouseUp, 0);
  Ticks(pSplash, 1);
  EXPECT_EQ(pSplash->GetNodeIndex(), 0);
  pSplash->OnEvent(qel::kWidgetKeyDown, 27);
  Ticks(pSplash, 1);
  EXPECT_EQ(pSplash->GetNodeIndex(), 1);
}

TEST_F(SplashWidgetTest, NoSplashFileEndsTheSplashAtTheFirstTick) {
  auto* pSplash = new cSplashWidget(&m_Garden);
  EXPECT_EQ(pSplash->GetNodeCount(), 0);
  pSplash->Tick();
  EXPECT_EQ(m_Garden.m_iEndSplash, 1);
}

TEST_F(SplashWidgetTest, AFileWithoutFillSplashNeverRunsAnEarlierOne) {
  MakeSplash("2");
  Data("conf/splash.lua", "-- no steps this time\n");
  auto* pSecond = new cSplashWidget(&m_Garden);
  EXPECT_EQ(pSecond->GetNodeCount(), 0);
  EXPECT_EQ(Warnings(), "");
}

TEST_F(SplashWidgetTest, AnErrorInFillSplashIsLoggedWithTheFileAndKeepsTheStepsMadeBefore) {
  Data("conf/splash.lua", "function FillSplash(s) addSplashNode(s, 2) error('broken') end\n");
  auto* pSplash = new cSplashWidget(&m_Garden);
  EXPECT_EQ(pSplash->GetNodeCount(), 1);
  ASSERT_EQ(CountWarnings(), 1);
  EXPECT_NE(Log().m_vLines.back().m_sText.find("FillSplash of " + qel::g_sStaticPath + "/conf/splash.lua"),
            std::string::npos);
  EXPECT_NE(Log().m_vLines.back().m_sText.find("broken"), std::string::npos);
}

TEST_F(SplashWidgetTest, ScriptsSetTheBackColourAndPlacePictures) {
  qel::cTexture::CreateFromFile("logo", qel::cPath("/nowhere/logo.png"));
  Data("conf/splash.lua",
       "function FillSplash(s)\n"
       "  setSplashBackColor(s, 1, 0.5, 0)\n"
       "  local n = addSplashNode(s, 2)\n"
       "  addSplashNodeImage(n, 'logo', 10, 20, 300, 200)\n"
       "  addSplashNodeImage(n, 'missing', 0, 0, 5, 5)\n"
       "end\n");
  auto* pSplash = new cSplashWidget(&m_Garden);
  EXPECT_EQ(m_Garden.GetBackColour(), 0xFFFF7F00u);
  ASSERT_EQ(pSplash->GetNodeCount(), 1);
  const SplashNode& node = *pSplash->GetNode(0);
  EXPECT_FLOAT_EQ(node.m_fTime, 2.0f);
  ASSERT_EQ(node.m_vPictures.size(), 2u);
  EXPECT_EQ(node.m_vPictures[0], qel::FindTexture("logo"));
  EXPECT_EQ(node.m_vPictures[0]->GetAddressMode(), qel::kAddressClamp);
  EXPECT_EQ(node.m_vPictures[1], nullptr);
  EXPECT_EQ(node.m_vRects[0], (qel::tFloatRect{10.0f, 20.0f, 300.0f, 200.0f}));
}

}  // namespace
}  // namespace startuptest
