// The splash functions of the game's Lua API: conf/splash.lua's "FillSplash" calls them with the
// splash scene that opened the splash record.
#include <lua.hpp>

#include "engine/render/Texture.h"
#include "engine/luaapi/LuaArgs.h"
#include "engine/util/Log.h"
#include "game/shell/GameLuaFunctions.h"
#include "game/scene/frontend/SplashSteps.h"

namespace gamelua {

namespace {

constexpr uint32_t kClampAddress = 3;  // texture addressing of the splash pictures

// True when argument 1 is the splash scene that opened the record; else logged.
bool IsSplashArgument(lua_State* L, const char* pFunction) {
  if (GetSplashSteps().IsOpenFor(qel::ArgUserdata(L, 1))) return true;
  qel::LogWarning(pFunction, "Argument 1 is not the splash scene: ignored");
  return false;
}

}  // namespace

int SetSplashBackColor(lua_State* L) {
  if (IsSplashArgument(L, "setSplashBackColor"))
    GetSplashSteps().SetBackColor(qel::ArgFloat(L, 2), qel::ArgFloat(L, 3), qel::ArgFloat(L, 4));
  return 0;
}

int AddSplashNode(lua_State* L) {
  if (!IsSplashArgument(L, "addSplashNode")) {
    lua_pushnil(L);
    return 1;
  }
  lua_pushlightuserdata(L, GetSplashSteps().AddNode(qel::ArgFloat(L, 2)));
  return 1;
}

int AddSplashNodeImage(lua_State* L) {
  SplashNode* pNode = GetSplashSteps().FindNode(qel::ArgUserdata(L, 1));
  if (!pNode) {
    qel::LogWarning("addSplashNodeImage", "Argument 1 is not a splash step: ignored");
    return 0;
  }
  const std::string sName = qel::ArgText(L, 2);
  std::shared_ptr<qel::cTexture> pTexture = qel::FindTexture(sName);
  if (pTexture) pTexture->SetAddressMode(kClampAddress);
  pNode->m_vPictureNames.push_back(sName);
  pNode->m_vPictures.push_back(std::move(pTexture));
  pNode->m_vRects.push_back(
      {qel::ArgFloat(L, 3), qel::ArgFloat(L, 4), qel::ArgFloat(L, 5), qel::ArgFloat(L, 6)});
  return 0;
}

}  // namespace gamelua
