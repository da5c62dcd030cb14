// The real binary in a real X window: a player whose profile has finished the story opens the bonus
// campaign from the main menu, the bonus map starts its first level, and leaving it goes back
// through the bonus map to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::Shown;
using qel::test::WriteProfile;

constexpr qel::test::tScreenSize kScreen{1440, 900};

// The last story level won, so the bonus campaign is unlocked.
constexpr const char* kStoryFinished = R"({
  "max_level": "649", "cur_level": "649", "total_stars": 3, "shopFirstTime": true,
  "extra_unlocked": 1,
  "levels": {"649": {"stars": 3, "passes": 1, "last_time": 60.0, "best_time": 60.0}}
})";

class RealInputBonusCampaign : public qel::test::cRealInputFixture {};

TEST_F(RealInputBonusCampaign, TheBonusButtonOpensTheBonusMapWhoseFirstLevelIsPlayed) {
  Start(kScreen);
  EnterName("Ann", "normal");
  ExitWithYes();
  ASSERT_TRUE(WriteProfile(ProfileFile(0), kStoryFinished));
  cRealWindowGame& game = Restart(kScreen);
  Step("bonus-map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartPlayExtra"); });
  Step("level", "cMagicWidget: Start-Level 51", [&] { game.Click("map.lua", "play"); });
  EXPECT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
  Settle();
  Shot("in-play");
  Step("pause", Shown("escape"), [&] { game.Key("Escape"); });
  Step("end-question", Shown("messagebox"), [&] { game.Click("escapeExtra.lua", "btEnd"); });
  Step("bonus-map-again", Shown("map"), [&] { game.Click("messagebox.lua", "ok"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sProfile = qel::test::ReadProfile(ProfileFile(0));
  EXPECT_NE(sProfile.find("\"extra_cur_level\" : \"650\""), std::string::npos) << sProfile;
  EXPECT_NE(sProfile.find("\"max_level\" : \"649\""), std::string::npos) << sProfile;
}

}  // namespace
