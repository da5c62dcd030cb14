/*
 * Drives the main menu by sending messages to its window and checks which mode is in view, which
 * window is on show and which profile is loaded. Most tests go through Open, which logs a player
 * on, builds the menu and shows it; clicks then go straight to the window function. Three states
 * are kept apart: the last mode held by the game, the mode of the player's loaded profile, and the
 * extra campaign flag. Settings such as lastMode have to be in place before Open, since the menu
 * takes them up from there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/gui/ButtonSysCtrl.h"
#include "game/screens/ClickControl.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/ProfileValue.h"
#include "tests/unit/screens/MenuScreensFixture.h"

namespace {

using screenstest::MenuScreensFixture;

class MainMenuTest : public MenuScreensFixture {
 protected:
  MainMenuTest() {
    // The base fixture registers the other target screens but not this one, and several tests show
    // it to get the main menu hidden.
    AddScreen("options");
    qel::SetLocaleString("[ProfileLine]", "Player: %s");
    // Each text contains its own key, so a wrong hint shows in a failure which key was used.
    for (const char* pKey : {"single_mode_hint", "multi_mode_hint", "relax_mode_hint", "extra_lock_hint"})
      qel::SetLocaleString(pKey, std::string("text of ") + pKey);
  }
  // The player must be logged on before the menu is shown, because a menu without one goes to the
  // prompt for a new player instead.
  void Open() {
    m_pPlayer = LogOn("Ann");
    MakeMainMenu();
    m_Middle.ShowWindow("main", 1);
    Settle();
  }
  // Map files of both campaigns, as the data holds them once the world map exists.
  void GiveWorldMaps() {
    // GetCurMapBuffer follows the extra flag, so each campaign's buffer is reached by switching
    // the flag first. The flag ends at false, so tests start in the normal campaign.
    for (bool bExtra : {false, true}) {
      m_Middle.SetExtraMode(bExtra);
      m_Middle.GetCurMapBuffer()->GetData() = {1, 2, 3};
    }
    m_Middle.SetExtraMode(false);
  }
  int LastMode() const { return m_pGame->GetLastMode(); }
  // The order matches the mode numbers 0, 1 and 2, so the index of the true entry is the mode in
  // view.
  std::vector<bool> ModeImages() const {
    return {IsVisible("main", "mode_normal"), IsVisible("main", "mode_multiclick"),
            IsVisible("main", "mode_relax")};
  }
  std::string Hint() const { return Control<qel::cLabelCtrl>("main", "hint_text")->GetLabelText(); }

  cPlayer* m_pPlayer = nullptr;
};

TEST_F(MainMenuTest, WithoutLastModeInTheSettingsTheMultiModeIsInView) {
  Open();
  // The fixture clears lastMode, so 1 is the default. LogOn loaded the profile of mode 0, so the
  // profile's mode of 1 below comes from showing the menu.
  EXPECT_EQ(LastMode(), 1);
  EXPECT_EQ(ModeImages(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(m_pPlayer->GetGameMode(), 1);  // the shown menu loads the profile of the mode in view
}

TEST_F(MainMenuTest, TheSettingsLastModeIsTheModeInView) {
  // This has to run before Open, and after the fixture's constructor has set lastMode to nil.
  qel::cScript::DoString("lastMode = 2");
  Open();
  EXPECT_EQ(LastMode(), 2);
  EXPECT_EQ(ModeImages(), (std::vector<bool>{false, false, true}));
}

TEST_F(MainMenuTest, AModeChosenWhileTheMenuIsHiddenIsInViewWhenItIsShownAgain) {
  Open();
  m_Middle.ShowWindow("options", 1);  // the menu is hidden, as under the name prompt
  Settle();
  // The mode is changed without a click, so only the next showing can bring the images up to date.
  m_pGame->SetLastMode(0);
  m_Middle.ShowWindow("main", 1);
  Settle();
  EXPECT_EQ(ModeImages(), (std::vector<bool>{true, false, false}));
}

// Modes form a ring of three: right goes to (mode + 1) % 3 and left to (mode + 2) % 3, so left
// from 0 gives 2 and right from 2 gives 0.
TEST_F(MainMenuTest, TheArrowsStepThroughTheModesAndWrapRound) {
  struct tCase {
    int m_iFrom;
    const char* m_pArrow;
    int m_iTo;
  };
  const tCase cases[] = {
      {0, "btLeftMode", 2},  {1, "btLeftMode", 0},  {2, "btLeftMode", 1},
      {0, "btRightMode", 1}, {1, "btRightMode", 2}, {2, "btRightMode", 0},
  };
  Open();
  for (const tCase& test : cases) {
    // The menu is not shown again here, so its images may still be those of the previous case; the
    // arrow has to step from the game's last mode.
    m_pGame->SetLastMode(test.m_iFrom);
    Click("main", test.m_pArrow);
    EXPECT_EQ(LastMode(), test.m_iTo) << test.m_pArrow << " from " << test.m_iFrom;
    EXPECT_EQ(m_pPlayer->GetGameMode(), test.m_iTo) << test.m_pArrow << " from " << test.m_iFrom;
    std::vector<bool> vExpected(3, false);
    vExpected[test.m_iTo] = true;
    EXPECT_EQ(ModeImages(), vExpected) << test.m_pArrow << " from " << test.m_iFrom;
  }
  // Browsing through the modes must not start play, so the focus is still on the scene.
  EXPECT_EQ(Focused(), "scene");
}

TEST_F(MainMenuTest, StartButtonsStartTheirModeWithoutPuttingItInView) {
  struct tCase {
    const char* m_pButton;
    int m_iMode;
    bool m_bExtra;
  };
  const tCase cases[] = {
      {"btStartNormal", 0, false}, {"btStartMulti", 1, false},    {"btStartRelax", 2, false},
      {"btStartPlay", 1, false},   {"btStartPlayExtra", 1, true},
  };
  GiveWorldMaps();
  Open();
  for (const tCase& test : cases) {
    // The previous button moved the focus to the map; without this reset the next focus check
    // would pass even if its button did nothing.
    m_pGame->SetFocus("scene");
    // The flag starts out opposite to what is expected, so the button itself has to set it.
    m_Middle.SetExtraMode(!test.m_bExtra);
    Click("main", test.m_pButton);
    // No profile file exists yet (load result 2): play starts without a box.
    EXPECT_EQ(Focused(), "map") << test.m_pButton;
    EXPECT_EQ(m_pPlayer->GetGameMode(), test.m_iMode) << test.m_pButton;
    EXPECT_EQ(m_Middle.IsExtraMode(), test.m_bExtra) << test.m_pButton;
    // Starting a mode changes the profile but not the mode in view: after btStartNormal the
    // profile is at 0 while the last mode is still the default 1.
    EXPECT_EQ(LastMode(), 1) << test.m_pButton;
    EXPECT_FALSE(Shown("messagebox")) << test.m_pButton;
  }
}

// Without a world map, starting a mode tells the player so in a notice over the menu, which stays.
TEST_F(MainMenuTest, WithoutAWorldMapTheStartButtonsStayOnTheMenu) {
  qel::SetLocaleString("ErrorNoWorldMap", "No map");
  Open();
  for (const char* pButton : {"btStartNormal", "btStartMulti", "btStartRelax", "btStartPlay", "btStartPlayExtra"}) {
    (*m_pLog)->m_vLines.clear();
    Click("main", pButton);
    EXPECT_EQ(Focused(), "scene") << pButton;
    EXPECT_TRUE(Shown("main")) << pButton;
    // The log was emptied for this button, so the count of 1 is its own line alone.
    EXPECT_EQ((*m_pLog)->Count("cMainPXWF", "No world map to play on: the menu stays"), 1) << pButton;
    ASSERT_TRUE(Shown("messagebox")) << pButton;
    EXPECT_EQ(m_pBox->GetCommand(), "notice") << pButton;
    EXPECT_TRUE(m_Middle.IsNoticeOpen()) << pButton;
    // The key press closes the notice, so that the next button is tried on a bare menu and the box
    // found then is its own.
    m_pGame->OnKeyDown(13);
    Settle();
    EXPECT_FALSE(Shown("messagebox")) << pButton;
    EXPECT_TRUE(Shown("main")) << pButton;
  }
}

// What the prompt or a screen wrote into the profile in memory survives the menu's showing and its
// clicks: the profile is only read again for another mode, and saved first.
TEST_F(MainMenuTest, TheMenuKeepsTheProfileInMemoryAndSavesItBeforeReadingAnotherMode) {
  Open();
  // The value is written in memory only and not saved by the test, so it would be lost if showing
  // the menu read the file again.
  GetProfileValue("game_mode").SetString("kept");
  m_Middle.ShowWindow("main", 1);
  Settle();
  Click("main", "btOptions");
  m_Middle.ShowWindow("main", 1);
  Settle();
  EXPECT_EQ(GetProfileValue("game_mode").AsString(), "kept");
  GetProfileValue("score").SetInt(7);
  // Starting from mode 1, right loads mode 2 and left returns to mode 1. The score of 7 comes back
  // only if it was saved before mode 2 was read.
  m_pGame->SetLastMode(1);
  Click("main", "btRightMode");
  Click("main", "btLeftMode");
  EXPECT_EQ(m_pPlayer->GetGameMode(), 1);
  EXPECT_EQ(GetProfileValue("score").AsInt(), 7);
}

TEST_F(MainMenuTest, ADamagedProfileIsReportedAndPlayGoesOnFromAnEmptyOne) {
  qel::SetLocaleString("ProfileWasCorrupted", "Damaged");
  // Without map data the start button would answer with the notice about the missing world map
  // instead.
  GiveWorldMaps();
  Open();
  // The order matters: with mode 0 loaded, the path is that of its file, which is then overwritten
  // with text. Loading mode 1 moves away from it, so the click has to read the damaged file.
  m_pPlayer->Load(0);
  std::ofstream(m_pPlayer->GetProfileFile().GetFull(), std::ios::binary) << "not a profile";
  m_pPlayer->Load(1);
  Click("main", "btStartNormal");
  // Play waits behind the box: the focus has not gone to the map, though the profile is already at
  // mode 0.
  EXPECT_EQ(Focused(), "scene");
  EXPECT_TRUE(Shown("messagebox"));
  EXPECT_EQ(m_pBox->GetCommand(), "profile_corrupted");
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line0")->GetLabelText(), "Damaged");
  EXPECT_EQ(m_pPlayer->GetGameMode(), 0);
}

TEST_F(MainMenuTest, OnlyAnExtraUnlockedOfOneUnlocksTheExtraCampaign) {
  struct tCase {
    Json::Value m_Stored;
    bool m_bUnlocked;
  };
  // Being nonzero is not enough: 1 and true unlock, while 2 stays locked just like 0 and an empty
  // value.
  const tCase cases[] = {{Json::Value(), false},
                         {Json::Value(1), true},
                         {Json::Value(true), true},
                         {Json::Value(2), false},
                         {Json::Value(0), false}};
  Open();
  for (const tCase& test : cases) {
    m_pPlayer->Load(1);
    m_pPlayer->GetProfile()["extra_unlocked"] = test.m_Stored;
    // The value is saved so that it also stands in the file when the profile is read again.
    m_pPlayer->Save();
    m_Middle.ShowWindow("main", 1);  // showing reads the profile again
    EXPECT_EQ(IsEnabled("main", "btStartPlayExtra"), test.m_bUnlocked) << test.m_Stored.toStyledString();
    // The lock image and the button are opposites: the lock shows exactly while the button is
    // disabled.
    EXPECT_EQ(IsVisible("main", "lock"), !test.m_bUnlocked) << test.m_Stored.toStyledString();
  }
}

// A start button and the image of the same mode share one hint.
TEST_F(MainMenuTest, HintsShowOverTheModesAndTheLockOnly) {
  struct tCase {
    const char* m_pControl;
    const char* m_pHint;  // empty: no hint
  };
  const tCase cases[] = {
      {"btStartNormal", "text of single_mode_hint"},
      {"mode_normal", "text of single_mode_hint"},
      {"btStartMulti", "text of multi_mode_hint"},
      {"mode_multiclick", "text of multi_mode_hint"},
      {"btStartRelax", "text of relax_mode_hint"},
      {"mode_relax", "text of relax_mode_hint"},
      {"lock", "text of extra_lock_hint"},
      {"btOptions", ""},
      {"btStartPlay", ""},
  };
  Open();
  for (const tCase& test : cases) {
    Send("main", qel::kMsgMouseEnter, 0, static_cast<uint32_t>(Id("main", test.m_pControl)));
    const bool bHint = *test.m_pHint != 0;
    EXPECT_EQ(IsVisible("main", "hint_text"), bHint) << test.m_pControl;
    EXPECT_EQ(IsVisible("main", "hint_frame"), bHint) << test.m_pControl;
    if (bHint) {
      EXPECT_EQ(Hint(), test.m_pHint) << test.m_pControl;
    }
    // Leaving must hide the frame and empty the text too, so no hint is carried over to the next
    // control.
    Send("main", qel::kMsgMouseLeave, 0, static_cast<uint32_t>(Id("main", test.m_pControl)));
    EXPECT_FALSE(IsVisible("main", "hint_text")) << test.m_pControl;
    EXPECT_FALSE(IsVisible("main", "hint_frame")) << test.m_pControl;
    EXPECT_EQ(Hint(), "") << test.m_pControl;
  }
}

TEST_F(MainMenuTest, TheProfileLineShowsThePlayersName) {
  Open();
  EXPECT_EQ(Control<qel::cLabelCtrl>("main", "lbProfile")->GetLabelText(), "Player: Ann");
}

TEST_F(MainMenuTest, WithoutAPlayerTheFirstRefreshAsksForANewOne) {
  // LogOn is left out on purpose here, so there is no active player when the menu is shown.
  MakeMainMenu();
  m_Middle.ShowWindow("main", 1);
  Settle();
  EXPECT_TRUE(Shown("profile_new"));
  EXPECT_FALSE(Shown("main"));
}

TEST_F(MainMenuTest, EscapeAsksWhetherToLeaveTheGame) {
  qel::SetLocaleString("ConfirmExitGame", "Leave?");
  Open();
  Send("main", qel::kMsgKeyDown, qel::kKeyEscape);
  EXPECT_FALSE(Shown("messagebox"));  // the click arrives at the next fixed step
  Step();
  EXPECT_TRUE(Shown("messagebox"));
  EXPECT_EQ(m_pBox->GetCommand(), "exit_game");
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line0")->GetLabelText(), "Leave?");
  EXPECT_TRUE(Shown("main"));  // the box leaves the menu under it
}

TEST_F(MainMenuTest, TheButtonsOpenTheirScreens) {
  struct tCase {
    const char* m_pButton;
    const char* m_pWindow;
  };
  const tCase cases[] = {{"btProfile", "profile_select"},
                         {"btAchieves", "achieve"},
                         {"btExtraConent", "extraContent"},
                         {"btOptions", "options"}};
  Open();
  for (const tCase& test : cases) {
    // The previous button replaced the menu with its screen, so the menu is shown anew for each
    // case.
    m_Middle.ShowWindow("main", 1);
    Settle();
    Click("main", test.m_pButton);
    Settle();
    EXPECT_EQ(m_Middle.GetShowMode(), 1) << test.m_pButton;
    EXPECT_TRUE(Shown(test.m_pWindow)) << test.m_pButton;
    EXPECT_FALSE(Shown("main")) << test.m_pButton;
  }
}

// No game-mode window is registered: the menu stays on screen instead of leaving none.
TEST_F(MainMenuTest, TheModeButtonWithoutItsWindowKeepsTheMenu) {
  Open();
  // The bundled menu has no mode button; a layout that brings one asks for a window nobody registers.
  new qel::cButtonSysCtrl(Window("main"), "btMode");
  Click("main", "btMode");
  Settle();
  EXPECT_TRUE(Shown("main"));
  // The line is matched by its format string, with %s in place of the window's name.
  EXPECT_EQ((*m_pLog)->Count("ShowExistingScreen", "no window '%s': the screens on show stay"), 1);
}

TEST_F(MainMenuTest, TheDogsEyesOpenForElevenStepsAndCloseForAHundredAndOne) {
  Open();
  // The blink counter runs on from earlier menus: wait until the eyes have just opened.
  for (bool bOpen : {false, true}) {
    // Waiting first for closed and then for open stops at the very update that opened the eyes,
    // not somewhere in the open phase. The limit of 200 exceeds a full round of 11 + 101 = 112
    // updates.
    int iSteps = 0;
    while (IsVisible("main", "dog_eyes") != bOpen && iSteps++ < 200) Send("main", qel::kMsgUpdate, 33);
  }
  ASSERT_TRUE(IsVisible("main", "dog_eyes"));
  for (const auto& [bOpen, iLength] : {std::pair{true, 11}, std::pair{false, 101}}) {
    // Each phase is counted from the update that began it to the one that ends it, so the closed
    // count starts right where the open one stopped.
    int iCount = 0;
    while (IsVisible("main", "dog_eyes") == bOpen && iCount < 200) {
      Send("main", qel::kMsgUpdate, 33);
      ++iCount;
    }
    EXPECT_EQ(iCount, iLength) << (bOpen ? "open" : "closed");
  }
}

}  // namespace
