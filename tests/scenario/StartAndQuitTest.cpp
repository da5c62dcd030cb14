// The real binary, headless: it starts and runs its loop, a second copy leaves at once, and SIGTERM
// ends it through the ordered shutdown.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scenario/support/Process.h"

namespace {

using qel::test::cGameProcess;

constexpr const char* kStarted = "cMiddle: Logon player with id 'plr000'";  // a first start's fresh player
// The last line a first start logs: the menu scene shows the name prompt over the main menu.
constexpr const char* kStartedUp = "cMiddle: Show window 'profile_new'";

// The position of each text in the output, in order; npos for the first one missing.
size_t FindInOrder(const std::string& sOutput, const std::vector<std::string>& vTexts,
                   std::string& sMissing) {
  size_t iAt = 0;
  for (const std::string& sText : vTexts) {
    iAt = sOutput.find(sText, iAt);
    if (iAt == std::string::npos) {
      sMissing = sText;
      return iAt;
    }
    iAt += sText.size();
  }
  return iAt;
}

TEST(StartAndQuit, RunsUntilSigtermThenShutsDownInOrder) {
  qel::test::cTempFolder home;
  cGameProcess game(home);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.WaitForOutput(kStarted)) << game.Output();
  EXPECT_TRUE(game.IsRunning());
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Output();

  const std::string sOutput = game.Output();
  std::string sMissing;
  const std::vector<std::string> vOrder = {
      "cGame: System paths:",
      "CreateScript",
      "settings.lua",  // the settings file is looked for at start
      "cMiddle: Start game initialization...",
      "cGarden: Start game initialization...",
      "cMiddle: Loading complete. Finish game initialization...",
      kStarted,
      "cRender: Render is Free",
      "cGame: DestroyWindow... Ok",
      "cGame: Clear message's queue... Ok",
      "DestroyScript: Ok",
  };
  EXPECT_NE(FindInOrder(sOutput, vOrder, sMissing), std::string::npos)
      << "missing or out of order: " << sMissing << "\n"
      << sOutput;
  // The quit saved the fresh player, the player list and the settings. Without a settings file the
  // menu puts the "multi" mode in view.
  EXPECT_TRUE(std::filesystem::exists(game.AppDir() + "/profile/plr000/middle0.dat"));
  EXPECT_TRUE(std::filesystem::exists(game.AppDir() + "/profile/info.dat"));
  EXPECT_NE(qel::test::ReadWholeFile(game.AppDir() + "/conf/settings.lua").find("lastMode='1'"),
            std::string::npos);
}

TEST(StartAndQuit, SigintEndsItLikeClosingTheWindow) {
  qel::test::cTempFolder home;
  cGameProcess game(home);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.WaitForOutput(kStarted)) << game.Output();
  game.Signal(SIGINT);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  EXPECT_NE(game.Output().find("DestroyScript: Ok"), std::string::npos);
}

TEST(StartAndQuit, SecondCopyExitsWithZeroWhileTheFirstRuns) {
  qel::test::cTempFolder home;
  cGameProcess first(home);
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(first.WaitForOutput(kStartedUp)) << first.Output();
  const std::string sLog = first.HtmlLog();

  cGameProcess second(home);
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(second.Stderr(), "");
  EXPECT_EQ(first.HtmlLog(), sLog);  // the running copy's log is untouched
  EXPECT_TRUE(first.IsRunning());

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0);
}

}  // namespace
