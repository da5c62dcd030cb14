#pragma once
// A test of the real binary in a real X window from a home of its own, driven as a player drives it:
// each step waits for the game's log line and leaves a screenshot in the test's home (copied into
// $BRIMWALD_SCREENSHOT_DIR when that is set).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/screens/ProfileSelectWF.h"
#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealWindow.h"

namespace qel::test {

inline constexpr const char* kMenuFocused = "cGame: Set focus to widget with name 'menu'.";
inline constexpr const char* kFirstLevelStarted = "cMagicWidget: Start-Level 1";

inline std::string Shown(const std::string& sWindow) { return "cMiddle: Show window '" + sWindow + "'"; }

struct tScreenSize {
  int m_iWidth;
  int m_iHeight;
};

inline constexpr tScreenSize k4To3Screen{1024, 768};  // shows the world map's left end one to one

class cRealInputFixture : public ::testing::Test {
 protected:
  // The game started on a screen of that size, past loading to the main menu (and the name prompt
  // of a first start), with the extra variables of its environment ("NAME=value").
  cRealWindowGame& Start(tScreenSize size, const std::vector<std::string>& vExtra = {}) {
    m_pGame = std::make_unique<cRealWindowGame>(m_Home, size.m_iWidth, size.m_iHeight);
    if (!m_sExecutable.empty()) m_pGame->Game().SetExecutable(m_sExecutable);
    if (!m_vArguments.empty()) m_pGame->Game().SetArguments(m_vArguments);
    m_sSize = std::to_string(size.m_iWidth) + "x" + std::to_string(size.m_iHeight);
    [&] {
      ASSERT_TRUE(m_pGame->Start(vExtra)) << "no X screen or no game: " << m_Home.GetPath();
      ASSERT_TRUE(m_pGame->WaitFor(kMenuFocused)) << m_pGame->Game().Output();
      // The menu scene shows the main menu first, and the name prompt over it at a first start.
      ASSERT_TRUE(m_pGame->WaitFor(Shown("menu"))) << m_pGame->Game().Output();
    }();
    Settle();
    return *m_pGame;
  }
  // The same home once more, on a new screen.
  cRealWindowGame& Restart(tScreenSize size) {
    if (HasFatalFailure()) return *m_pGame;
    m_pGame.reset();
    ++m_iRun;
    return Start(size);
  }
  // A first start to make the player Ann in the normal mode, then her profile replaced by the text
  // and the game started again.
  cRealWindowGame& StartWithProfile(tScreenSize size, const std::string& sJson) {
    Start(size);
    EnterName("Ann", "normal");
    ExitWithYes();
    EXPECT_TRUE(WriteProfile(ProfileFile(0), sJson));
    return Restart(size);
  }
  // Later starts run this copy of the game (see GameCopy.h).
  void UseExecutable(const std::string& sPath) { m_sExecutable = sPath; }
  // Later starts give the game these command-line arguments.
  void UseArguments(const std::vector<std::string>& vArguments) { m_vArguments = vArguments; }

