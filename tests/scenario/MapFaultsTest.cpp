// The real binary in a real X window, on a copy of the game whose world map is odd or missing: the
// player meets it from the main menu and on the map.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/support/GameCopy.h"
#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"
#include "tests/scenario/support/RunProgram.h"

namespace {

using qel::test::cGameCopy;
using qel::test::cRealWindowGame;
using qel::test::ReadProfile;
using qel::test::ReadWholeFile;
using qel::test::Shown;
using qel::test::WriteProfile;

constexpr qel::test::tScreenSize kScreen = qel::test::k4To3Screen;

class MapFaults : public qel::test::cRealInputFixture {
 protected:
  MapFaults() { UseExecutable(m_Copy.Executable()); }

  cGameCopy m_Copy{m_Home};
};

// The world map's chain loops: the first point is tagged with the last one. Winning the first level
// moves the current level on and leaves the highest level reached where it was.
TEST_F(MapFaults, AWinOnAMapWhoseChainLoopsKeepsTheHighestLevel) {
  std::string sMap = ReadWholeFile(std::string(BRIMWALD_ART) + "/levels/map.txt");
  const std::string sFirst = "name=\"600\" kind=\"point\" tag=\"\"";
  ASSERT_NE(sMap.find(sFirst), std::string::npos);
  sMap.replace(sMap.find(sFirst), sFirst.size(), "name=\"600\" kind=\"point\" tag=\"649\"");
  ASSERT_EQ(
      qel::test::RunProgram({LEVELBUILD_EXE, "build", m_Home.Write("map.txt", sMap), m_Home / "map.lvl"}), 0);
  m_Copy.Put("level/map.lvl", ReadWholeFile(m_Home / "map.lvl"));

  Start(kScreen);
  EnterName("Ann", "normal");
  ExitWithYes();
  ASSERT_TRUE(WriteProfile(ProfileFile(0), R"({"max_level": "649", "cur_level": "600"})"));
  cRealWindowGame& game = Restart(kScreen);
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  WinTheFirstLevelBackToTheMap();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sProfile = ReadProfile(ProfileFile(0));
  EXPECT_NE(sProfile.find("\"max_level\" : \"649\""), std::string::npos) << sProfile;
  EXPECT_NE(sProfile.find("\"cur_level\" : \"601\""), std::string::npos) << sProfile;
  EXPECT_NE(sProfile.find("\"stars\" : 3"), std::string::npos) << sProfile;
}

// Without the world map the Play buttons tell the player so, and the menu stays.
TEST_F(MapFaults, WithoutTheWorldMapThePlayButtonsTellThePlayer) {
  m_Copy.Remove("level/map.lvl");
  cRealWindowGame& game = Start(kScreen);
  EnterName("Ann", "normal");
  for (const std::string sButton : {"btStartNormal", "btStartPlay"}) {
    Step(sButton, Shown("messagebox"), [&] { game.Click("mainExtra.lua", sButton); });
    EXPECT_TRUE(game.Key("Return"));  // the box's one button
    Settle();
    Shot(sButton + "-after");
  }
  EXPECT_EQ(game.Count("cGame: Set focus to widget with name 'map'."), 0u);
  EXPECT_EQ(game.Count("cMainPXWF: No world map to play on: the menu stays"), 2u) << game.Game().Output();
  ExitWithYes(true);
}

}  // namespace
