// The real binary on the bundled data: the splash, loading and menu scenes take the focus in turn
// with nothing to warn of, the quit writes the settings and the player list, and a second start
// reads them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenario/support/LogLines.h"
#include "tests/scenario/support/Process.h"

namespace {

using qel::test::cGameProcess;
using qel::test::WarningLines;

constexpr const char* kMenuFocused = "cGame: Set focus to widget with name 'menu'.";
constexpr std::chrono::seconds kMenuStay{7};  // time on the menu: past its first lightning burst (5 s in)

// Starts the game, waits for the menu scene, stays on it for the time and quits it the way closing
// the window does.
std::string RunToTheMenu(cGameProcess& game, std::chrono::seconds stay = std::chrono::seconds(0)) {
  EXPECT_TRUE(game.Start());
  EXPECT_TRUE(game.WaitForOutput(kMenuFocused)) << game.Output();
  std::this_thread::sleep_for(stay);
  EXPECT_TRUE(game.IsRunning()) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  return game.Stderr();
}

size_t Find(const std::string& sText, const std::string& sWanted, size_t iFrom = 0) {
  return sText.find(sWanted, iFrom);
}

// The quit comes as soon as the menu scene has the focus, while its loading mode still loads the
// pictures of the bonus screens: those not loaded yet are let go without a warning.
TEST(StartupScenes, SplashLoadingAndMenuInTurnWithoutAWarning) {
  qel::test::cTempFolder home;
  cGameProcess game(home);
  const std::string sOutput = RunToTheMenu(game);

  const std::vector<std::string> vOrder = {
      "cGarden: Start game initialization...",
      "cGame: Set focus to widget with name 'splash'.",
      "cGarden: Show splash screen...",
      "cMiddle: End splash screen",
      "cGame: Set focus to widget with name 'loading'.",
      "cMiddle: Start loading...",
      "cMiddle: Loading complete. Finish game initialization...",
      kMenuFocused,
  };
  size_t iAt = 0;
  for (const std::string& sLine : vOrder) {
    iAt = Find(sOutput, sLine, iAt);
    ASSERT_NE(iAt, std::string::npos) << "missing or out of order: " << sLine << "\n" << sOutput;
  }
  EXPECT_EQ(WarningLines(game.HtmlLog()), "");
  EXPECT_TRUE(std::filesystem::exists(game.AppDir() + "/conf/settings.lua"));
  EXPECT_TRUE(std::filesystem::exists(game.AppDir() + "/profile/info.dat"));
  EXPECT_TRUE(std::filesystem::exists(game.AppDir() + "/profile/plr000/middle0.dat"));
}

// The menu plays its thunder on the first burst; every sound it and the controls play is loaded.
TEST(StartupScenes, TheMenuRunsPastItsFirstLightningWithoutAWarning) {
  qel::test::cTempFolder home;
  cGameProcess game(home);
  RunToTheMenu(game, kMenuStay);
  EXPECT_EQ(WarningLines(game.HtmlLog()), "");
}

TEST(StartupScenes, ASecondStartReadsTheSettingsAndThePlayerListBack) {
  qel::test::cTempFolder home;
  {
    cGameProcess first(home);
    const std::string sFirst = RunToTheMenu(first);
    EXPECT_NE(Find(sFirst, "cMiddle: Switch to player ''"), std::string::npos) << sFirst;
  }
  cGameProcess second(home);
  const std::string sSecond = RunToTheMenu(second);
  EXPECT_EQ(Find(sSecond, "No settings file"), std::string::npos) << sSecond;
  // The active player's id comes back from the list the first run wrote.
  EXPECT_NE(Find(sSecond, "cMiddle: Switch to player 'plr000'"), std::string::npos) << sSecond;
  EXPECT_NE(Find(sSecond, "cMiddle: Logon player with id 'plr000'"), std::string::npos) << sSecond;
  EXPECT_EQ(WarningLines(second.HtmlLog()), "");
}

}  // namespace
