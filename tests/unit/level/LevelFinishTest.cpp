// The end of a level: its record in the profile, the win's celebration and results window, the
// loss with its window at once, and the level's measures behind the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/gui/Locale.h"
#include "game/shell/ProfileValue.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

// A level ends here through FinishLevel or GameOver, followed by a step that carries the result
// out. The tests then read the record from the profile, the opened windows from the list in
// m_Garden, and the loss state from the level. A win opens the "finish" window only after its
// celebration, while a loss opens "game_over" in that first step. Whichever end comes first holds,
// until the input flags are cleared for another play.
class LevelFinishTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  // The locale table is shared beyond one test, so a text set by one must not remain for the next.
  ~LevelFinishTest() override { ResetLocaleTable(); }
  // Searches every window opened so far, so a window stays "shown" here even after a later one has
  // opened.
  bool Shown(const std::string& sWindow) const {
    const auto& vShown = m_Garden.m_vShown;
    return std::find(vShown.begin(), vShown.end(), sWindow) != vShown.end();
  }
  void Finish() {
    m_pLevel->FinishLevel();
    m_pLevel->Tick();
  }
  // Steps until the results window opens, at most the seconds given.
  int StepsToResults(float fSeconds) {
    // Counts from 1, so the result is the number of steps taken, and -1 means that the limit
    // passed. If the window had opened earlier, the first step would already return 1.
    for (int i = 1; i <= static_cast<int>(fSeconds * 30.0f); ++i) {
      m_pLevel->Tick();
      if (Shown("finish")) return i;
    }
    return -1;
  }
};

TEST_F(LevelFinishTest, TheFirstWinIsAFirstTimeAndTheSecondIsNot) {
  Finish();
  EXPECT_FALSE(GetProfileValue("finish", "game_over").AsBool());
  EXPECT_TRUE(GetProfileValue("finish", "first_time").AsBool());
  EXPECT_EQ(GetProfileValue("levels", "", "passes").AsUInt(), 1u);
  EXPECT_EQ(GetProfileValue("levels", "", "stars").AsInt(), 3);
  // Five seconds of celebration, then the results.
  EXPECT_EQ(StepsToResults(6.0f), 150);
  EXPECT_FALSE(Shown("game_over"));
  // The level is played again.
  m_pLevel->SetInputFlags(0);
  Finish();
  EXPECT_FALSE(GetProfileValue("finish", "first_time").AsBool());
  EXPECT_EQ(GetProfileValue("levels", "", "passes").AsUInt(), 2u);
}

TEST_F(LevelFinishTest, ALeftClickDuringTheCelebrationBringsTheResultsAtOnce) {
  Finish();
  m_pLevel->Tick();
  m_pLevel->OnPlayEvent(kWidgetMouseDown, 0);
  // The click cuts the wait from 150 steps to three.
  EXPECT_EQ(StepsToResults(1.0f), 3);
}

TEST_F(LevelFinishTest, ALossShowsItsWindowAtOnceAndRunsNoCelebration) {
  SetLocaleString("GameOver_PeopleFreezed", "They froze");
  m_pLevel->GameOver("GameOver_PeopleFreezed");
  m_pLevel->Tick();
  EXPECT_TRUE(Shown("game_over"));
  EXPECT_TRUE(GetProfileValue("finish", "game_over").AsBool());
  EXPECT_FALSE(GetProfileValue("finish", "first_time").AsBool());
  // A lost level is counted among the passes too.
  EXPECT_EQ(GetProfileValue("levels", "", "passes").AsUInt(), 1u);
  EXPECT_EQ(m_Garden.m_vAchievements, std::vector<std::string>{"achieve_023"});
  EXPECT_EQ(m_pLevel->GetGameOverText(), "They froze");
  // Six seconds are longer than the celebration of a win, so a results window wrongly started by
  // the loss would have opened by then.
  EXPECT_EQ(StepsToResults(6.0f), -1);
}

TEST_F(LevelFinishTest, ALevelAlreadyWonIsNotLostByALateGameOver) {
  Finish();
  m_pLevel->GameOver("GameOver_TimerCure");
  m_pLevel->Tick();
  EXPECT_FALSE(m_pLevel->IsLost());
  EXPECT_EQ(m_pLevel->GetGameOverText(), "");
  EXPECT_FALSE(GetProfileValue("finish", "game_over").AsBool());
  EXPECT_EQ(GetProfileValue("levels", "", "passes").AsUInt(), 1u);
  // The late loss must not stop the celebration either: the results still open.
  EXPECT_EQ(StepsToResults(6.0f) > 0, true);
  EXPECT_FALSE(Shown("game_over"));
}

TEST_F(LevelFinishTest, AReasonWithoutATextIsStillALoss) {
  m_pLevel->GameOver("GameOver_NoSuchText");
  m_pLevel->Tick();
  EXPECT_TRUE(m_pLevel->IsLost());
  // The loss is known by its reason key, so a key with no text in the locale table still ends the
  // level.
  EXPECT_EQ(m_pLevel->GetLostReason(), "GameOver_NoSuchText");
  EXPECT_TRUE(Shown("game_over"));
  EXPECT_TRUE(GetProfileValue("finish", "game_over").AsBool());
  // A loss writes no time into the record, although it does count as a pass.
  EXPECT_TRUE(GetProfileValue("levels", "", "last_time").IsEmpty());
}

