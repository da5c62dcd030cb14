// The real binary in a real X window on a player's profile that holds values the game could not
// use: the player meets them on the world map and in the levels, and the game repairs them.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::ReadProfile;
using qel::test::Shown;
using qel::test::WriteProfile;

constexpr qel::test::tScreenSize kScreen = qel::test::k4To3Screen;

class HostileProfile : public qel::test::cRealInputFixture {
 protected:
  // A player named at a first start, whose profile of the normal mode is then the text given, and
  // the game started again on it.
  cRealWindowGame& StartOn(const std::string& sProfile) {
    Start(kScreen);
    EnterName("Ann", "normal");
    ExitWithYes();
    EXPECT_TRUE(WriteProfile(ProfileFile(0), sProfile));
    return Restart(kScreen);
  }
};

// The highest level reached names no point of the map: the map shows the chain up to the point of
// the highest name below it, the current level follows, and both are repaired once.
TEST_F(HostileProfile, AHighestLevelThatIsNoPointOfTheMapIsRepairedOnTheMap) {
  cRealWindowGame& game = StartOn(R"({"max_level": "699", "cur_level": "699", "levels": [1, 2, 3]})");
  EXPECT_EQ(game.Count("cPlayer::Load: Profile value levels repaired: no object of level records, emptied"),
            1u)
      << game.Game().Output();
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  for (const char* pKey : {"max_level '699'", "cur_level '699'"})
    EXPECT_EQ(game.Count(std::string("cMapWidget: Profile value ") + pKey +
                         " names no level open on the map: repaired to '649'"),
              1u)
        << game.Game().Output();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  Step("map-again", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  EXPECT_EQ(game.Count("names no level open on the map"), 2u);
  Step("menu-again", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes(true);
  const std::string sProfile = ReadProfile(ProfileFile(0));
  EXPECT_NE(sProfile.find("\"max_level\" : \"649\""), std::string::npos) << sProfile;
  EXPECT_NE(sProfile.find("\"cur_level\" : \"649\""), std::string::npos) << sProfile;
  EXPECT_NE(sProfile.find("\"levels\" : {"), std::string::npos) << sProfile;
}

// Totals at the end of their range: the first level won on them leaves every total at its limit
// (a sum that wrapped would be negative, and the sanitizer build would stop at it), and the map and
// the shop show the same star count.
TEST_F(HostileProfile, AWinOnTotalsAtTheirLimitKeepsThemThere) {
  cRealWindowGame& game = StartOn(R"({
    "max_level": "600", "cur_level": "600", "total_stars": 4294967295, "score": 2147483000,
    "shopFirstTime": true, "wasShopFirstTimeBuying": true,
    "levels": {"600": {"total_score": 4294967000, "passes": 4294967295, "stars": -1}}
  })");
  for (const char* pRepair :
       {"levels/600/total_score", "levels/600/passes", "levels/600/stars", "total_stars"})
    EXPECT_EQ(game.Count(std::string("Profile value ") + pRepair + " repaired"), 1u) << game.Game().Output();
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  WinTheFirstLevelBackToTheMap();
  Step("shop", Shown("shop0"), [&] { game.Click("map.lua", "shop0"); });
  Step("shop-back", Shown("map"), [&] { game.Click("shop0.lua", "btResume"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes(true);
  const std::string sProfile = ReadProfile(ProfileFile(0));
  for (const char* pTotal :
       {"\"total_stars\" : 2147483647", "\"score\" : 2147483647", "\"total_score\" : 2147483647",
        "\"passes\" : 2147483647", "\"stars\" : 3", "\"max_level\" : \"601\""})
    EXPECT_NE(sProfile.find(pTotal), std::string::npos) << pTotal << " in " << sProfile;
}

}  // namespace
