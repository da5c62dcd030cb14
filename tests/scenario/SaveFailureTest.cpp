// The real binary in a real X window, saving where it cannot: the player is told once for each
// cause, the old files stay whole, and the saves that follow try again.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/ReadOnlyFolder.h"
#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cReadOnlyFolder;
using qel::test::cRealWindowGame;
using qel::test::ReadProfile;
using qel::test::ReadWholeFile;
using qel::test::Shown;

class SaveFailure : public qel::test::cRealInputFixture {};

// The profile's folder and the settings' folder take no writes when the level saves: one notice
// for the one cause, in play or over the map the results lead to; nothing on disk changes. Once the folders
// take writes again, the save at quit keeps the won level.
TEST_F(SaveFailure, TheResultsThatCannotBeSavedAreToldAndSavedAtQuit) {
  Start(qel::test::k4To3Screen);
  EnterName("Ann", "normal");
  ExitWithYes();
  cRealWindowGame& game = Restart(qel::test::k4To3Screen);
  const std::string sProfile = ReadWholeFile(ProfileFile(0));
  const std::string sSettings = Settings();
  cReadOnlyFolder profileFolder(AppFile("profile/plr000"));
  cReadOnlyFolder confFolder(AppFile("conf"));
  ASSERT_TRUE(profileFolder.IsSet() && confFolder.IsSet());

  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  WinTheFirstLevelBackToTheMap();
  EXPECT_EQ(game.Count(Shown("messagebox")), 1u) << game.Game().Output();
  EXPECT_EQ(game.Count("cMiddle: Not saved: the folder takes no writes; the player is told"), 1u)
      << game.Game().Output();
  // The first save may come in play (an achievement won on the way), where the notice
  // was answered; the results then save the profile and the settings.
  const std::string sOutput = game.Game().Output();
  const bool bToldInPlay = sOutput.find(Shown("messagebox")) < sOutput.find("cMagicWidget: Finish-Level 1");
  EXPECT_EQ(game.Count("not saved"), bToldInPlay ? 3u : 2u) << sOutput;
  Settle();
  Shot("told");
  EXPECT_EQ(ReadWholeFile(ProfileFile(0)), sProfile);
  EXPECT_EQ(Settings(), sSettings);
  if (!bToldInPlay) {
    EXPECT_TRUE(game.Key("Return"));  // the notice's one button, over the map
  }
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });

  profileFolder.Release();
  confFolder.Release();
  ExitWithYes(true);
  EXPECT_EQ(game.Count(Shown("messagebox")), 2u);  // the exit's question, and no other notice
  const std::string sSaved = ReadProfile(ProfileFile(0));
  EXPECT_NE(sSaved.find("\"max_level\" : \"601\""), std::string::npos) << sSaved;
  EXPECT_NE(sSaved.find("\"stars\" : 3"), std::string::npos) << sSaved;
}

}  // namespace
