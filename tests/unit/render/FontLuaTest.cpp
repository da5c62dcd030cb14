// The glyph array of font descriptions, and a description run as the engine's font functions run it.
#include <gtest/gtest.h>

#include <lua.hpp>

#include "engine/render/FontLua.h"
#include "tests/support/FontScriptReader.h"
#include "tests/support/TempFolder.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {
namespace {

// Runs "read(font, array)" with the Lua text giving the array; the descriptions read.
std::vector<tGlyphDesc> ReadArray(const std::string& sArray) {
  // The lambda below is registered as a plain Lua C function and so cannot capture; a static is
  // how it reaches the result. It outlives the call, hence the clear before each run.
  static std::vector<tGlyphDesc> s_vRead;
  s_vRead.clear();
  lua_State* pState = luaL_newstate();
  luaL_openlibs(pState);
  lua_register(pState, "read", [](lua_State* pCall) {
    ReadGlyphArray(pCall, s_vRead);
    return 0;
  });
  // The nil holds the font's place, so the array is argument 2, as it is for fillFont(font,
  // array).
  const std::string sScript = "read(nil, " + sArray + ")";
  // A failed script leaves its message on top of the stack, so it has to be read before the state
  // is closed.
  EXPECT_EQ(luaL_dostring(pState, sScript.c_str()), LUA_OK) << lua_tostring(pState, -1);
  lua_close(pState);
  return s_vRead;
}

TEST(GlyphArray, ReadsFieldsByName) {
  const auto vRead = ReadArray("{{ch = 'A', x = 1, y = 2, w = 3, h = 4, bX = -5, bY = 6, aX = 7, aY = 8}}");
  ASSERT_EQ(vRead.size(), 1u);
  const tGlyphDesc& desc = vRead[0];
  EXPECT_EQ(desc.m_sChar, "A");
  EXPECT_EQ(desc.m_iX, 1);
  EXPECT_EQ(desc.m_iY, 2);
  EXPECT_EQ(desc.m_iWidth, 3);
  EXPECT_EQ(desc.m_iHeight, 4);
  EXPECT_EQ(desc.m_iBearingX, -5);
  EXPECT_EQ(desc.m_iBearingY, 6);
  EXPECT_EQ(desc.m_iAdvanceX, 7);
  EXPECT_EQ(desc.m_iAdvanceY, 8);
}

TEST(GlyphArray, ConvertsValuesTheWayLuaArgumentsAreTaken) {
  // Fractions are cut towards zero, numeric strings convert, values beyond int stop at its limits,
  // and NaN or a value that is no number gives 0.
  const struct {
    const char* pField;  // the x field as Lua writes it
    int iX;
  } kCases[] = {
      {"2.9", 2},
      {"-2.9", -2},
      {"'7'", 7},
      {"true", 0},
      {"'x'", 0},
      {"{}", 0},
      {"1e300", 2147483647},
      {"-1e300", -2147483647 - 1},
      {"0/0", 0},
      {"nil", 0},
  };
  for (const auto& c : kCases) {
    const auto vRead = ReadArray(std::string("{{ch = 'a', x = ") + c.pField + "}}");
    ASSERT_EQ(vRead.size(), 1u) << c.pField;
    EXPECT_EQ(vRead[0].m_iX, c.iX) << c.pField;
    EXPECT_EQ(vRead[0].m_iY, 0) << c.pField;  // missing fields count as 0
  }
  EXPECT_EQ(ReadArray("{{ch = 5}}")[0].m_sChar, "5");  // a number is a text too
  EXPECT_EQ(ReadArray("{{ch = true}}")[0].m_sChar, "");
  // Lua receives the escape \0 and builds three bytes. The explicit length keeps the expected
  // string from ending at the zero, so a reader that stops there fails.
  EXPECT_EQ(ReadArray("{{ch = 'a\\0b'}}")[0].m_sChar, std::string("a\0b", 3));
}

TEST(GlyphArray, ElementsThatAreNoTablesGiveEmptyCharacters) {
  // Elements that are no tables keep their place, so four elements give four descriptions; even
  // 'b', a text, is not taken as a character.
  const auto vRead = ReadArray("{{ch = 'a'}, 'b', 5, {ch = 'c'}}");
  ASSERT_EQ(vRead.size(), 4u);
  EXPECT_EQ(vRead[0].m_sChar, "a");
  EXPECT_EQ(vRead[1].m_sChar, "");
  EXPECT_EQ(vRead[2].m_sChar, "");
  EXPECT_EQ(vRead[3].m_sChar, "c");
  EXPECT_TRUE(ReadArray("'not a table'").empty());
  EXPECT_TRUE(ReadArray("{}").empty());
}

TEST(GlyphArray, RunsNoMetamethod) {
  // Either function would raise an error and fail the LUA_OK check in ReadArray. Lua calls __index
  // for absent keys, so reading past the last element in the ordinary way would trigger it.
  const auto vRead = ReadArray(
      "setmetatable({{ch = 'a'}}, {__len = function() error('len') end, __index = function() error('index') "
      "end})");
  ASSERT_EQ(vRead.size(), 1u);
  EXPECT_EQ(vRead[0].m_sChar, "a");
}

class FontScript : public testing::Test {
 protected:
  // Fonts stay registered after a test; without this the next one could find them.
  ~FontScript() override { ClearFontMap(); }