  // The step, then the line, then the screenshot named after the test, the run and the step. Once a
  // step has failed the game is not where the later ones expect it: they are left out, and the test
  // ends without waiting for what cannot come.
  template <class tStep>
  void Step(const std::string& sName, const std::string& sLine, tStep step) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_pGame->ThenWait(sLine, step)) << sName << ": no '" << sLine << "'\n"
                                                << m_pGame->Game().Output();
    Settle();
    Shot(sName);
  }
  // The screenshot named after the test, the run and the name.
  void Shot(const std::string& sName) {
    m_pGame->Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-" + sName);
  }

  // The first start's prompt: the name typed over the suggested one, the mode box ticked, OK.
  void EnterName(const std::string& sName, const std::string& sModeBox) {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.WaitFor(Shown("profile_new"))) << game.Game().Output();
    Settle();
    TypeName("profile_new.lua", sName);
    EXPECT_TRUE(game.Click("profile_new.lua", sModeBox));
    EXPECT_TRUE(game.Hover("profile_new.lua", sModeBox));
    Settle();
    Shot("name");
    Step("menu", Shown("menu"), [&] { game.Click("profile_new.lua", "ok"); });
  }

  // The middle of a row of the players' list, the list scrolled to its top.
  static tWindowPoint ListRow(cRealWindowGame& game, const std::string& sLayout, const std::string& sList,
                              int iRow) {
    tLayoutRect row = game.Rect(sLayout, sList);
    row.m_fY += row.m_fHeight - static_cast<float>(iRow + 1) * kProfileRowHeight;
    row.m_fHeight = kProfileRowHeight;
    return CentreInWindow(row, game.Screen().GetWidth(), game.Screen().GetHeight());
  }

  // The name typed over the one the screen suggests.
  void TypeName(const std::string& sLayout, const std::string& sName) {
    EXPECT_TRUE(m_pGame->Click(sLayout, "name"));
    EXPECT_TRUE(m_pGame->Key("End"));
    for (size_t i = 0; i < std::string("Player").size(); ++i) EXPECT_TRUE(m_pGame->Key("BackSpace"));
    EXPECT_TRUE(m_pGame->Type(sName));
  }

  // On the map of a 4 : 3 window, which shows the map's left end one to one: the first level
  // started by a double click on its sign, whose foot stands at (150, 348). A slow frame may take
  // the two clicks apart, as it may for a player, who then double-clicks again.
  void StartTheFirstLevel() {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return;
    const size_t iShown = game.Count(Shown("level"));  // a level played before has been shown
    ASSERT_TRUE(game.ThenWait(kFirstLevelStarted, [&] {
      game.DoubleClickAt({150, 768 - 348 - 24});
    })) << game.Game().Output();
    ASSERT_TRUE(game.WaitForMore(Shown("level"), iShown)) << game.Game().Output();
    Settle();
    Shot("level");
  }

  // The first level played on a 4 : 3 window until its results show: the fallen tree across the road
  // (art/levels/level600.txt) clicked, then the wood behind it, whose clicks are refused until the
  // road is clear; the wood is clicked again after each pause.
  // A wait before the first click lets the level's own arrivals happen first (the clock waits for
  // the first click): the helicopter's rescue dog digs two more workers out of the shed.
  void PlayTheFirstLevelToItsResults(std::chrono::milliseconds pause = std::chrono::seconds(2),
                                     std::chrono::seconds before = std::chrono::seconds(0)) {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return;
    std::this_thread::sleep_for(before);
    Settle();
    EXPECT_TRUE(game.ClickAt(game.ScenePoint(565.0f, 302.0f)));  // the tree: its clearing gives wood
    Settle();
    Shot("tree");
    GatherTheFirstLevelsWoodToItsResults(pause);
  }
  // The first level's tree ordered, its wood clicked after each pause until the results show.
  void GatherTheFirstLevelsWoodToItsResults(std::chrono::milliseconds pause = std::chrono::seconds(2)) {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return;
    // A level played before has shown its results already.
    const size_t iResults = game.Count(Shown("finish"));
    const size_t iFinished = game.Count("cMagicWidget: Finish-Level 1\n");
    const auto end = std::chrono::steady_clock::now() + kRealWindowTimeout;
    size_t iNotices = game.Count(Shown("messagebox"));
    while (game.Count(Shown("finish")) == iResults && game.Game().IsRunning() &&
           std::chrono::steady_clock::now() < end) {
      AnswerNewNotice(iNotices);
      for (const float x : {800.0f, 1040.0f}) EXPECT_TRUE(game.ClickAt(game.ScenePoint(x, 384.0f)));
      std::this_thread::sleep_for(pause);
    }
    ASSERT_TRUE(game.WaitForMore("cMagicWidget: Finish-Level 1\n", iFinished)) << game.Game().Output();
    ASSERT_TRUE(game.WaitForMore(Shown("finish"), iResults)) << game.Game().Output();
    Shot("results");
  }

  // A notice that has come up in play since the count (a save that failed, at an achievement) is
  // answered by its one button, as a player would; the count follows.
  void AnswerNewNotice(size_t& iNotices) {
    if (m_pGame->Count(Shown("messagebox")) <= iNotices) return;
    iNotices = m_pGame->Count(Shown("messagebox"));
    Settle();
    EXPECT_TRUE(m_pGame->Key("Return"));
    Settle();
  }

  // The first level won from the map, its results settled by Enter and left by a second Enter for
  // the map.
  void WinTheFirstLevelBackToTheMap(std::chrono::milliseconds pause = std::chrono::seconds(2),
                                    std::chrono::seconds before = std::chrono::seconds(0)) {
    StartTheFirstLevel();
    PlayTheFirstLevelToItsResults(pause, before);
    if (HasFatalFailure()) return;
    LeaveTheResultsForTheMap();
  }

  // On the results, Enter settles their counting and a second Enter leaves for the map. Results that
  // a slow machine has already counted out leave at the first, and a second Enter there would start
  // the next level: it is pressed only when the first has brought no map within a player's patience.
  void LeaveTheResultsForTheMap() {
    if (HasFatalFailure()) return;
    const size_t iMaps = m_pGame->Count(Shown("map"));
    EXPECT_TRUE(m_pGame->Key("Return"));
    if (m_pGame->WaitForMore(Shown("map"), iMaps, qel::test::kAnswerTimeout)) {
      Settle();
      Shot("map-after");
      return;
    }
    Shot("settled");
    Step("map-after", Shown("map"), [&] { m_pGame->Key("Return"); });
  }

  // The pause menu's End, the map, the main menu and the exit, with nothing to warn of.
  void LeaveTheLevelAndExit() {
    cRealWindowGame& game = *m_pGame;
    Step("pause-end", Shown("escape"), [&] { game.Key("Escape"); });
    Step("end-question", Shown("messagebox"), [&] { game.Click("escapeExtra.lua", "btEnd"); });
    Step("map-again", Shown("map"), [&] { game.Click("messagebox.lua", "ok"); });
    Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
    ExitWithYes();
  }

  // Exit, the question, Yes: the game ends well. The warning lines of its log.
  std::string Exit() {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return {};
    Step("exit-question", Shown("messagebox"), [&] { game.Click("mainExtra.lua", "btExit"); });
    if (HasFatalFailure()) return {};
    EXPECT_TRUE(game.DoUntil(
        "The game's end", [&] { return !game.Game().IsRunning(); },
        [&] { game.Click("messagebox.lua", "ok"); }))
        << game.Game().Output();
    EXPECT_EQ(game.Game().Wait(), 0) << game.Game().Output();
    return WarningLines(game.Game().HtmlLog());
  }
  // The same with nothing to warn of in the log unless the test brought the trouble.
  void ExitWithYes(bool bWarningsExpected = false) {
    const std::string sWarnings = Exit();
    if (!bWarningsExpected) {
      EXPECT_EQ(sWarnings, "");
    }
  }

  // The windows fade in over half a second of game time after the line that shows them; a loaded
  // machine draws fewer frames, so the pause is longer.
  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); }
  // The test's name as a file name: a parametrised test's slash becomes a dash.
  static std::string TestName() {
    std::string sName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(sName.begin(), sName.end(), '/', '-');
    return sName;
  }
  std::string AppFile(const std::string& sRelative) const {
    return m_pGame->Game().AppDir() + "/" + sRelative;
  }
  std::string Settings() const { return ReadWholeFile(AppFile("conf/settings.lua")); }
  // The profile file of the first player's mode (0 normal, 1 multi, 2 relax).
  std::string ProfileFile(int iMode) const {
    return AppFile("profile/plr000/middle" + std::to_string(iMode) + ".dat");
  }

  cTempFolder m_Home;
  std::unique_ptr<cRealWindowGame> m_pGame;
  std::string m_sSize;
  std::string m_sExecutable;
  std::vector<std::string> m_vArguments;
  int m_iRun = 0;
};

}  // namespace qel::test
