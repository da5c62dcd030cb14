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
using qel::test::tWindowPoint;

std::string HintShown(const std::string& sKey) { return "cTraining: Show hint '" + sKey + "'"; }

// Where the sawmill, the first option of the build menu, stands from the place the menu was opened on.
constexpr float kFirstOptionX = -97.0f;
constexpr float kFirstOptionY = 26.0f;

class RealInputTutorial : public qel::test::cRealInputFixture {
 protected:
  // The hint of that key awaited, and shown to the player for a look.
  void AwaitHint(const std::string& sKey) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_pGame->WaitFor(HintShown(sKey))) << sKey << "\n" << m_pGame->Game().Output();
    Settle();
    Shot(sKey);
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
  cRealWindowGame& game = StartWithProfile(k4To3Screen, ReachedLevel("602"));
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("level", "cMagicWidget: Start-Level 3", [&] { game.Key("Return"); });
  AwaitHint("hint602_build");
  const tWindowPoint place = game.ScenePoint(600.0f, 440.0f);
  EXPECT_TRUE(game.ClickAt(place));
  Settle();
  Shot("build-menu");
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(600.0f + kFirstOptionX, 440.0f + kFirstOptionY)));
  Settle();
  Shot("sawmill-ordered");
  AwaitHint("hint602_wood");
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(550.0f, 380.0f)));
  Settle();
  Shot("wood-ordered");
  EXPECT_EQ(game.Count("cTraining: Show hint"), 2u);
  Step("pause", Shown("escape"), [&] { game.Key("Escape"); });
  Step("end-question", Shown("messagebox"), [&] { game.Click("escapeExtra.lua", "btEnd"); });
  Step("map-again", Shown("map"), [&] { game.Click("messagebox.lua", "ok"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
}

}  // namespace
