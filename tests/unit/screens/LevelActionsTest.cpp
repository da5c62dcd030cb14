#include <gtest/gtest.h>

#include "game/level/MagicWidget.h"
#include "game/screens/LevelActions.h"
#include "game/startup/Garden.h"
#include "game/shell/MessageBoxStyle.h"
#include "tests/unit/level/LevelPlayFixture.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;

constexpr int kAskYesNo = kBoxIconQuestion | kBoxButtonsYesNo;  // 0x408

// The level scene with the modes it was asked for kept.
class cModeRecordingLevel : public cMagicWidget {
 public:
  int SetMode(int iMode) override {
    m_vModes.push_back(iMode);
    return cMagicWidget::SetMode(iMode);
  }
  // A level that starts without a level file, for the tests of what starts it.
  bool StartLevel() override { return m_bStarts || cMagicWidget::StartLevel(); }
  std::vector<int> m_vModes;
  bool m_bStarts = false;
};

class LevelActions : public ScreensFixture {
 protected:
  LevelActions() {
    m_pLevel = new cModeRecordingLevel;  // owned by the engine core
    m_pGame->SetFocus("level");
    m_pLevel->SetMode(kModePlay);
    m_pLevel->m_vModes.clear();
  }
  cModeRecordingLevel* m_pLevel = nullptr;
};

TEST_F(LevelActions, LeavingTheLevelFocusesTheWorldMap) {
  cGarden garden;
  EscapeLevelAction().Execute();
  ASSERT_NE(m_pGame->GetFocusedWidget(), nullptr);
  EXPECT_EQ(m_pGame->GetFocusedWidget()->GetName(), "map");
}

TEST_F(LevelActions, LeavingWithoutTheApplicationObjectDoesNothing) {
  ASSERT_EQ(g_pGarden, nullptr);
  EscapeLevelAction().Execute();
  EXPECT_EQ(m_pGame->GetFocusedWidget(), m_pLevel);
}

// A level in play under the game's application object, so the current level can start again.
class LevelRestart : public ::testing::Test, public qel::test::cLevelShell, public qel::test::cLevelPlayFixture {};

TEST_F(LevelRestart, RestartingStartsTheCurrentLevelAgainAndLoadsIt) {
  PutEmptyLevel(0, "600");
  m_pLevel->SetNoOrderYet(false);
  for (int i = 0; i < 30; ++i) m_pLevel->Tick();
  ASSERT_GT(m_pLevel->GetTime(), 0.0f);
  m_Log.Take();
  RestartLevelAction().Execute();
  EXPECT_NE(m_Log.Take().find("Start-Level 1"), std::string::npos);
  EXPECT_TRUE(m_pLevel->IsNoOrderYet());  // the clock waits for the first order again
  EXPECT_EQ(m_pLevel->GetMode(), kModeLoading);
}

TEST_F(LevelActions, RestartingWithoutALevelSceneDoesNothing) {
  const size_t uModes = m_pLevel->m_vModes.size();
  cMagicWidget* pLevel = g_pLevel;
  g_pLevel = nullptr;
  RestartLevelAction().Execute();
  g_pLevel = pLevel;
  EXPECT_EQ(m_pLevel->m_vModes.size(), uModes);
}

TEST_F(LevelActions, TheRestartQuestionAnsweredYesRestartsTheLevel) {
  m_pLevel->m_bStarts = true;
  m_Middle.ShowMessageBox(kAskYesNo, "Restart?", "level_restart_confirmation", new RestartLevelAction);
  Settle();
  EXPECT_TRUE(m_pLevel->m_vModes.empty());  // the open box only pauses the level
  m_pGame->OnKeyDown(13);
  Settle();
  ASSERT_FALSE(m_pLevel->m_vModes.empty());
  EXPECT_EQ(m_pLevel->m_vModes.front(), kModeLoading);
}

}  // namespace
