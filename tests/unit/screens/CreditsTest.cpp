/*
 * Shows the credits window over a list of lines taken from the locale and checks how it fills,
 * scrolls, starts over and is left. The fixture builds the window by hand, since its function
 * looks for the list once the layout message arrives. The locale strings have to be set before the
 * window is shown, because showing it makes the list. Scrolling is driven by update messages of a
 * given length, while leaving is driven by keys and clicks with time to settle after each, and is
 * judged by the window shown next and the game's pause counter.
 */
#include <gtest/gtest.h>

#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/CreditsWF.h"
#include "game/screens/SmoothListAchieveCtrl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/startup/Garden.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;

constexpr float kItemHeight = kListItemPadding;  // the height of a line without a font
constexpr float kListHeight = 50.0f;             // units

class Credits : public ScreensFixture {
 protected:
  // The window as its layout makes it, with a list of kListHeight units.
  Credits() : m_pCredits(MakeCredits(true)) {}

  // The plain pointer is taken before the function moves into its window, which owns it from then
  // on. The bare variant gets a name of its own, so it can stand beside the fixture's window and
  // be told apart in the log.
  cCreditsWF* MakeCredits(bool bWithList) {
    auto pFunction = std::make_unique<cCreditsWF>();
    cCreditsWF* pCredits = pFunction.get();
    qel::cWindow* pWindow = GUI().CreateWindow(bWithList ? "credits" : "credits_bare", std::move(pFunction));
    if (bWithList) (new cSmoothListCtrl(pWindow, "list0"))->SetRect({0.0f, 0.0f, 200.0f, kListHeight}, 0);
    new qel::cButtonSysCtrl(pWindow, "back");
    new qel::cButtonSysCtrl(pWindow, "game_center");
    pWindow->SetActive(true);
    // Sent after the controls exist, as this is when they are looked up. The window is made active
    // before it, so a window found inactive later was blocked by this step.
    pWindow->Send(qel::kMsgLaidOut);
    return pCredits;
  }
  // The lines "line0" to the last, then the end of the credits.
  static void SetCredits(int iLines) {
    // SetCredits(3) writes line0 to line2 under credits0 to credits2 and the end mark under
    // credits3; with 0 the mark itself is the first entry.
    for (int i = 0; i < iLines; ++i)
      qel::SetLocaleString(qel::Format("credits%i", i), qel::Format("line%i", i));
    qel::SetLocaleString(qel::Format("credits%i", iLines), "<.>");
  }
  cSmoothListCtrl& List() const { return *m_pCredits->GetList(); }
  void Update(int iMilliseconds) {
    // Sent to the window directly, without a game step, so the list moves by exactly this time.
    Window("credits")->Send(qel::kMsgUpdate, static_cast<uint32_t>(iMilliseconds));
  }

  cCreditsWF* m_pCredits;  // owned by its window
};

TEST_F(Credits, TheLinesRunUpToTheEndMarkAndStartScrolledIn) {
  SetCredits(24);
  m_Middle.ShowWindow("credits", 1);
  EXPECT_EQ(List().GetCount(), 24);
  EXPECT_FLOAT_EQ(List().GetMaxScroll(), 24 * kItemHeight - kListHeight);
  EXPECT_FLOAT_EQ(List().GetScroll(), kCreditsStartScroll);
}

TEST_F(Credits, AnEndMarkFirstGivesAnEmptyListAndNoMarkGivesTheMostLines) {
  SetCredits(0);
  m_Middle.ShowWindow("credits", 1);
  EXPECT_EQ(List().GetCount(), 0);
  EXPECT_FLOAT_EQ(List().GetScroll(), 0.0f);
  // Shown again after the locale changed: the list is made anew, missing keys as empty lines.
  qel::SetLocaleString("credits0", "only");
  m_Middle.ShowWindow("credits", 1);
  EXPECT_EQ(List().GetCount(), kMaxCreditLines);
}

TEST_F(Credits, TheListScrollsAtItsSpeedAndStartsOverOnceItStops) {
  // A line is 10 units high, so 21 lines make 210, less the 50 the list shows.
  SetCredits(21);  // 160 units beyond the list
  m_Middle.ShowWindow("credits", 1);
  Update(200);
  EXPECT_FLOAT_EQ(List().GetScroll(), kCreditsStartScroll + 0.2f * kCreditsScrollSpeed);
  // A full second would carry the list past its end, so it is held at 160. The list has still
  // moved in this update, which is why the restart takes one more.
  Update(1000);
  EXPECT_FLOAT_EQ(List().GetScroll(), 160.0f);  // the end
  Update(33);
  EXPECT_FLOAT_EQ(List().GetScroll(), 0.0f);  // it did not move: over again from the top
  Update(1000);
  EXPECT_FLOAT_EQ(List().GetScroll(), kCreditsScrollSpeed);
}

// Three lines take 30 of the 50 units, so there is no range to scroll: the starting offset is cut
// to 0, and each restart leads back to 0 as well.
TEST_F(Credits, CreditsShorterThanTheListNeverScroll) {
  SetCredits(3);
  m_Middle.ShowWindow("credits", 1);
  for (int i = 0; i < 3; ++i) {
    Update(1000);
    EXPECT_FLOAT_EQ(List().GetScroll(), 0.0f);
  }
}

