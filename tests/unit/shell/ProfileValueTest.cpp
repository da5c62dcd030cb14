/*
 * Checks access to single values of the active profile by a path of up to three names.
 * GetProfileValue walks the path from the root, creates what is missing, and returns a handle
 * whose setters write straight into the live tree; the tests look at that tree through Root.
 * Readings of an unfitting type give a zero or empty result instead of an error. Where the path
 * meets a value that is no object, or no player is logged on, the handle reads as null and its
 * writes are lost.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/shell/GameMode.h"
#include "game/shell/ProfileValue.h"
#include "game/shell/Profiles.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

using namespace shelltest;

class ProfileValueTest : public cProfileFolderTest {
 protected:
  ProfileValueTest() {
    // GetProfileValue takes no cProfiles, so a player has to be logged on before it has a tree to
    // work on. The log of that start is then thrown away.
    m_Profiles.Start(kGameModeSingle);
    m_Log.Take();
  }
  Json::Value& Root() { return *m_Profiles.GetActiveProfile(); }

  cProfiles m_Profiles;
};

TEST_F(ProfileValueTest, ReadingCreatesTheMissingMembers) {
  // Asking is enough to change the tree: levels and 601 become objects and stars a null member,
  // though nothing was written.
  const cProfileValue stars = GetProfileValue("levels", "601", "stars");
  EXPECT_TRUE(stars.IsEmpty());
  EXPECT_EQ(stars.AsInt(), 0);
  EXPECT_EQ(Root(), Object({{"game_mode", "single"},
                            {"levels", Object({{"601", Object({{"stars", Json::Value()}})}})}}));
  GetProfileValue("finish").SetNull();
  EXPECT_TRUE(Root()["finish"].isNull());
  EXPECT_TRUE(Root().isMember("finish"));
}

TEST_F(ProfileValueTest, WritesReplaceTheValue) {
  GetProfileValue("a").SetBool(true);
  GetProfileValue("b").SetInt(-5);
  // Above 2147483647, so it must be kept as unsigned to come back whole.
  GetProfileValue("c").SetUInt(4000000000u);
  GetProfileValue("d").SetCString("text");
  // The length is given because the text has a NUL inside: 4 + 1 + 3 = 8 bytes. Without it the
  // string would end after "with".
  GetProfileValue("e").SetString(std::string("with\0nul", 8));
  GetProfileValue("f").SetCString(nullptr);
  GetProfileValue("levels", "601", "best_time").SetFloat(95.5f);
  // This drops the best_time written just above along with its object.
  GetProfileValue("levels", "601").SetInt(1);  // a level object replaced by a number
  EXPECT_EQ(Root()["a"], true);
  EXPECT_EQ(Root()["b"], -5);
  EXPECT_EQ(Root()["c"], 4000000000u);
  EXPECT_EQ(Root()["d"], "text");
  EXPECT_EQ(Root()["e"].asString(), std::string("with\0nul", 8));
  EXPECT_EQ(Root()["f"], "");
  EXPECT_EQ(Root()["levels"]["601"], 1);
}

struct tReading {
  const char* m_pName;
  Json::Value m_Value;
  int m_iInt;
  unsigned int m_uUInt;
  bool m_bBool;
  float m_fFloat;
  const char* m_pString;
  bool m_bEmpty;
};

// Values out of a type's range read as 0 and do not wrap: -3 as unsigned, 4000000000 as int, 1e30
// as either. Text is not parsed, so "605" reads as 0 and false. Empty containers count as empty
// like null, but empty text does not.
const tReading kReadings[] = {
    {"null", Json::Value(), 0, 0, false, 0.0f, "", true},
    {"true", true, 1, 1, true, 1.0f, "true", false},
    {"false", false, 0, 0, false, 0.0f, "false", false},
    {"zero", 0, 0, 0, false, 0.0f, "0", false},
    {"negative", -3, -3, 0, true, -3.0f, "-3", false},
    {"big_unsigned", 4000000000u, 0, 4000000000u, true, 4.0e9f, "4000000000", false},
    {"real", 2.75, 2, 2, true, 2.75f, "2.75", false},
    {"empty_text", "", 0, 0, false, 0.0f, "", false},
    {"text", "605", 0, 0, false, 0.0f, "605", false},
    {"empty_object", Json::Value(Json::objectValue), 0, 0, false, 0.0f, "", true},
    {"empty_array", Json::Value(Json::arrayValue), 0, 0, false, 0.0f, "", true},
    {"object", Object({{"a", 1}}), 0, 0, false, 0.0f, "", false},
    {"huge_real", 1e30, 0, 0, true, 1e30f, "1e+30", false},
};

class ProfileValueReadingTest : public ProfileValueTest, public testing::WithParamInterface<tReading> {};

// The jsoncpp conversions raise an error for some of these rows, such as asInt on 4000000000 or on
// an object; here they have to give 0.
TEST_P(ProfileValueReadingTest, ConvertsAsTheLibraryDoesAndNeverThrows) {
  const tReading& reading = GetParam();
  Root()["v"] = reading.m_Value;
  const cProfileValue value = GetProfileValue("v");
  EXPECT_EQ(value.AsInt(), reading.m_iInt);
  EXPECT_EQ(value.AsUInt(), reading.m_uUInt);
  EXPECT_EQ(value.AsBool(), reading.m_bBool);
  EXPECT_FLOAT_EQ(value.AsFloat(), reading.m_fFloat);
  EXPECT_EQ(value.AsString(), reading.m_pString);
  EXPECT_EQ(value.IsEmpty(), reading.m_bEmpty);
}

INSTANTIATE_TEST_SUITE_P(Values, ProfileValueReadingTest, testing::ValuesIn(kReadings),
                         [](const testing::TestParamInfo<tReading>& param) { return param.param.m_pName; });

// A damaged or hand-made profile may hold a number where the game expects an object.
TEST_F(ProfileValueTest, APathThroughAValueThatIsNoObjectReadsNullAndIgnoresWrites) {
  Root()["levels"] = 5;
  cProfileValue stars = GetProfileValue("levels", "601", "stars");
  // The name logged is the first one that could not be looked up, here '601', the step right below
  // the number.
  EXPECT_EQ(m_Log.Take(), "cProfileValue: Profile value above '601' is not an object\n");
  EXPECT_TRUE(stars.IsEmpty());
  EXPECT_EQ(stars.AsString(), "");
  stars.SetInt(3);
  EXPECT_EQ(Root()["levels"], 5);
  // An array is no object either: the write under "x" is dropped and the single element stays.
  Root()["list"].append(1);
  GetProfileValue("list", "x").SetBool(true);
  EXPECT_EQ(Root()["list"].size(), 1u);
}

TEST(ProfileValueWithoutProfileTest, ReadsNullAndIgnoresWrites) {
  cProfiles profiles;  // no player logged on
  cProfileValue value = GetProfileValue("game_mode");
  value.SetString("multi");
  EXPECT_TRUE(value.IsEmpty());
  EXPECT_EQ(value.AsString(), "");
  EXPECT_EQ(GetProfileValue("a", "b", "c").AsInt(), 0);
}

}  // namespace
