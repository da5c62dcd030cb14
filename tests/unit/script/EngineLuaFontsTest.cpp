/*
 * Drives the Lua font functions from short scripts and checks the outcome on the C++ side. A test
 * runs Lua text with Run, reads the answers back as Lua globals through cScript and looks the font
 * up by name with cFont::Find. Fonts live in a map shared by the tests, so the fixture empties it
 * before the Lua state's own teardown.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "tests/unit/script/EngineLuaFixture.h"

namespace qel::test {
namespace {

class EngineLuaFontsTest : public EngineLuaFixture {
 protected:
  void TearDown() override {
    ClearFontMap();
    EngineLuaFixture::TearDown();
  }
};

TEST_F(EngineLuaFontsTest, CreateFontTwiceGivesTheSameFontEmptied) {
  // The fractions are dropped on the way in: 20.9 is checked below as a line height of 20, and 2.7
  // as a spacing of 2.
  Run("f = createFont('lua_font'); initFont(f, 'Sans', 'plain', 20.9); setFontTransform(f, 2.7, 99)"
      "r = fillFont(f, {{ch = 'A', x = 1, y = 2, w = 8, h = 10, bX = 0, bY = 10, aX = 9, aY = 0}})");
  cFont* pFont = cFont::Find("lua_font");
  ASSERT_NE(pFont, nullptr);
  EXPECT_EQ(cScript::GetInt("r", -1), 0);
  EXPECT_EQ(pFont->GetName(), "Sans");
  EXPECT_EQ(pFont->GetDescription(), "plain");
  EXPECT_FLOAT_EQ(pFont->GetLineHeight(), 20.0f);
  EXPECT_FLOAT_EQ(pFont->GetGlyphSpacing(), 2.0f);
  EXPECT_TRUE(pFont->HasGlyph('A'));
  Run("g = createFont('lua_font'); same = (f == g)");
  EXPECT_TRUE(cScript::GetBool("same", false));
  // The second create empties the font in place, so the C++ pointer and the Lua value f both still
  // refer to it.
  EXPECT_EQ(cFont::Find("lua_font"), pFont);
  EXPECT_FALSE(pFont->HasGlyph('A'));
  EXPECT_FLOAT_EQ(pFont->GetLineHeight(), 0.0f);
}

TEST_F(EngineLuaFontsTest, TextureHeightDefaultsToTheWidth) {
  Run("f = createFont('lua_font'); setFontTexture(f, 'no_such_texture', 256)");
  cFont* pFont = cFont::Find("lua_font");
  EXPECT_EQ(pFont->GetTextureWidth(), 256);
  EXPECT_EQ(pFont->GetTextureHeight(), 256);
  EXPECT_EQ(pFont->GetTextureName(), "no_such_texture");
  EXPECT_EQ(pFont->GetGlyphTexture(), nullptr);
  Run("setFontTexture(f, 'no_such_texture', 256, 128)");
  EXPECT_EQ(pFont->GetTextureHeight(), 128);
}

TEST_F(EngineLuaFontsTest, FillFontWithoutAFontAnswersOne) {
  // Nil and wnd are no fonts: each answers 1 with a warning. A real font with text for its glyph
  // table answers 0 without one, hence two warnings.
  Run("a = fillFont(nil, {}); b = fillFont(wnd, {}); c = fillFont(createFont('lua_font'), 'none')");
  EXPECT_EQ(cScript::GetInt("a", -1), 1);
  EXPECT_EQ(cScript::GetInt("b", -1), 1);
  EXPECT_EQ(cScript::GetInt("c", -1), 0);
  EXPECT_EQ(Warnings("fillFont"), 2);
}

TEST_F(EngineLuaFontsTest, FontOfAClearedMapIsNoLongerTouched) {
  Run("f = createFont('lua_font')");
  ClearFontMap();
  // Drops earlier lines so that the count below covers just the calls on the stale f.
  m_Log->m_vLines.clear();
  Run("initFont(f, 'x', 'y', 3); r = fillFont(f, {{ch = 'A'}})");
  EXPECT_EQ(Warnings("initFont"), 1);
  EXPECT_EQ(cScript::GetInt("r", -1), 1);
}

}  // namespace
}  // namespace qel::test
