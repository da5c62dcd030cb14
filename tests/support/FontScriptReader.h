#pragma once
// Runs a font description (the Lua file beside a font's picture) in a Lua state of its own (with the
// standard libraries, as the game's state has them), whose createFont, initFont, setFontTexture,
// setFontTransform and fillFont forward to cFont the way the engine's Lua functions do. A font finds
// its texture when a texture of its texture name is registered before the description runs.
#include <lua.hpp>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontLua.h"
#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"

namespace qel::test {

namespace font_script {

inline cFont* FontAt(lua_State* pState, int iIndex) {
  return static_cast<cFont*>(lua_touserdata(pState, iIndex));
}

inline std::string TextAt(lua_State* pState, int iIndex) {
  size_t iLength = 0;
  const char* pText = lua_isstring(pState, iIndex) ? lua_tolstring(pState, iIndex, &iLength) : "";
  return std::string(pText, iLength);
}

inline int IntAt(lua_State* pState, int iIndex) {
  return static_cast<int>(lua_tonumberx(pState, iIndex, nullptr));
}

inline int CreateFont(lua_State* pState) {
  lua_pushlightuserdata(pState, cFont::Get(TextAt(pState, 1)));
  return 1;
}

inline int InitFont(lua_State* pState) {
  if (cFont* pFont = FontAt(pState, 1))
    pFont->Init(TextAt(pState, 2), TextAt(pState, 3), static_cast<float>(IntAt(pState, 4)));
  return 0;
}

inline int SetFontTexture(lua_State* pState) {
  if (cFont* pFont = FontAt(pState, 1))
    pFont->SetTexture(TextAt(pState, 2), IntAt(pState, 3), IntAt(pState, 4));
  return 0;
}

inline int SetFontTransform(lua_State* pState) {
  if (cFont* pFont = FontAt(pState, 1)) pFont->SetSpacing(static_cast<float>(IntAt(pState, 2)));
  return 0;
}

inline int FillFont(lua_State* pState) {
  cFont* pFont = FontAt(pState, 1);
  if (pFont) {
    std::vector<tGlyphDesc> vGlyphs;
    ReadGlyphArray(pState, vGlyphs);
    for (const tGlyphDesc& glyph : vGlyphs) pFont->AddGlyph(glyph);
  }
  lua_pushinteger(pState, pFont ? 0 : 1);
  return 1;
}

}  // namespace font_script

// The Lua status of the run: 0 when the description ran; -1 when the file cannot be read.
inline int RunFontScript(const cPath& path) {
  std::string sText;
  if (cDataManager::ReadText(&sText, path) != kReadDone) return -1;
  lua_State* pState = luaL_newstate();
  luaL_openlibs(pState);
  lua_register(pState, "createFont", font_script::CreateFont);
  lua_register(pState, "initFont", font_script::InitFont);
  lua_register(pState, "setFontTexture", font_script::SetFontTexture);
  lua_register(pState, "setFontTransform", font_script::SetFontTransform);
  lua_register(pState, "fillFont", font_script::FillFont);
  int iStatus = luaL_loadbufferx(pState, sText.data(), sText.size(), path.GetFull().c_str(), "t");
  if (iStatus == LUA_OK) iStatus = lua_pcall(pState, 0, 0, 0);
  lua_close(pState);
  return iStatus;
}

// Registers the picture <name>.png of the folder as the texture <name> and runs the description
// <name>.lua beside it, the way a locale's font folder is loaded. The font of that name, or null.
inline cFont* LoadFontFiles(const std::string& sFolder, const std::string& sName) {
  cImage image;
  if (cDataManager::ReadImage(&image, cPath(sFolder + "/" + sName + ".png")) != kReadDone) return nullptr;
  cTexture::CreateFromImage(sName, image);
  if (RunFontScript(cPath(sFolder + "/" + sName + ".lua")) != 0) return nullptr;
  return cFont::Find(sName);
}

}  // namespace qel::test
