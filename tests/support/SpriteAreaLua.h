#pragma once
// A Lua state of its own with the sprite-area functions, for running sprite descriptions in tests;
// the program's sprite-area map and texture registry are emptied before and after.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "engine/render/Texture.h"
#include "game/shell/SpriteAreaLua.h"
#include "game/scene/SpriteAreas.h"

namespace qel::test {

class cSpriteAreaLua {
 public:
  cSpriteAreaLua() : m_pState(luaL_newstate()) {
    GetSpriteAreas().Clear();
    luaL_openlibs(m_pState);
    RegisterSpriteAreaFunctions(m_pState);
  }
  cSpriteAreaLua(const cSpriteAreaLua&) = delete;
  cSpriteAreaLua& operator=(const cSpriteAreaLua&) = delete;
  ~cSpriteAreaLua() {
    lua_close(m_pState);
    GetSpriteAreas().Clear();
    ClearTextureMap();
  }

  // Runs the text; false (with the error as a test failure) when it does not run.
  bool Run(const std::string& sText) {
    if (luaL_dostring(m_pState, sText.c_str()) == LUA_OK) return true;
    ADD_FAILURE() << lua_tostring(m_pState, -1);
    lua_pop(m_pState, 1);
    return false;
  }

  // A number global, or -1000 when it is not a number.
  double Global(const char* pName) {
    lua_getglobal(m_pState, pName);
    const double f = lua_isnumber(m_pState, -1) ? lua_tonumber(m_pState, -1) : -1000.0;
    lua_pop(m_pState, 1);
    return f;
  }

  lua_State* Get() const { return m_pState; }

 private:
  lua_State* m_pState;
};

}  // namespace qel::test
