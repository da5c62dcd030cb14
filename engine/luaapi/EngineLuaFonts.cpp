// The font description functions of the engine's Lua API.
#include <lua.hpp>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontLua.h"
#include "engine/luaapi/EngineLuaFunctions.h"
#include "engine/luaapi/LuaArgs.h"

namespace qel::luaapi {

namespace {

constexpr int kFillFontNoFont = 1;  // fillFont's answer when its first argument is no font

}  // namespace

// The font of that name, emptied, so that a font file can run again; created when absent.
int CreateFont(lua_State* L) {
  lua_pushlightuserdata(L, cFont::Get(ArgText(L, 1)));
  return 1;
}

int InitFont(lua_State* L) {
  if (cFont* pFont = ArgFont(L, 1, "initFont"))
    pFont->Init(ArgText(L, 2), ArgText(L, 3), static_cast<float>(ArgInt(L, 4)));
  return 0;
}

// A missing height takes the width.
int SetFontTexture(lua_State* L) {
  if (cFont* pFont = ArgFont(L, 1, "setFontTexture"))
    pFont->SetTexture(ArgText(L, 2), ArgInt(L, 3), ArgInt(L, 4));
  return 0;
}

// The third argument is read and has no effect.
int SetFontTransform(lua_State* L) {
  if (cFont* pFont = ArgFont(L, 1, "setFontTransform")) pFont->SetSpacing(static_cast<float>(ArgInt(L, 2)));
  return 0;
}

int FillFont(lua_State* L) {
  cFont* pFont = ArgFont(L, 1, "fillFont");
  if (!pFont) {
    lua_pushinteger(L, kFillFontNoFont);
    return 1;
  }
  std::vector<tGlyphDesc> vGlyphs;
  ReadGlyphArray(L, vGlyphs);
  for (const tGlyphDesc& glyph : vGlyphs) pFont->AddGlyph(glyph);
  lua_pushinteger(L, 0);
  return 1;
}

}  // namespace qel::luaapi
