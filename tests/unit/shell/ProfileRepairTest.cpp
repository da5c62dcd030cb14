// The repairs of the values a profile file holds that the game could not use, one rule a case.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <string>
#include <vector>

#include "game/shell/ProfileRepair.h"

namespace {

// A text that does not parse is reported as a failure with the text itself, which points to a
// typing error in the table below and not to the repair.
Json::Value Parse(const std::string& sText) {
  Json::Value value;
  EXPECT_TRUE(Json::Reader().parse(sText, value)) << sText;
  return value;
}

// A row with no paths is one the repair must leave alone. Paths join the member names with slashes
// from the root down, as in levels/600/stars.
struct tRepairCase {
  const char* m_pName;
  const char* m_pProfile;
  const char* m_pRepaired;            // the tree after the repair
  std::vector<std::string> m_vPaths;  // of the repairs, in order
};

class ProfileRepairTest : public ::testing::TestWithParam<tRepairCase> {};

TEST_P(ProfileRepairTest, RepairsToTheNearestSoundValueAndSaysWhat) {
  const tRepairCase& c = GetParam();
  Json::Value profile = Parse(c.m_pProfile);
  std::vector<std::string> vPaths;
  // The tree is changed in place and the list of repairs is returned, so both have to be checked:
  // the list here, the tree further down.
  for (const tProfileRepair& repair : RepairProfile(profile)) {
    vPaths.push_back(repair.m_sPath);
    EXPECT_FALSE(repair.m_sWhat.empty()) << repair.m_sPath;
  }
  // Order counts. Level records come before the counts at the root, even where the text has
  // total_stars first.
  EXPECT_EQ(vPaths, c.m_vPaths);
  // As texts: a repaired count is written unsigned, which the reader reads back as a plain number.
  EXPECT_EQ(profile.toStyledString(), Parse(c.m_pRepaired).toStyledString());
  // What was repaired needs no second repair.
  EXPECT_TRUE(RepairProfile(profile).empty());
}

// Counts are held between 0 and 2147483647, stars between 0 and 3, times between 0 and the largest
// float. A fraction is cut, so 2.5 stars become 2, while 3.0 is whole and stays unreported. A
// level name given as a whole number becomes text, 603.0 turning into "603"; 1.5 or true becomes
// null. A count or time that is no number is removed from its object, and so is a level record
// that is neither an object nor null.
const tRepairCase kRepairCases[] = {
    {"SoundProfile",
     R"({"game_mode": "single", "max_level": "604", "levels": {"600": {"stars": 3}}, "finish": {"level": "600"}})",
     R"({"game_mode": "single", "max_level": "604", "levels": {"600": {"stars": 3}}, "finish": {"level": "600"}})",
     {}},
    {"LevelsNotAnObject",
     R"({"levels": [1, 2], "max_level": "601"})",
     R"({"levels": {}, "max_level": "601"})",
     {"levels"}},
    {"LevelsANumber", R"({"levels": 7})", R"({"levels": {}})", {"levels"}},
    {"ARecordNotAnObject",
     R"({"levels": {"600": 3, "601": {"stars": 1}, "602": null}})",
     R"({"levels": {"601": {"stars": 1}, "602": null}})",
     {"levels/600"}},
    {"LevelNamesAsNumbers",
     R"({"max_level": 605, "cur_level": 603.0, "extra_max_level": -1})",
     R"({"max_level": "605", "cur_level": "603", "extra_max_level": "-1"})",
     {"max_level", "cur_level", "extra_max_level"}},
    {"LevelNamesOfNoUse",
     R"({"max_level": {"a": 1}, "cur_level": 1.5, "extra_cur_level": true})",
     R"({"max_level": null, "cur_level": null, "extra_cur_level": null})",
     {"max_level", "cur_level", "extra_cur_level"}},
    {"FinishNotARecord", R"({"finish": "600"})", R"({"finish": null})", {"finish"}},
    {"StarsHeldToThree",
     R"({"levels": {"600": {"stars": 4294967295}, "601": {"stars": -2}, "602": {"stars": 2.5}, "603": {"stars": 3.0}}})",
     R"({"levels": {"600": {"stars": 3}, "601": {"stars": 0}, "602": {"stars": 2}, "603": {"stars": 3.0}}})",
     {"levels/600/stars", "levels/601/stars", "levels/602/stars"}},
    {"CountsHeldToTheirLimit",
     R"({"total_stars": 4294967295, "score": -5,
         "levels": {"600": {"last_score": 1e20, "best_score": 12, "total_score": 4294967296, "passes": -1}}})",
     R"({"total_stars": 2147483647, "score": 0,
         "levels": {"600": {"last_score": 2147483647, "best_score": 12, "total_score": 2147483647, "passes": 0}}})",
     {"levels/600/last_score", "levels/600/total_score", "levels/600/passes", "total_stars", "score"}},
    {"TimesHeldToFloats",
     R"({"levels": {"600": {"last_time": -3.5, "best_time": 1e300}}})",
     R"({"levels": {"600": {"last_time": 0.0, "best_time": 3.4028234663852886e38}}})",
     {"levels/600/last_time", "levels/600/best_time"}},
    {"NumbersThatAreNone",
     R"({"total_stars": "lots", "levels": {"600": {"stars": [3], "best_time": true}}})",
     R"({"levels": {"600": {}}})",
     {"levels/600/stars", "levels/600/best_time", "total_stars"}},
};

INSTANTIATE_TEST_SUITE_P(Rules, ProfileRepairTest, ::testing::ValuesIn(kRepairCases),
                         [](const ::testing::TestParamInfo<tRepairCase>& param) {
                           return param.param.m_pName;
                         });

// An array as the root has no members to go through, so it comes back unchanged with no repairs
// listed. Load turns such a file down on its own, with result 3.
TEST(ProfileRepair, ARootThatIsNoObjectIsLeftToTheReader) {
  Json::Value profile = Parse("[1]");
  EXPECT_TRUE(RepairProfile(profile).empty());
  EXPECT_EQ(profile, Parse("[1]"));
}

}  // namespace
