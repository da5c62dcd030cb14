#include <gtest/gtest.h>

#include "game/level/MagicWidget.h"
#include "game/screens/LevelActions.h"
#include "game/shell/Garden.h"
#include "game/shell/MessageBoxStyle.h"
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
  std::vector<int> m_vModes;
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

TEST_F(LevelActions, RestartingSendsTheLevelBackIntoItsLoadingMode) {
  EXPECT_EQ(g_pLevel, m_pLevel);
  RestartLevelAction().Execute();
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
  m_Middle.ShowMessageBox(kAskYesNo, "Restart?", "level_restart_confirmation", new RestartLevelAction);
  Settle();
  EXPECT_TRUE(m_pLevel->m_vModes.empty());  // the open box only pauses the level
  m_pGame->OnKeyDown(13);
  Settle();
  ASSERT_FALSE(m_pLevel->m_vModes.empty());
  EXPECT_EQ(m_pLevel->m_vModes.front(), kModeLoading);
}

}  // namespace
