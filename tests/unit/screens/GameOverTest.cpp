// The game-over screen of a lost level on the bundled data: Escape leaves for the world map, Enter
// and Space play the level again from its script's values, keeping the level and the game mode.
#include <gtest/gtest.h>

#include "engine/gui/WindowMessages.h"
#include "game/objects/ObjectTypes.h"
#include "game/screens/level/GameOverWF.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kLoadFrames = 300;  // frames the level may take to load

class GameOver : public GameScreensFixture {
 protected:
  GameOver() {
    m_Garden.SwitchWidget("level", "menu");
    for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
    // The started level, with a task it cannot meet, is written into its buffer as the level editor
    // does, so a restart reads it back.
    g_pLevel->AddTask(kTypeItem, "food", 1000, "TaskFood", 0);
    g_pLevel->SaveCurrentLevel();
    m_StartStock = g_pLevel->GetStock();
    m_iLevel = m_Garden.GetLevelIndex();
  }
  // Play goes on for a while and changes the stock, then the level is lost.
  void PlayAndLose() {
    g_pLevel->SetNoOrderYet(false);
    g_pLevel->AddResources(cResources{7, 7, 7});
    Step(30);
    g_pLevel->GameOver("GameOverTime");
    Step(30);
  }

  cResources m_StartStock;
  int m_iLevel = 0;
};

TEST_F(GameOver, TheLostLevelShowsTheScreenWithItsReason) {
  ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  PlayAndLose();
  EXPECT_TRUE(GUI().IsWindowShown("game_over"));
  EXPECT_NE(Function<cGameOverWF>("game_over"), nullptr);
}

TEST_F(GameOver, EscapeLeavesForTheWorldMap) {
  PlayAndLose();
  m_pGame->OnKeyDown(qel::kKeyEscape);
  Step(3);
  EXPECT_TRUE(IsFocused("map")) << m_pGame->GetFocusedWidget()->GetName();
}

class GameOverRestart : public GameOver, public ::testing::WithParamInterface<int> {};

TEST_P(GameOverRestart, TheKeyPlaysTheLevelAgainFromItsScriptsValues) {
  PlayAndLose();
  ASSERT_NE(g_pLevel->GetStock().Get(0), m_StartStock.Get(0));
  const int iMode = g_pLevel->GetGameMode();
  m_pGame->OnKeyDown(GetParam());
  Step(3);
  EXPECT_TRUE(IsFocused("level"));
  EXPECT_FALSE(g_pLevel->IsLost());
  EXPECT_EQ(g_pLevel->GetTime(), 0.0f);
  EXPECT_TRUE(g_pLevel->IsNoOrderYet());
  for (int k = 0; k < kResourceKindCount; ++k) EXPECT_EQ(g_pLevel->GetStock().Get(k), m_StartStock.Get(k)) << k;
  EXPECT_EQ(m_Garden.GetLevelIndex(), m_iLevel);
  EXPECT_EQ(g_pLevel->GetGameMode(), iMode);
  for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
  EXPECT_EQ(g_pLevel->GetMode(), kModePlay);
  Step(20);
  EXPECT_FALSE(GUI().IsWindowShown("game_over"));
}

INSTANTIATE_TEST_SUITE_P(EnterAndSpace, GameOverRestart, testing::Values(13, 32));

}  // namespace
