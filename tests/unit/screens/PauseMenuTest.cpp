/*
 * Drives the pause menu, the "escape" window, and checks the pause counter, the show mode and the
 * windows on screen afterwards. Open shows the menu with mode 2; the outcome of a click or message
 * is read after Settle, because the input only queues a request. Resuming leads back to the level,
 * while restarting and ending go through the message box, which takes over the pause and carries
 * the action to run.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "game/level/MagicWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/LevelActions.h"
#include "tests/unit/screens/MenuScreensFixture.h"

namespace {

using screenstest::MenuScreensFixture;

class PauseMenuTest : public MenuScreensFixture {
 protected:
  PauseMenuTest() {
    AddScreen("options");
    MakePauseMenu();
  }
  void Open() {
    m_Middle.ShowWindow("escape", 2);
    Settle();
  }
};

TEST_F(PauseMenuTest, ShownItHoldsTheLevelStillAndHiddenItLetsGo) {
  Open();
  EXPECT_EQ(Pause(), 1);
  // No Settle follows, so the pause has to be released by the hiding itself, not by a later step.
  GUI().HideWindow("escape");
  EXPECT_EQ(Pause(), 0);
}

// The menu does not add to a pause already held: the counter stays at 1 instead of reaching 2, so
// a single hide brings it to 0.
TEST_F(PauseMenuTest, ShownOverAPauseAlreadyHeldItKeepsTheCountAndLowersItWhenHidden) {
  m_pGame->SetPauseCounter(1);  // as a message box holds it
  Open();
  EXPECT_EQ(Pause(), 1);
  GUI().HideWindow("escape");
  EXPECT_EQ(Pause(), 0);
}

// The close request and the new showing meet in one call; a close that released the pause last
// would leave the menu open over a running level.
TEST_F(PauseMenuTest, ShownAgainWhileOpenItStillHoldsTheLevelStill) {
  Open();
  m_Middle.ShowWindow("escape", 2);  // asks the pause menu to close, then shows it again
  Settle();
  EXPECT_TRUE(Shown("escape"));
  EXPECT_EQ(Pause(), 1);
}

TEST_F(PauseMenuTest, EscapeTheMiddleButtonAndResumeAllResumeAtTheNextStep) {
  struct tCase {
    const char* m_pWhat;
    int m_iMessage;
    uint32_t m_uParam;
  };
  const tCase cases[] = {{"Escape", qel::kMsgKeyDown, qel::kKeyEscape},
                         {"middle button", qel::kMsgMiddleDown, 0},
                         {"btResume", qel::kMsgClicked, 0}};
  for (const tCase& test : cases) {
    // Each round opens the menu anew, since the round before closed it and released the pause.
    Open();
    ASSERT_EQ(Pause(), 1);
    if (test.m_iMessage == qel::kMsgClicked)
      ClickControl(Window("escape"), test.m_pWhat);
    else
      Send("escape", test.m_iMessage, test.m_uParam);
    EXPECT_EQ(Pause(), 1) << test.m_pWhat;  // queued for the next fixed step
    Settle();
    EXPECT_EQ(Pause(), 0) << test.m_pWhat;
    EXPECT_FALSE(Shown("escape")) << test.m_pWhat;
    EXPECT_TRUE(Shown("level")) << test.m_pWhat;
    EXPECT_EQ(m_Middle.GetShowMode(), 2) << test.m_pWhat;
  }
}

// With the bands in view, resuming closes the menu and clears the pause but does not show the
// "level" window.
TEST_F(PauseMenuTest, ResumedWhileTheDialogueBandsAreInTheDialogueStaysOnScreen) {
  auto* pLevel = new cMagicWidget;  // owned by the engine core
  pLevel->ShowTalkPanel();
  pLevel->UpdateObjects();  // one step of the bands' slide
  ASSERT_GT(pLevel->GetTalkPanelPosition(), 0.0f);
  m_pGame->SetPauseCounter(1);  // as the running dialogue holds it
  Open();
  Click("escape", "btResume");
  Settle();
  EXPECT_FALSE(Shown("escape"));
  EXPECT_FALSE(Shown("level"));
  EXPECT_EQ(Pause(), 0);
}

TEST_F(PauseMenuTest, RestartAndEndAskFirstAndANoReturnsToTheLevel) {
  struct tCase {
    const char* m_pButton;
    const char* m_pText;
    const char* m_pCommand;
    // A reference, because std::type_info cannot be copied.
    const std::type_info& m_Action;
  };
  const tCase cases[] = {
      {"btRestart", "LevelRestartConfirmation", "level_restart_confirmation", typeid(RestartLevelAction)},
      {"btEnd", "LevelLeavingConfirmation", "level_leaving_confirmation", typeid(EscapeLevelAction)},
  };
  for (const tCase& test : cases) {
    qel::SetLocaleString(test.m_pText, std::string("text of ") + test.m_pText);
    Open();
    Click("escape", test.m_pButton);
    Settle();
    EXPECT_FALSE(Shown("escape")) << test.m_pButton;
    ASSERT_TRUE(Shown("messagebox")) << test.m_pButton;
    EXPECT_EQ(Pause(), 1) << test.m_pButton;  // the box holds the level still now
    EXPECT_EQ(m_pBox->GetCommand(), test.m_pCommand);
    EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line0")->GetLabelText(),
              std::string("text of ") + test.m_pText);
    // This must stop the test on null: typeid of a dereferenced null pointer to a polymorphic type
    // throws std::bad_typeid.
    ASSERT_NE(m_pBox->GetAction(), nullptr) << test.m_pButton;
    EXPECT_EQ(typeid(*m_pBox->GetAction()), test.m_Action) << test.m_pButton;
    ClickControl(Window("messagebox"), "cancel");
    Settle();
    EXPECT_TRUE(Shown("level")) << test.m_pButton;
    EXPECT_EQ(m_Middle.GetShowMode(), 2) << test.m_pButton;
    EXPECT_EQ(Pause(), 0) << test.m_pButton;
    EXPECT_EQ(Focused(), "scene") << test.m_pButton;
  }
}

TEST_F(PauseMenuTest, OptionsAndGuideOpenOverTheFrozenLevel) {
  struct tCase {
    const char* m_pButton;
    const char* m_pWindow;
    bool m_bGuide;
  };
  const tCase cases[] = {{"btOptions", "options", false}, {"btGuide", "levelGuide", true}};
  for (const tCase& test : cases) {
    // Cleared in each round, so that a true value can only come from the button clicked:
    // "btOptions" must leave it false, "btGuide" must set it.
    m_Middle.SetGuideReturn(false);
    Open();
    Click("escape", test.m_pButton);
    Settle();
    EXPECT_TRUE(Shown(test.m_pWindow)) << test.m_pButton;
    EXPECT_FALSE(Shown("escape")) << test.m_pButton;
    EXPECT_EQ(m_Middle.GetShowMode(), 2) << test.m_pButton;
    EXPECT_EQ(m_Middle.GetGuideReturn(), test.m_bGuide) << test.m_pButton;
  }
}

}  // namespace
