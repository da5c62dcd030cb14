/*
 * Checks the settings text from single values up to the saved file. Volumes, quoting and the whole
 * text are compared with exact strings, then a bare Lua state runs the text to show that locale
 * names survive the round trip. The file tests save into a temporary profile folder and use a
 * write limit to make a save fail; that limit is global to the file system, so the teardown lifts
 * it again.
 */
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "engine/resources/FileSystem.h"
#include "game/shell/Settings.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

using namespace shelltest;

// Library volumes run from 0 to 10000, and a value outside that range becomes 0, not the nearest
// end. The float for 0.7 lies just below 0.7, so cutting after six digits gives 0.699999.
TEST(SettingsTest, VolumesAreFractionsOfTheLibraryScale) {
  const std::pair<int, const char*> kCases[] = {
      {10000, "soundVolume=1.000000"}, {0, "soundVolume=0.000000"},         {7000, "soundVolume=0.699999"},
      {5000, "soundVolume=0.500000"},  {1, "soundVolume=0.000099"},         {10001, "soundVolume=0.000000"},
      {-1, "soundVolume=0.000000"},    {INT32_MAX, "soundVolume=0.000000"},
  };
  for (const auto& [iVolume, pLine] : kCases) {
    tSettings settings;
    settings.m_fSoundVolume = VolumeFraction(iVolume);
    // The newlines on both sides make the match cover a complete line.
    EXPECT_NE(FormatSettings(settings).find(std::string("\n") + pLine + "\n"), std::string::npos) << iVolume;
  }
}

// Fixes the order of the six lines. The mode is written as quoted text, the booleans and volumes
// bare, and an empty locale still gets its line.
TEST(SettingsTest, TheWholeText) {
  const std::pair<tSettings, const char*> kCases[] = {
      {MakeSettings(false, true, 7000, 7000, "en", 0),
       "runWindowed=false\nshowTips=true\nsoundVolume=0.699999\nmusicVolume=0.699999\n"
       "currentLocale='en'\nlastMode='0'\n"},
      {MakeSettings(true, false, 7000, 10000, "", 2),
       "runWindowed=true\nshowTips=false\nsoundVolume=0.699999\nmusicVolume=1.000000\n"
       "currentLocale=''\nlastMode='2'\n"},
  };
  for (const auto& [settings, pText] : kCases) EXPECT_EQ(FormatSettings(settings), pText);
}

// Control bytes become a backslash and three decimal digits. The fixed width matters when a digit
// follows: NUL and "1" give \0001, which Lua reads as \000 and then 1, whereas \01 would be a
// single byte. Double quotes pass unchanged because the text uses single quotes.
TEST(SettingsTest, LocaleTextsAreQuoted) {
  const std::pair<std::string, std::string> kCases[] = {
      {"en", "en"},
      {"pt-BR", "pt-BR"},
      {"a'b", "a\\'b"},
      {"a\\b", "a\\\\b"},
      {"\\'", "\\\\\\'"},
      {"x\ny", "x\\010y"},
      {"x\r", "x\\013"},
      {std::string("n\0"
                   "1",
                   3),
       "n\\0001"},
      {"\x7f", "\\127"},
      {"\"d\"", "\"d\""},
      {"日本", "日本"},
  };
  for (const auto& [sText, sQuoted] : kCases) EXPECT_EQ(QuoteLuaText(sText), sQuoted) << sText;
}

// Lua itself reads the file back: whatever the locale name, the file runs, sets only its six
// globals and gives back exactly the name.
TEST(SettingsTest, LuaReadsBackAnyLocaleNameUnchanged) {
  const std::string kNames[] = {"en",
                                "",
                                "'",
                                "\\",
                                "a'..os.exit()..'",
                                "x'\nrunWindowed=true --",
                                "\\'; showTips=false --",
                                "]]",
                                std::string("nul\0"
                                            "9",
                                            5),
                                "\x01\x1f\x7f\xff",
                                "déjà vu"};
  for (const std::string& sName : kNames) {
    tSettings settings;
    settings.m_sLocale = sName;
    // No libraries are opened, so if os.exit in a name ever ran as code, it would raise an error
    // that lua_pcall catches.
    lua_State* pState = luaL_newstate();
    const std::string sText = FormatSettings(settings);
    ASSERT_EQ(luaL_loadbufferx(pState, sText.data(), sText.size(), "settings", "t"), LUA_OK) << sText;
    ASSERT_EQ(lua_pcall(pState, 0, 0, 0), LUA_OK) << sText;
    lua_getglobal(pState, "currentLocale");
    size_t iLength = 0;
    // The length is needed because a name may contain NUL.
    const char* pText = lua_tolstring(pState, -1, &iLength);
    EXPECT_EQ(std::string(pText, iLength), sName);
    // Some names would set these two globals if their quote ended the string early, so both must
    // still hold their defaults.
    lua_getglobal(pState, "runWindowed");
    EXPECT_FALSE(lua_toboolean(pState, -1)) << sText;
    lua_getglobal(pState, "showTips");
    EXPECT_TRUE(lua_toboolean(pState, -1)) << sText;
    lua_close(pState);
  }
}

class SettingsFileTest : public cProfileFolderTest {
 protected:
  void TearDown() override { qel::cFileSystem::SetWriteLimitForTests(-1); }
};

TEST_F(SettingsFileTest, SavesTheTextAtomically) {
  fs::create_directories(App("conf"));
  tSettings settings;
  settings.m_sLocale = "de";
  EXPECT_TRUE(SaveSettingsFile(settings));
  const std::string sSaved = ReadWholeFile(App("conf/settings.lua"));
  EXPECT_EQ(sSaved, FormatSettings(settings));

  settings.m_sLocale = "fr";
  // Shorter than the settings text, so the write fails partway.
  qel::cFileSystem::SetWriteLimitForTests(10);
  EXPECT_FALSE(SaveSettingsFile(settings));
  qel::cFileSystem::SetWriteLimitForTests(-1);
  EXPECT_EQ(ReadWholeFile(App("conf/settings.lua")), sSaved);
  EXPECT_EQ(m_Log.Take(), "File: File " + App("conf/settings.lua") + " not saved\n");
  // A single entry means that the failed save left no temporary file beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(App("conf")), fs::directory_iterator()), 1);
}

// The conf folder is not created here: saving reports failure and logs it instead of making the
// folder.
TEST_F(SettingsFileTest, AMissingFolderIsAFailedSave) {
  EXPECT_FALSE(SaveSettingsFile(tSettings()));
  EXPECT_EQ(m_Log.Take(), "File: File " + App("conf/settings.lua") + " not saved\n");
}

}  // namespace
