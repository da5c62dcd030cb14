/*
 * Checks the general Lua functions for texts, window title, locale change, screenshots and texture
 * dumps in a state where no engine core or picture exists. Scripts leave their answers in globals,
 * which the tests read through cScript, while messages are read from the recording log or from
 * captured stderr. The locale table is shared, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/gui/Locale.h"
#include "engine/luaapi/Screenshot.h"
#include "engine/util/PathValues.h"
#include "tests/unit/script/EngineLuaFixture.h"

namespace qel::test {
namespace {

class EngineLuaGeneralTest : public EngineLuaFixture {
 protected:
  void TearDown() override {
    ResetLocaleTable();
    EngineLuaFixture::TearDown();
  }
};

TEST_F(EngineLuaGeneralTest, SetLocaleStoresAndReplacesTexts) {
  // The last call passes numbers for both key and text; they are stored as the strings "7" and
  // "8".
  Run("a = setLocale('Greeting', 'Hello'); setLocale('Greeting', 'Hi'); setLocale(7, 8)");
  EXPECT_TRUE(cScript::GetBool("a", false));
  EXPECT_EQ(GetLocaleString("Greeting"), "Hi");
  EXPECT_EQ(GetLocaleString("7"), "8");
}

TEST_F(EngineLuaGeneralTest, TitleAndLocaleChangeWithoutEngineCoreAnswerTrue) {
  Run("a = setWindowTitle('Game'); b = changeLocale('de')");
  EXPECT_TRUE(cScript::GetBool("a", false));
  EXPECT_TRUE(cScript::GetBool("b", false));
}

struct tNameCase {
  int m_iYear, m_iMonth, m_iDay, m_iHour, m_iMinute, m_iSecond;
  const char* m_pTitle;
  const char* m_pName;
};

TEST_F(EngineLuaGeneralTest, ScreenshotNamesGiveTheDateWithoutAndTheTimeWithLeadingZeros) {
  // The last case shows that a slash in the title becomes an underscore: "../up" gives ".._up", so
  // the title adds no folder to the path.
  const tNameCase kCases[] = {
      {2014, 3, 7, 9, 5, 3, "Game", "Game 2014-3-7 09.05.03.png"},
      {2021, 12, 31, 23, 59, 59, "Game", "Game 2021-12-31 23.59.59.png"},
      {2000, 1, 1, 0, 0, 0, "", " 2000-1-1 00.00.00.png"},
      {2014, 3, 7, 9, 5, 3, "../up", ".._up 2014-3-7 09.05.03.png"},
  };
  for (const tNameCase& test : kCases) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 2014-3 is stored as 114 and 2.
    time.tm_year = test.m_iYear - 1900;
    time.tm_mon = test.m_iMonth - 1;
    time.tm_mday = test.m_iDay;
    time.tm_hour = test.m_iHour;
    time.tm_min = test.m_iMinute;
    time.tm_sec = test.m_iSecond;
    EXPECT_EQ(GetScreenshotFileName(test.m_pTitle, time), g_sUserPath + "/Desktop/" + test.m_pName);
  }
}

TEST_F(EngineLuaGeneralTest, ScreenshotWithoutAPictureIsLoggedAndAnswersZero) {
  Run("r = screenshot()");
  EXPECT_EQ(cScript::GetInt("r", -1), 0);
  ASSERT_EQ(m_Log->m_vLines.size(), 1u);
  EXPECT_EQ(m_Log->m_vLines[0].m_sSender, "SCR");
  EXPECT_EQ(m_Log->m_vLines[0].m_sFormat, "Creating Screen Shot %s failed! Can't get buffer data.");
}

TEST_F(EngineLuaGeneralTest, DumpWithNoTexturesWritesTheHeaderAndAZeroTotal) {
  // Capturing must start before the script runs, because part of the dump goes to stderr and part
  // to the log.
  testing::internal::CaptureStderr();
  Run("r = dump(); s = dump_ios()");
  const std::string sOutput = testing::internal::GetCapturedStderr();
  EXPECT_EQ(cScript::GetInt("r", -1), 0);
  EXPECT_EQ(cScript::GetInt("s", -1), 0);
  // rfind with position 0 matches at the start alone, so the text must begin with this header but
  // may go on after it.
  EXPECT_EQ(m_Log->m_sPrinted.rfind("Dump textures:\n  ----------------\n  Total size: 0.00 KB\n", 0), 0u)
      << m_Log->m_sPrinted;
  EXPECT_NE(sOutput.find("Texture size: 0.00 KB\n"), std::string::npos) << sOutput;
}

}  // namespace
}  // namespace qel::test
