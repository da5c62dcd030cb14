// The results screen of a won level on the bundled layout: the counters in their stages, the
// stars landing in turn, Enter settling the screen and then saving and leaving, and the credits
// after the last level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Render.h"
#include "engine/resources/DataManager.h"
#include "engine/render/recording/RecordingDevice.h"
#include "tests/support/RecordingScreen.h"

#include "game/objects/ObjectTypes.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/screens/level/FinishWF.h"
#include "game/shell/Middle.h"
#include "game/shell/GameMode.h"
#include "game/shell/Player.h"
#include "game/shell/ProfileValue.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kLoadFrames = 300;

class Finish : public GameScreensFixture {
 protected:
  Finish() {
    m_Garden.SwitchWidget("level", "menu");
    for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
    g_pLevel->SetNoAutoFinish(true);
    g_pLevel->AddTask(kTypeItem, "food", 1000, "TaskFood", 0);
  }
  void ShowResults() {
    m_Garden.ShowWindow("finish", 2);
    Step();
  }
  tFinishState& State() const { return cFinishWF::GetState(); }
  void Enter() {
    m_pGame->OnKeyDown(13);
    Step(2);
  }
};

TEST_F(Finish, WithoutBuildingsTheBuildingsStageEndsOnItsFirstStep) {
  g_pLevel->AddResources(cResources{4});
  ShowResults();
  ASSERT_EQ(g_pLevel->GetBuildCount(), 0);
  int iSteps = 0;
  while (State().m_iStage < 2 && iSteps < 200) {
    Step();
    ++iSteps;
  }
  ASSERT_EQ(State().m_iStage, 2);
  Step();
  EXPECT_EQ(State().m_iStage, 3);
  EXPECT_EQ(Text("finish", "vals"), "00:00\n4\n0");
}

TEST_F(Finish, TheStarsLandInTurnAndTheLastFliesOut) {
  ShowResults();
  const int iStars = g_pLevel->GetStars();
  ASSERT_EQ(iStars, 3);  // a level without a time limit keeps all three
  EXPECT_TRUE(State().m_bStarFlight);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsVisible("finish", qel::Format("star%i", i)));
  Step(62);  // the first flight takes 2 s
  EXPECT_TRUE(IsVisible("finish", "star0"));
  EXPECT_FALSE(IsVisible("finish", "star1"));
  Step(31);
  EXPECT_TRUE(IsVisible("finish", "star1"));
  Step(31);
  EXPECT_TRUE(IsVisible("finish", "star2"));
  EXPECT_FALSE(State().m_bStarFlight);
  EXPECT_FALSE(g_pLevel->GetStarFlight().IsOver());  // the exit flight beyond the top-right corner
}

TEST_F(Finish, TheFirstEnterSettlesTheSecondSavesAndGoesToTheMap) {
  g_pLevel->AddResources(cResources{20});
  ShowResults();
  Enter();
  EXPECT_EQ(State().m_Score.GetCurrent(), State().m_Score.GetTarget());
  EXPECT_FALSE(State().m_bStarFlight);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsVisible("finish", qel::Format("star%i", i)));
  EXPECT_TRUE(IsFocused("level"));
  Enter();
  EXPECT_TRUE(IsFocused("map"));
  EXPECT_EQ(GetProfileValue("score").AsInt(), State().m_Score.GetTarget());  // the running total
}

// The running total and the level's record that the results leave with are in the profile's file:
// the main menu that comes next keeps them, and so does loading the mode's file again.
TEST_F(Finish, LeavingSavesTheProfileSoThatNoReloadLosesTheResults) {
  g_pLevel->AddResources(cResources{20});
  ShowResults();
  Enter();
  Enter();
  ASSERT_TRUE(IsFocused("map"));
  const int iTotal = GetProfileValue("score").AsInt();
  ASSERT_GT(iTotal, 0);
  m_Garden.SwitchWidget("menu", "map");
  Step(kSettleFrames);
  EXPECT_EQ(GetProfileValue("score").AsInt(), iTotal);
  cPlayer* pPlayer = m_Garden.GetProfiles().GetActivePlayer();
  ASSERT_NE(pPlayer, nullptr);
  const int iMode = pPlayer->GetGameMode();
  ASSERT_EQ(pPlayer->Load((iMode + 1) % kGameModeCount), qel::kReadCannotOpen);  // a mode not played yet
  ASSERT_EQ(pPlayer->Load(iMode), qel::kReadDone);
  EXPECT_EQ(GetProfileValue("score").AsInt(), iTotal);
}

