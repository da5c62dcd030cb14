/*
 * Checks how level results are written into the active profile, a JSON tree, and read back:
 * scores, stars, times, locks and the current level. The save functions get a level name and
 * update its entry under "levels", while the star total and the highest and current levels are
 * kept at the top of the profile. The tests set profile keys directly, call one function and read
 * the same keys again. Levels are identified by the name inside their buffer, not by the buffer's
 * index, so tests on the current level fill buffers first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/LevelResults.h"
#include "game/shell/ProfileValue.h"
#include "tests/unit/startup/GardenFixture.h"

namespace {

using namespace shelltest;

// Starts the game in the constructor, so a profile is there before any test body runs, also in
// suites derived from this one.
class LevelResultsTest : public cGardenTest {
 protected:
  LevelResultsTest() { Start(); }
  Json::Value& Profile() { return *m_Garden.GetProfiles().GetActiveProfile(); }
  // Indexing a non-const JSON value creates absent keys as null, so even a read through this
  // helper adds the level's entry to the profile.
  Json::Value& Results(const char* pLevel) { return Profile()["levels"][pLevel]; }
};

TEST_F(LevelResultsTest, ScoresKeepTheLastTheBestAndTheSum) {
  struct tStep {
    unsigned int m_uScore, m_uLast, m_uBest, m_uTotal;
  };
  // A lower score replaces only the last one: after 100, a score of 80 leaves the best at 100 and
  // brings the sum to 180.
  const std::vector<tStep> vSteps = {{100, 100, 100, 100}, {80, 80, 100, 180}, {120, 120, 120, 300}};
  for (const tStep& step : vSteps) {
    SaveLevelScore("005", step.m_uScore);
    EXPECT_EQ(Results("005")["last_score"].asUInt(), step.m_uLast) << step.m_uScore;
    EXPECT_EQ(Results("005")["best_score"].asUInt(), step.m_uBest) << step.m_uScore;
    EXPECT_EQ(Results("005")["total_score"].asUInt(), step.m_uTotal) << step.m_uScore;
  }
}

TEST_F(LevelResultsTest, StarsAreOnlyRaised) {
  struct tStep {
    unsigned int m_uStars, m_uGain, m_uLevelStars, m_uTotal;
  };
  Profile()["total_stars"] = 4u;  // stars of other levels
  // Only the gain over the level's old count goes into the total. From 4, two stars give 6; one
  // star then gains 0; three gain 1 and give 7.
  const std::vector<tStep> vSteps = {{2, 2, 2, 6}, {1, 0, 2, 6}, {3, 1, 3, 7}, {3, 0, 3, 7}};
  for (const tStep& step : vSteps) {
    // A value no step produces, so a gain of 0 must be written as well and not just skipped.
    m_Garden.SetStarsGained(99);
    EXPECT_EQ(SaveLevelStars("007", step.m_uStars), step.m_uGain) << step.m_uStars;
    EXPECT_EQ(m_Garden.GetStarsGained(), static_cast<int>(step.m_uGain)) << step.m_uStars;
    EXPECT_EQ(Results("007")["stars"].asUInt(), step.m_uLevelStars) << step.m_uStars;
    EXPECT_EQ(Profile()["total_stars"].asUInt(), step.m_uTotal) << step.m_uStars;
  }
}

// Sums stop at the largest count the game's readers hold instead of wrapping.
TEST_F(LevelResultsTest, TotalsStopAtTheirLimit) {
  Results("005")["total_score"] = kMaxProfileCount - 10;
  SaveLevelScore("005", 1000);
  EXPECT_EQ(Results("005")["total_score"].asUInt(), kMaxProfileCount);
  Profile()["total_stars"] = kMaxProfileCount - 1;
  // The full gain of 3 is returned although the total had room for only 1 more: the cap applies to
  // the sum, not to the gain.
  EXPECT_EQ(SaveLevelStars("006", 3), 3u);
  EXPECT_EQ(Profile()["total_stars"].asUInt(), kMaxProfileCount);
  EXPECT_EQ(GetTotalStars(), static_cast<int>(kMaxProfileCount));
  struct tSum {
    unsigned int m_uTotal, m_uAdd, m_uSum;
  };
  // The third case would wrap in 32 bits, and its total already exceeds the limit; the result is
  // the limit in both respects.
  for (const tSum& sum :
       {tSum{1, 2, 3}, tSum{kMaxProfileCount, 1, kMaxProfileCount},
        tSum{0xFFFFFFFFu, 0xFFFFFFFFu, kMaxProfileCount}, tSum{kMaxProfileCount - 1, 1, kMaxProfileCount}})
    EXPECT_EQ(AddCapped(sum.m_uTotal, sum.m_uAdd), sum.m_uSum) << sum.m_uTotal << " + " << sum.m_uAdd;
}

// The star count the map and the shop show and spend: a value the game could not have written
// reads as the largest count, never as a negative or zero one.
TEST_F(LevelResultsTest, TheStarCountIsOneNumberForEveryScreen) {
  // An absent value and text, even text made of digits, read as 0. Only a number above the limit
  // is cut to it.
  const std::pair<Json::Value, int> kCases[] = {
      {Json::Value(30u), 30},
      {Json::Value(0xFFFFFFFFu), static_cast<int>(kMaxProfileCount)},
      {Json::Value(), 0},
      {Json::Value("12"), 0}};
  for (const auto& [value, iStars] : kCases) {
    Profile()["total_stars"] = value;
    EXPECT_EQ(GetTotalStars(), iStars) << value.toStyledString();
  }
}

TEST_F(LevelResultsTest, TimesKeepTheLastAndTheFewestSeconds) {
  // The best time falls only when a run is faster: 95.5 replaces 120, then 130 changes the last
  // time alone.
  Results("003")["best_time"] = 120.0;
  SaveLevelTime("003", 95.5f);
  EXPECT_EQ(Results("003")["last_time"].asFloat(), 95.5f);
  EXPECT_EQ(Results("003")["best_time"].asFloat(), 95.5f);
  SaveLevelTime("003", 130.0f);
  EXPECT_EQ(Results("003")["last_time"].asFloat(), 130.0f);
  EXPECT_EQ(Results("003")["best_time"].asFloat(), 95.5f);
  SaveLevelTime("004", 42.0f);  // no best time yet
  EXPECT_EQ(Results("004")["best_time"].asFloat(), 42.0f);
}

// The highest levels stored in the profile for the normal and the extra game, the level asked
// about, and whether it is locked.
struct tLockCase {
  const char* m_pMax;       // null: key absent
  const char* m_pExtraMax;  // null: key absent
  const char* m_pLevel;
  bool m_bLocked;
};

class LevelLockTest : public LevelResultsTest, public ::testing::WithParamInterface<tLockCase> {};

TEST_P(LevelLockTest, UnlockedAtOrBelowAHighestLevel) {
  const tLockCase& test = GetParam();
  if (test.m_pMax) Profile()["max_level"] = test.m_pMax;
  if (test.m_pExtraMax) Profile()["extra_max_level"] = test.m_pExtraMax;
  EXPECT_EQ(IsLevelLocked(test.m_pLevel), test.m_bLocked);
  EXPECT_TRUE(Profile().isMember("max_level"));  // both keys are looked up
  EXPECT_TRUE(Profile().isMember("extra_max_level"));
}

// Names are compared as text, and a level is locked only if it is greater than both stored names.
// With "604" and "610", level "605" is open through the second; an absent or empty name opens
// nothing here.
INSTANTIATE_TEST_SUITE_P(
    Locks, LevelLockTest,
    ::testing::Values(tLockCase{"610", nullptr, "605", false}, tLockCase{"604", nullptr, "605", true},
                      tLockCase{nullptr, nullptr, "605", true}, tLockCase{"", "", "605", true},
                      tLockCase{"605", nullptr, "605", false}, tLockCase{nullptr, "606", "605", false},
                      tLockCase{"604", "610", "605", false}, tLockCase{"604", "603", "605", true},
                      tLockCase{"605", nullptr, "60", false},  // a proper prefix is smaller
                      tLockCase{"60", nullptr, "605", true}, tLockCase{"099", nullptr, "100", true}));

// The index is added to 600 to get the name, so 5 asks for "605".
TEST_F(LevelResultsTest, ExtraLevelsAreNamedFromSixHundred) {
  Profile()["max_level"] = "605";
  EXPECT_FALSE(IsExtraLevelLocked(5));
  EXPECT_TRUE(IsExtraLevelLocked(6));
  Profile()["max_level"] = "604";
  EXPECT_TRUE(IsExtraLevelLocked(5));
}

TEST_F(LevelResultsTest, TheCurrentLevelIsFoundByName) {
  // The names differ from the indexes on purpose: "013" lies in buffer 12, so a lookup by number
  // would give the wrong answer.
  m_Garden.GetLevelBuffer(12)->GetData() = ToBytes(LevelStream("013"));
  m_Garden.GetLevelBuffer(20)->GetData() = ToBytes(LevelStream("021"));
  EXPECT_EQ(m_Garden.GetCurLevelIndex(), 0);  // no key, and the empty buffers name no level
  Profile()["cur_level"] = "013";
  EXPECT_EQ(m_Garden.GetCurLevelIndex(), 12);
  Profile()["cur_level"] = "999";
  EXPECT_EQ(m_Garden.GetCurLevelIndex(), -1);  // named, but no file brought it

  // Stores the name found in buffer 20, not the index.
  m_Garden.SetCurLevelIndex(20);
  EXPECT_EQ(Profile()["cur_level"].asString(), "021");
  m_Garden.SetExtraMode(true);
  // In extra mode the normal key is looked up too, which creates it again, while setting a level
  // writes "extra_cur_level".
  Profile().removeMember("cur_level");
  EXPECT_EQ(m_Garden.GetCurLevelIndex(), 0);
  EXPECT_TRUE(Profile().isMember("cur_level"));
  m_Garden.SetCurLevelIndex(12);
  EXPECT_EQ(Profile()["extra_cur_level"].asString(), "013");
  EXPECT_EQ(m_Garden.GetCurLevelIndex(), 12);
}

// A current level without a file is not started: one line says so, and the profile stays as it was.
TEST_F(LevelResultsTest, AStartOfALevelWithoutAFileIsRefusedAndChangesNothing) {
  m_Garden.GetLevelBuffer(0)->GetData() = ToBytes(LevelStream("600"));
  Profile()["cur_level"] = "610";
  Results("600")["best_time"] = 95.0;
  // A full copy, so a change to any key, not just the current level, shows in the comparison
  // below.
  const Json::Value before = Profile();
  // Take empties the log, so the next one holds only what the start wrote.
  m_Log.Take();
  EXPECT_FALSE(m_Garden.PlayCurrentLevel("map"));
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"), "cMiddle: Level '610' is not started: it has no level file\n");
  EXPECT_EQ(Profile(), before);
  Profile()["cur_level"] = "600";
  EXPECT_TRUE(m_Garden.PlayCurrentLevel("map"));
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"), "");
}

}  // namespace
