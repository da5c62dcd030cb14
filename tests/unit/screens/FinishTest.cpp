// The results screen of a won level on the bundled layout: the counters in their stages, the
// stars landing in turn, Enter settling the screen and then saving and leaving, and the credits
// after the last level.
#include <gtest/gtest.h>

#include "game/objects/ObjectTypes.h"
#include "game/screens/level/FinishWF.h"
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