TEST_F(Credits, ALayoutWithoutTheListBlocksTheScreen) {
  cCreditsWF* pBare = MakeCredits(false);
  EXPECT_FALSE(pBare->IsActive());
  EXPECT_EQ(pBare->GetList(), nullptr);
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[credits_bare] Some controls not found"), 1);
}

// How the credits were opened, how they are left, and where that leads.
struct tLeaveCase {
  const char* m_pName;
  int m_iShowMode;
  int m_iPauseBefore;  // held by the screen that opened the credits
  int m_iKey;          // 0: a click on "back"
  const char* m_pShown;
  int m_iPauseAfter;
};

// Show mode 1 leads back to the menu and 2 to the level. Opening the credits gives a pause counter
// of 1 whether it was 0 or 1 before, so the pauses do not add up, and leaving releases it in both
// cases.
TEST_F(Credits, BackReturnsToTheScreenTheOptionsCameFrom) {
  const tLeaveCase cases[] = {
      {"menus, back", 1, 0, 0, "menu", 0},   {"menus, Escape", 1, 0, 27, "menu", 0},
      {"menus, Enter", 1, 0, 13, "menu", 0}, {"menus, Space", 1, 0, 32, "menu", 0},
      {"level, back", 2, 1, 0, "level", 0},  {"level, Escape", 2, 1, 27, "level", 0},
  };
  SetCredits(30);
  for (const tLeaveCase& test : cases) {
    m_pGame->SetPauseCounter(test.m_iPauseBefore);
    m_Middle.ShowWindow("credits", test.m_iShowMode);
    EXPECT_EQ(m_pGame->GetPauseCounter(), 1) << test.m_pName;
    Settle();
    if (test.m_iKey)
      m_pGame->OnKeyDown(test.m_iKey);
    else
      ClickControl(Window("credits"), "back");
    Settle();
    EXPECT_FALSE(Shown("credits")) << test.m_pName;
    EXPECT_TRUE(Shown(test.m_pShown)) << test.m_pName;
    EXPECT_EQ(m_Middle.GetShowMode(), test.m_iShowMode) << test.m_pName;
    EXPECT_EQ(m_pGame->GetPauseCounter(), test.m_iPauseAfter) << test.m_pName;
    // Closes the window the case ended on, so that the next one starts with a clean screen.
    m_Middle.CloseWindows();
    Settle();
  }
}

TEST_F(Credits, OtherButtonsAreTakenAndDoNothing) {
  SetCredits(30);
  m_Middle.ShowWindow("credits", 1);
  Settle();
  qel::cWindow* pWindow = Window("credits");
  EXPECT_EQ(
      pWindow->Send(qel::kMsgClicked, 0, static_cast<uint32_t>(pWindow->GetControlIndex("game_center"))), 1);
  // The index 99 belongs to no control of this window; the message still has to be answered with
  // 1, as taken.
  EXPECT_EQ(pWindow->Send(qel::kMsgClicked, 0, 99), 1);
  Settle();
  EXPECT_TRUE(Shown("credits"));
  EXPECT_EQ(QuitRequests(), 0);
  EXPECT_EQ((*m_pLog)->Warnings(), "");
}

TEST_F(Credits, AfterTheLastStoryLevelBackGoesToTheMainMenuScene) {
  new qel::test::cProbeWidget("menu");
  cGarden garden;
  garden.SetCreditsPending(true);
  SetCredits(30);
  // Mode 2 would lead back to the level, but the pending flag set above takes precedence, and
  // leaving the credits clears it.
  garden.ShowWindow("credits", 2);
  Settle();
  m_pGame->OnKeyDown(27);
  Settle();
  EXPECT_FALSE(garden.IsCreditsPending());
  ASSERT_NE(m_pGame->GetFocusedWidget(), nullptr);
  EXPECT_EQ(m_pGame->GetFocusedWidget()->GetName(), "menu");
  EXPECT_EQ(m_pGame->GetPauseCounter(), 0);
  EXPECT_FALSE(Shown("level"));
}

}  // namespace

namespace {

TEST_F(Credits, FromALevelWithTheDialogueBandsOutBackShowsNoWindow) {
  auto* pLevel = new cMagicWidget;  // owned by the engine core
  m_pGame->SetFocus("level");
  pLevel->SetMode(kModePlay);
  pLevel->ShowTalkPanel();
  Settle();
  // Makes sure that the bands really are out; otherwise the missing level window below would prove
  // nothing.
  ASSERT_GT(pLevel->GetTalkPanelPosition(), 0.0f);
  SetCredits(30);
  m_Middle.ShowWindow("credits", 2);
  Settle();
  ClickControl(Window("credits"), "back");
  Settle();
  EXPECT_FALSE(Shown("credits"));
  EXPECT_FALSE(Shown("level"));
  EXPECT_EQ(m_pGame->GetPauseCounter(), 0);
}

}  // namespace