  int Run(const std::string& sScript) {
    WriteWholeFile(m_Folder / "font.lua", sScript);
    return RunFontScript(cPath(m_Folder / "font.lua"));
  }

  cScopedRecordingLog m_Log;
  cTempFolder m_Folder;
};

TEST_F(FontScript, FillsTheFontAndLogsBadGlyphs) {
  ASSERT_EQ(Run("local font = createFont('small')\n"
                "initFont(font, 'small', 'a test font', 12.7)\n"
                "setFontTexture(font, 'small', 64)\n"
                "setFontTransform(font, 2.5, 0)\n"
                "assert(fillFont(font, {{ch = 'a', x = 16, y = 0, w = 8, h = 16, bX = 1, bY = 12, aX = 9, aY "
                "= 0},\n"
                "                       {ch = 'a', x = 0, y = 0, w = 1, h = 1}, 'junk', {ch = ''}}) == 0)\n"
                "assert(fillFont(nil, {}) == 1)\n"),
            0);
  cFont* pFont = cFont::Find("small");
  ASSERT_NE(pFont, nullptr);
  EXPECT_EQ(pFont->GetDescription(), "a test font");
  // Both numbers lose their fraction on the way in: 12.7 becomes 12, and the spacing 2.5 becomes
  // 2.
  EXPECT_EQ(pFont->GetLineHeight(), 12.0f);
  EXPECT_EQ(pFont->GetGlyphSpacing(), 2.0f);
  // The script gives one size, 64, which serves as width and height.
  EXPECT_EQ(pFont->GetTextureHeight(), 64);
  EXPECT_EQ(pFont->GetGlyphCount(), 1);
  // 16 pixels of a width of 64.
  EXPECT_FLOAT_EQ(pFont->GetGlyph('a').m_fU, 0.25f);
  EXPECT_EQ(pFont->GetGlyph('a').m_fWidth, 8.0f);
  EXPECT_EQ(m_Log->Count("cFont", "%s - symbol %s already exist"), 1);
  // Once for 'junk', which is no table, and once for the empty ch.
  EXPECT_EQ(m_Log->Count("cFont", "%s - empty symbol founded"), 2);
}

TEST_F(FontScript, RunningAgainRefillsTheSameFont) {
  const std::string sScript = "fillFont(createFont('again'), {{ch = 'z', w = 2, h = 2, aX = 3}})";
  ASSERT_EQ(Run(sScript), 0);
  cFont* pFont = cFont::Find("again");
  ASSERT_EQ(Run(sScript), 0);
  // The same object is filled again, so pointers to the font stay usable after a second run.
  EXPECT_EQ(cFont::Find("again"), pFont);
  EXPECT_EQ(pFont->GetGlyphCount(), 1);
  // A glyph left from the first run would have made this 'z' a duplicate.
  EXPECT_EQ(m_Log->Count("cFont", "%s - symbol %s already exist"), 0);
}

TEST_F(FontScript, ReportsScriptsThatDoNotRun) {
  // The table is never closed, so the script fails to compile.
  EXPECT_NE(Run("fillFont(createFont('broken'), {"), 0);
  EXPECT_EQ(RunFontScript(cPath(m_Folder / "missing.lua")), -1);
}

}  // namespace
}  // namespace qel::test
