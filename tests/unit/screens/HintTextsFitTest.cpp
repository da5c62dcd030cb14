// The hints over the game modes, in the bundled English texts and fonts, fit the labels the name
// prompts and the main menu show them in; the message box's texts fit its lines.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <map>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "tests/support/FontScriptReader.h"
#include "tests/support/LayoutRects.h"

namespace qel::test {
namespace {

// The texts of the bundled English locale file, read with setLocale stood in for.
std::map<std::string, std::string> ReadLocale() {
  std::map<std::string, std::string> texts;
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const std::string sFile = std::string(BRIMWALD_DATA) + "/conf/locale_en.lua";
  const bool bRead = luaL_dostring(L, "texts = {}; function setLocale(k, v) texts[k] = v end") == 0 &&
                     luaL_dofile(L, sFile.c_str()) == 0;
  EXPECT_TRUE(bRead) << lua_tostring(L, -1);
  if (bRead) {
    lua_getglobal(L, "texts");
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
      texts[lua_tostring(L, -2)] = lua_tostring(L, -1);
      lua_pop(L, 1);
    }
  }
  lua_close(L);
  return texts;
}

TEST(HintTexts, TheModeHintsFitTheirLabels) {
  const std::map<std::string, std::string> texts = ReadLocale();
  for (const char* pLayout : {"profile_new.lua", "profile_add.lua", "mainExtra.lua"}) {
    SCOPED_TRACE(pLayout);
    cLayoutRects layout;
    ASSERT_TRUE(layout.Load(std::string(BRIMWALD_DATA) + "/gui/" + pLayout)) << layout.GetError();
    const tLayoutRect rect = layout.Rect("hint_text");
    const std::string sFont = layout.Font("hint_text");
    const cFont* pFont = LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", sFont);
    ASSERT_NE(pFont, nullptr) << sFont;
    for (const char* pKey : {"single_mode_hint", "multi_mode_hint", "relax_mode_hint", "extra_lock_hint"}) {
      ASSERT_EQ(texts.count(pKey), 1u) << pKey;
      const tTextRect text = cFont::GetTextRect(pFont, texts.at(pKey), true);
      EXPECT_LE(text.m_fWidth, rect.m_fWidth) << pKey << ": " << texts.at(pKey);
      EXPECT_LE(pFont->GetLineHeight(), rect.m_fHeight) << pKey;
    }
  }
  ClearFontMap();
  ClearTextureMap();
}

// The texts of the message box, in the bundled English texts and fonts, fit it: no more
// lines than it has labels, each line as wide as its label at most.
TEST(HintTexts, TheMessageBoxTextsFitItsLines) {
  const std::map<std::string, std::string> texts = ReadLocale();
  cLayoutRects layout;
  ASSERT_TRUE(layout.Load(std::string(BRIMWALD_DATA) + "/gui/messagebox.lua")) << layout.GetError();
  const cFont* pFont = LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", layout.Font("line0"));
  ASSERT_NE(pFont, nullptr);
  constexpr int kLineLabels = 4;  // line0 to line3
  for (const char* pKey :
       {"LevelCannotBeLoaded", "ErrorNoWorldMap", "ProfileWasCorrupted", "ErrorNotEnoughStartToBuyItem",
        "ConfirmExitGame", "LevelRestartConfirmation", "LevelLeavingConfirmation", "ErrorMaxPlayerCount",
        "ErrorOnePlayer", "ErrorEmptyPlayerName", "ErrorPlayerExist"}) {
    ASSERT_EQ(texts.count(pKey), 1u) << pKey;
    int iLine = 0;
    for (size_t iStart = 0, iEnd = 0; iEnd != std::string::npos; iStart = iEnd + 1, ++iLine) {
      iEnd = texts.at(pKey).find('\n', iStart);
      const std::string sLine = texts.at(pKey).substr(iStart, iEnd - iStart);
      ASSERT_LT(iLine, kLineLabels) << pKey;
      const tLayoutRect rect = layout.Rect("line" + std::to_string(iLine));
      EXPECT_LE(cFont::GetTextRect(pFont, sLine, true).m_fWidth, rect.m_fWidth) << pKey << ": " << sLine;
    }
  }
  ClearFontMap();
  ClearTextureMap();
}

}  // namespace
}  // namespace qel::test
