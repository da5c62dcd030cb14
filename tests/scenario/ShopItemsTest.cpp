// The shop's items at work in a real window driven by pointer and keys: what a bought item raises,
// measured in the level time the game records. Each step leaves a screenshot in the test's home
// (copied into $BRIMWALD_SCREENSHOT_DIR when that is set).
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::k4To3Screen;
using qel::test::ReadProfile;
using qel::test::Shown;

// The first level won, the second reached, 60 stars to spend and the shop already introduced.
constexpr const char* kFirstLevelWon = R"({
  "max_level": "601", "cur_level": "601", "total_stars": 60, "shopFirstTime": true,
  "levels": {
    "600": {"stars": 3, "passes": 1, "last_time": 95.0, "best_time": 95.0, "last_score": 1400, "best_score": 1400}
  }
})";

// The game time of the first level's last play in the profile's text; a negative time without one.
double LastTimeOfTheFirstLevel(const std::string& sProfile) {
  Json::Value root;
  std::string sErrors;
  const std::unique_ptr<Json::CharReader> pReader(Json::CharReaderBuilder().newCharReader());
  if (!pReader->parse(sProfile.data(), sProfile.data() + sProfile.size(), &root, &sErrors)) return -1.0;
  return root["levels"]["600"].get("last_time", -1.0).asDouble();
}

class RealInputShop : public qel::test::cRealInputFixture {};

// The first level played to its results, then the three items of the shop's workers' page bought
// (walking, building and gathering, clearing): played again the same way, the level takes clearly
// less game time. The profile each purchase saves holds the first play's time.
TEST_F(RealInputShop, TheWorkersItemsMakeTheFirstLevelQuicker) {
  // The page's three kinds raised by 0.3 shorten the walks and the clearing, which are most of the
  // level's time; two plays at one speed differ by a few hundredths (the clicks' moments).
  constexpr double kQuicker = 0.95;
  constexpr std::chrono::milliseconds kClickPause{
      500};  // between two clicks on the wood: small beside the play
  // Before the first click the dog digs the shed's two workers out, so that both plays start with
  // the same three workers at home (the clock waits for the first click); a bound of a busy machine.
  constexpr std::chrono::seconds kDogDigsOut{45};
  cRealWindowGame& game = StartWithProfile(k4To3Screen, kFirstLevelWon);
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  WinTheFirstLevelBackToTheMap(kClickPause, kDogDigsOut);
  Step("shop", Shown("shop0"), [&] { game.Click("map.lua", "shop0"); });
  for (const char* pItem : {"btBuyItem0", "btBuyItem1", "btBuyItem2"}) {
    EXPECT_TRUE(game.Click("shop0.lua", pItem));
    Settle();
  }
  const double fWithout = LastTimeOfTheFirstLevel(ReadProfile(ProfileFile(0)));
  Shot("bought");
  Step("shop-back", Shown("map"), [&] { game.Click("shop0.lua", "btResume"); });
  WinTheFirstLevelBackToTheMap(kClickPause, kDogDigsOut);
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sProfile = ReadProfile(ProfileFile(0));
  const double fWith = LastTimeOfTheFirstLevel(sProfile);
  std::printf("The first level took %.1f s of game time without the items, %.1f s with them.\n", fWithout,
              fWith);
  EXPECT_GT(fWithout, 0.0);
  EXPECT_GT(fWith, 0.0) << sProfile;
  EXPECT_LT(fWith, kQuicker * fWithout)
      << "without the items " << fWithout << " s, with them " << fWith << " s";
  EXPECT_NE(sProfile.find("\"btBuyItem2\" : \"yes\""), std::string::npos) << sProfile;
}

}  // namespace
