
/*
 * Runs settings text as Lua and checks the structure that ReadSettings builds from the globals the
 * text leaves behind. The fixture creates the script state before each test and destroys it
 * afterwards, while Run calls within one test share that state and its globals. One test reads
 * with no globals set, one goes through a saved file, and one uses assignments as a player might
 * type them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/script/Script.h"
#include "game/shell/Settings.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

using namespace shelltest;

class SettingsReaderTest : public cProfileFolderTest {
 protected:
  void SetUp() override { ASSERT_TRUE(qel::CreateScript()); }
  void TearDown() override { qel::DestroyScript(); }

  static tSettings Run(const std::string& sText) {
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(qel::cScript::DoString(sText), 0) << sText;
    return ReadSettings();
  }
};

// Cutting after six digits loses less than 1e-6, for example 0.7 written as 0.699999, so the
// volumes need a tolerance.
void ExpectSettings(const tSettings& read, const tSettings& expected) {
  EXPECT_EQ(read.m_bRunWindowed, expected.m_bRunWindowed);
  EXPECT_EQ(read.m_bShowTips, expected.m_bShowTips);
  // The file keeps six digits after the point, the rest cut off.
  EXPECT_NEAR(read.m_fSoundVolume, expected.m_fSoundVolume, 2e-6f);
  EXPECT_NEAR(read.m_fMusicVolume, expected.m_fMusicVolume, 2e-6f);
  EXPECT_EQ(read.m_sLocale, expected.m_sLocale);
  EXPECT_EQ(read.m_iLastMode, expected.m_iLastMode);
}

TEST_F(SettingsReaderTest, NoFileGivesEveryDefault) {
  const tSettings read = ReadSettings();
  EXPECT_FALSE(read.m_bRunWindowed);  // full screen
  EXPECT_TRUE(read.m_bShowTips);
  EXPECT_FLOAT_EQ(read.m_fSoundVolume, 1.0f);
  EXPECT_FLOAT_EQ(read.m_fMusicVolume, 1.0f);
  EXPECT_EQ(read.m_sLocale, "");
  EXPECT_EQ(read.m_iLastMode, 1);
}

TEST_F(SettingsReaderTest, ASavedFileReadsBackTheSame) {
  fs::create_directories(App("conf"));
  const tSettings settings = MakeSettings(true, false, 7000, 2500, "x'\\\n", 2);
  ASSERT_TRUE(SaveSettingsFile(settings));
  // ReadSettings looks only at globals, so the file has to run first.
  EXPECT_EQ(qel::luafile(kSettingsFile), 0);
  ExpectSettings(ReadSettings(), settings);
}

TEST_F(SettingsReaderTest, HandEditedValues) {
  EXPECT_FLOAT_EQ(Run("soundVolume='0.5'").m_fSoundVolume, 0.5f);
  EXPECT_FLOAT_EQ(Run("soundVolume=true").m_fSoundVolume, 1.0f);
  EXPECT_FLOAT_EQ(Run("soundVolume=7").m_fSoundVolume, 1.0f);
  EXPECT_FLOAT_EQ(Run("soundVolume=-2").m_fSoundVolume, 0.0f);
  // 0/0 is NaN, which fails every ordered comparison, so a plain range check would let it through.
  EXPECT_FLOAT_EQ(Run("musicVolume=0/0").m_fMusicVolume, 1.0f);
  EXPECT_EQ(Run("lastMode='0'").m_iLastMode, 0);
  EXPECT_EQ(Run("lastMode='relax'").m_iLastMode, 1);
  // A mode names a profile file: one outside the three modes is read as the default.
  for (const char* pMode :
       {"lastMode='-1'", "lastMode='3'", "lastMode='5'", "lastMode=1e308", "lastMode=-1e308"})
    EXPECT_EQ(Run(pMode).m_iLastMode, 1) << pMode;
  EXPECT_EQ(Run("lastMode=2.5").m_iLastMode, 2);
  EXPECT_FALSE(Run("showTips=false").m_bShowTips);
  EXPECT_TRUE(Run("showTips=0").m_bShowTips);  // no boolean: the default
  EXPECT_EQ(Run("currentLocale=5").m_sLocale, "5");
  EXPECT_EQ(Run("currentLocale={}").m_sLocale, "");
}

}  // namespace
