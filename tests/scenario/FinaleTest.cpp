// The real binary in a real X window: a player who has come to the last bonus level starts it from
// the bonus map and plays it by clicks on the level's objects (art/levels/level669.txt) until the
// crew has flown out; its results lead to the credits, and leaving the credits goes to the main menu.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::Shown;

constexpr qel::test::tScreenSize kScreen{1440, 900};
constexpr const char* kFinaleStarted = "cMagicWidget: Start-Level 70";
constexpr const char* kFinaleFinished = "cMagicWidget: Finish-Level 70\n";

// The story and the bonus levels before the last won, the last one chosen on the bonus map.
constexpr const char* kAtTheFinale = R"({
  "max_level": "649", "cur_level": "649", "total_stars": 6, "shopFirstTime": true,
  "extra_unlocked": 1, "extra_max_level": "669", "extra_cur_level": "669",
  "levels": {"649": {"stars": 3, "passes": 1, "last_time": 60.0, "best_time": 60.0},
             "661": {"stars": 3, "passes": 1, "last_time": 60.0, "best_time": 60.0}}
})";

struct tTarget {
  float m_fX;
  float m_fY;
};

// What a player clicks on the level, in the level's coordinates: the heap on the way to the first
// tap, the taps and the fires they feed, the fallen houses (the first hides the hurt man the medic
// tends where it stood), the two on the roofs and the goods lying about. A click the level refuses
// (a fire whose tap is open, a way still closed, a house already searched) costs nothing and is made
// again later.
constexpr tTarget kTargets[] = {
    {400, 420}, {400, 600}, {640, 300},  {520, 560},  {640, 615},  {280, 420},  {280, 540},
    {400, 140}, {520, 100}, {760, 100},  {760, 220},  {760, 160},  {1000, 80},  {800, 400},
    {800, 480}, {800, 560}, {1120, 300}, {1120, 120}, {1000, 180}, {1240, 440}, {1240, 160},
};
// Each target is clicked at its foot and higher up: a small sprite or a person on a roof is hit by
// the one, a tall one by the other.
constexpr float kClickHeights[] = {4.0f, 18.0f};
// The level takes two minutes of play; a loaded machine draws slowly in software, and the game then
// runs at its frame rate.
constexpr std::chrono::milliseconds kPlayTimeout = qel::test::Patience(std::chrono::minutes(15));

class RealInputFinale : public qel::test::cRealInputFixture {
 protected:
  // Rounds of clicks over the targets until the results show; a notice that comes up in play is
  // answered.
  void PlayToTheResults() {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return;
    const auto end = std::chrono::steady_clock::now() + kPlayTimeout;
    size_t iNotices = game.Count(Shown("messagebox"));
    int iRound = 0;
    while (game.Count(Shown("finish")) == 0 && game.Game().IsRunning() &&
           std::chrono::steady_clock::now() < end) {
      AnswerNewNotice(iNotices);
      // The ending plays alone; once the level has finished, a click could fall on its results.
      if (game.Count("cMagicWidget: Finish-Level") == 0) {
        for (const tTarget& target : kTargets)
          for (const float fUp : kClickHeights)
            EXPECT_TRUE(game.ClickAt(game.ScenePoint(target.m_fX, target.m_fY + fUp)));
      }
      if (++iRound == 2) Shot("in-play");
      std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    ASSERT_TRUE(game.WaitFor(kFinaleFinished)) << game.Game().Output();
    ASSERT_TRUE(game.WaitFor(Shown("finish"))) << game.Game().Output();
    Settle();
    Shot("results");
  }
};

TEST_F(RealInputFinale, TheLastBonusLevelEndsWithTheFlightOutAndItsResultsLeadToTheCredits) {
  cRealWindowGame& game = StartWithProfile(kScreen, kAtTheFinale);
  Step("bonus-map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartPlayExtra"); });
  Step("level", kFinaleStarted, [&] { game.Click("map.lua", "play"); });
  EXPECT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
  Settle();
  PlayToTheResults();
  // Enter settles the results' counting, a second Enter closes them: the credits, not the map. On a
  // slow machine a repeated Enter can fall on the credits already and leave them: the menu's focus
  // is then counted from before the results were left.
  const size_t iMaps = game.Count(Shown("map"));
  const size_t iMenus = game.Count(qel::test::kMenuFocused);
  const size_t iMenuShown = game.Count(Shown("menu"));
  EXPECT_TRUE(game.Key("Return"));
  if (!game.WaitForMore(Shown("credits"), 0, qel::test::kAnswerTimeout)) {
    Step("credits", Shown("credits"), [&] { game.Key("Return"); });
  } else {
    Settle();
    Shot("credits");
  }
  EXPECT_EQ(game.Count(Shown("map")), iMaps);
  // Escape leaves the credits for the main-menu scene, whose first screen may take a while to show.
  if (game.Count(qel::test::kMenuFocused) == iMenus)
    Step("menu", qel::test::kMenuFocused, [&] { game.Key("Escape"); });
  EXPECT_TRUE(game.WaitForMore(Shown("menu"), iMenuShown)) << game.Game().Output();
  EXPECT_GT(game.Count(qel::test::kMenuFocused), iMenus);
  EXPECT_EQ(game.Count(Shown("map")), iMaps);
  ExitWithYes();
  const std::string sProfile = qel::test::ReadProfile(ProfileFile(0));
  EXPECT_NE(sProfile.find("\"669\""), std::string::npos) << sProfile;
}

}  // namespace