// The views the results window is drawn under, on a recording device, while a star lands and once
// the bump is over: smaller than full size about the screen's centre, then plain again.
TEST_F(Finish, ALandingStarBumpsTheWindowSmallerAndBackToFullSize) {
  const std::shared_ptr<qel::tDeviceCallLog> pCalls = qel::test::StartRecordingScreen();
  ASSERT_NE(pCalls, nullptr);
  const qel::Matrix4 plainView = qel::test::PlainScreenView();
  const auto drawnScale = [&] {
    const size_t uMark = pCalls->size();
    GUI().Draw(m_pGame.get());
    std::vector<float> vScales;
    for (size_t u = uMark; u < pCalls->size(); ++u) {
      const qel::tDeviceCall& call = (*pCalls)[u];
      if (call.m_eKind == qel::kCallSetTransform && call.m_aArgs[0] == qel::kTransformView && call.m_mMatrix != plainView)
        vScales.push_back(call.m_mMatrix.At(0, 0));
    }
    EXPECT_EQ(qel::g_pRender->GetTransform(qel::kTransformView), plainView);
    return vScales.empty() ? 1.0f : *std::min_element(vScales.begin(), vScales.end());
  };

  ShowResults();
  Step(60);
  ASSERT_FALSE(IsVisible("finish", "star0"));
  EXPECT_EQ(drawnScale(), 1.0f);
  while (!IsVisible("finish", "star0")) Step();
  const float fLanding = drawnScale();
  EXPECT_LT(fLanding, 1.0f);
  EXPECT_GE(fLanding, 0.95f);
  Step(3);  // the bump falls fast to 1: the window at its smallest
  EXPECT_NEAR(drawnScale(), 0.95f, 0.002f);
  Step(18);  // and slowly on to 0 over half a second
  EXPECT_EQ(State().m_fBump, 0.0f);
  EXPECT_EQ(drawnScale(), 1.0f);

  qel::g_pRender->ReleaseDevice();
  m_pGame.reset();
  qel::DestroyDeviceSystem();
}

// Each counted figure gets one burst of sparkles from the bundled preset, which dies out.
TEST_F(Finish, TheSparksOfTheCountedFiguresDieOut) {
  g_pLevel->AddResources(cResources{20});
  ShowResults();
  Enter();
  cScreenEffects& effects = *g_pMiddle->GetScreenEffects();
  EXPECT_GT(effects.GetStars().CountAlive(), 0);
  Step(90);
  EXPECT_EQ(effects.GetStars().CountAlive(), 0);
}

// The flights are drawn last, after the screen effects turn blending off: the star's soft edges
// and the clear corners of its picture must still blend over the screen.
TEST_F(Finish, TheFlyingStarIsDrawnBlended) {
  const std::shared_ptr<qel::tDeviceCallLog> pCalls = qel::test::StartRecordingScreen();
  ASSERT_NE(pCalls, nullptr);
  ShowResults();
  Step(10);
  ASSERT_TRUE(State().m_bStarFlight);
  const size_t uMark = pCalls->size();
  m_pGame->Draw();
  bool bBlending = false;
  bool bLastDrawBlended = false;
  for (size_t u = uMark; u < pCalls->size(); ++u) {
    const qel::tDeviceCall& call = (*pCalls)[u];
    if (call.m_eKind == qel::kCallSetRenderState && call.m_aArgs[0] == qel::kRsAlphaBlendEnable)
      bBlending = call.m_aArgs[1] != 0;
    if (call.m_eKind == qel::kCallDrawTriangleList) bLastDrawBlended = bBlending;
  }
  EXPECT_TRUE(bLastDrawBlended);
  qel::g_pRender->ReleaseDevice();
  m_pGame.reset();
  qel::DestroyDeviceSystem();
}

TEST_F(Finish, AfterTheLastLevelCloseShowsTheCredits) {
  m_Garden.SetCreditsPending(true);
  ShowResults();
  Enter();
  Enter();
  Step(20);
  EXPECT_TRUE(GUI().IsWindowShown("credits"));
  EXPECT_TRUE(IsFocused("level"));
}

}  // namespace
