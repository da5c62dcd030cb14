// The tutorial of the first levels as a new player meets it in a real window with hints on: each hint
// shows in its frame with its arrow, and the player clicks where the arrow points. Each step leaves a
// screenshot in the test's home (copied into $BRIMWALD_SCREENSHOT_DIR when that is set).
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::k4To3Screen;
using qel::test::ReachedLevel;
using qel::test::ReadProfile;
using qel::test::Shown;

std::string HintShown(const std::string& sKey) { return "cTraining: Show hint '" + sKey + "'"; }

constexpr int kFirstLevelName = 600;

// Where the sawmill, the first option of the build menu, stands from the place the menu was opened on.
constexpr float kFirstOptionX = -97.0f;
constexpr float kFirstOptionY = 26.0f;
// Where the upgrade button of a building's menu stands from the building, the menu's destroy button
// hidden.
constexpr float kUpgradeButtonX = -52.0f;
constexpr float kUpgradeButtonY = 87.0f;

class RealInputTutorial : public qel::test::cRealInputFixture {
 protected:
  // The hint of that key awaited, and shown to the player for a look.
  void AwaitHint(const std::string& sKey) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_pGame->WaitFor(HintShown(sKey))) << sKey << "\n" << m_pGame->Game().Output();
    Settle();
    Shot(sKey);
  }
  // A profile that has reached the level, and the level started from the map by Enter.
  cRealWindowGame& StartTheLevelReached(const std::string& sLevel) {
    cRealWindowGame& game = StartWithProfile(k4To3Screen, ReachedLevel(sLevel));
    Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
    const int iNumber = std::stoi(sLevel) - kFirstLevelName + 1;  // the start line counts from 1
    Step("level", "cMagicWidget: Start-Level " + std::to_string(iNumber), [&] { game.Key("Return"); });
    return game;
  }
  // A click where a hint's arrow points on the level, and a look at what it brought.
  void ClickAndLook(float x, float y, const std::string& sShot) {
    EXPECT_TRUE(m_pGame->ClickAt(m_pGame->ScenePoint(x, y)));
    Settle();
    Shot(sShot);
  }
};

// Level 1 (art/levels/level600.txt, data/level/level600.lua): once the helicopter has set the rescue
// dog down, the hint points at the fallen tree, then, the road clear, at the wood; to the results.
TEST_F(RealInputTutorial, ANewPlayerFollowsTheHintsOfTheFirstLevelToItsResults) {
  cRealWindowGame& game = Start(k4To3Screen);
  EnterName("Ann", "normal");
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  StartTheFirstLevel();
  // The helicopter brings the dog first; the hints wait for it.
  AwaitHint("hint600_tree");
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(565.0f, 302.0f)));  // the tree the arrow points at
  // The wood's hint waits until the worker has cleared the road to it.
  AwaitHint("hint600_wood");
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(800.0f, 384.0f)));
  Settle();
  Shot("hints-done");
  GatherTheFirstLevelsWoodToItsResults();
  EXPECT_EQ(game.Count("cTraining: Show hint"), 2u) << "a hint showed twice or one more";
  LeaveTheResultsForTheMap();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sPlayed = ReadProfile(ProfileFile(0));
  EXPECT_NE(sPlayed.find("\"stars\" : 3"), std::string::npos) << sPlayed;
}

// Level 3 (art/levels/level602.txt): the hint points at the empty place; its menu opened, at the
// sawmill's button; once the sawmill has made its wood, at the wood.
TEST_F(RealInputTutorial, TheFirstBuildingIsRaisedWhereTheHintsPoint) {
  cRealWindowGame& game = StartTheLevelReached("602");
  AwaitHint("hint602_build");
  ClickAndLook(600.0f, 440.0f, "build-menu");
  ClickAndLook(600.0f + kFirstOptionX, 440.0f + kFirstOptionY, "sawmill-ordered");
  AwaitHint("hint602_wood");
  ClickAndLook(550.0f, 380.0f, "wood-ordered");
  EXPECT_EQ(game.Count("cTraining: Show hint"), 2u);
  LeaveTheLevelAndExit();
}

// Level 8 (art/levels/level607.txt): the hint points at the sawmill that stands; its menu opened, at
// the upgrade button; the upgrade ordered, at the sawmill's wood.
TEST_F(RealInputTutorial, TheFirstUpgradeIsOrderedWhereTheHintsPoint) {
  cRealWindowGame& game = StartTheLevelReached("607");
  AwaitHint("hint607_upgrade");
  ClickAndLook(400.0f, 460.0f, "upgrade-menu");
  ClickAndLook(400.0f + kUpgradeButtonX, 460.0f + kUpgradeButtonY, "upgrade-ordered");
  // The wood's hint waits for the upgrade's order; the sawmill's wood lies there from the start.
  AwaitHint("hint607_wood");
  ClickAndLook(350.0f, 395.0f, "wood-ordered");
  EXPECT_EQ(game.Count("cTraining: Show hint"), 2u);
  LeaveTheLevelAndExit();
}

}  // namespace