TEST_F(LevelFinishTest, AFinishedLevelIgnoresFurtherFinishesAndStopsItsClock) {
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  // A paid order starts the clock, so that a clock standing still later is due to the finish and
  // not to waiting for a first order.
  m_pLevel->AddWorkOrder(pTarget, 1, kTypeWorker);
  Finish();
  const float fTime = m_pLevel->GetTime();
  Finish();
  for (int i = 0; i < 30; ++i) m_pLevel->Tick();
  EXPECT_EQ(GetProfileValue("levels", "", "passes").AsUInt(), 1u);
  EXPECT_FLOAT_EQ(m_pLevel->GetTime(), fTime);
}

TEST_F(LevelFinishTest, TheScoreCountsTimeStarsPeopleBuildingsAndIncome) {
  m_pLevel->InitLevel("");  // the default time limit: three stars for 300 s
  for (int i = 0; i < 4; ++i) AddUnit(kTypePerson, i, kUnitInBase);
  // The people must be on the level before Start, which counts those without a base.
  m_pLevel->Start();  // none of them has a base: four people to save
  m_pLevel->IncreaseBuildCount();
  m_pLevel->IncreaseBuildCount();
  // The two amounts add up to 130, which brings 1300 points of income.
  m_pLevel->AddResources({100, 30, 0, 0, 0});
  // The clock stands still until the first order; without this line the loop below would never
  // end.
  m_pLevel->SetNoOrderYet(false);
  while (m_pLevel->GetTime() < 95.9f) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetStars(), 3);
  EXPECT_EQ(m_pLevel->GetPeopleCount(), 4);
  // The terms follow the test's name: 950 for the time, 3000 for three stars, 400 for four people,
  // 200 for two buildings and 1300 for the income.
  EXPECT_EQ(m_pLevel->GetScore(), 950 + 3000 + 400 + 200 + 1300);
}

TEST_F(LevelFinishTest, TheClockWaitsForTheFirstPaidOrder) {
  m_pLevel->InitLevel("");
  m_pLevel->SetNoOrderYet(true);
  for (int i = 0; i < 30; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetTime(), 0.0f);
  m_pLevel->AddWorkOrder(AddTarget(0, kTypeWorker), 1, kTypeWorker);
  for (int i = 0; i < 30; ++i) m_pLevel->Tick();
  // Thirty steps make one second; the tolerance covers the rounding of the summed float steps.
  EXPECT_NEAR(m_pLevel->GetTime(), 1.0f, 0.001f);
}

// The expected achievements are compared as a whole list, so an extra one fails the case as much
// as a missing one.
struct tAchievementCase {
  const char* m_pLevel;
  int m_iLiveBarriers;
  std::vector<std::string> m_vAchievements;
};

// Takes only the parameter interface, because LevelFinishTest already brings in testing::Test and
// TestWithParam would add it a second time.
class LevelAchievementTest : public LevelFinishTest,
                             public ::testing::WithParamInterface<tAchievementCase> {};

TEST_P(LevelAchievementTest, AWinRaisesTheAchievementsOfItsLevel) {
  const tAchievementCase& c = GetParam();
  m_pLevel->InitLevel(c.m_pLevel);
  m_pLevel->SetNoAutoFinish(true);
  m_pLevel->AddLiveBarriers(c.m_iLiveBarriers);
  Finish();
  EXPECT_EQ(m_Garden.m_vAchievements, c.m_vAchievements);
}

// The two rows for "101" differ only in the one barrier left alive, which costs the achievement.
// The row for "102" shows that having none left is not enough on every level.
INSTANTIATE_TEST_SUITE_P(Levels, LevelAchievementTest,
                         testing::Values(tAchievementCase{"101", 0, {"achieve_022"}},
                                         tAchievementCase{"101", 1, {}},
                                         tAchievementCase{"308", 0, {"achieve_010"}},
                                         // As many landings as nights, also none of either.
                                         tAchievementCase{"404", 0, {"achieve_030"}},
                                         tAchievementCase{"401", 0, {"achieve_029"}},
                                         tAchievementCase{"102", 0, {}}));

class LevelRelaxTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  // The shell is the earlier base, so the relax mode is in place before the level fixture is
  // constructed.
  LevelRelaxTest() : cLevelShell(kGameModeRelax) {}
};

TEST_F(LevelRelaxTest, RelaxModeHasNoClockAndKeepsThreeStars) {
  m_pLevel->InitLevel("");
  m_pLevel->Start();
  EXPECT_TRUE(m_pLevel->IsRelaxMode());
  // Rules out the wait for a first order, so the zero time after ten seconds of steps can only
  // come from the mode.
  m_pLevel->SetNoOrderYet(false);
  for (int i = 0; i < 300; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetTime(), 0.0f);
  EXPECT_EQ(m_pLevel->GetStars(), 3);
}

}  // namespace
}  // namespace qel::test
