/*
 * Connects the shell with the one Lua state in both directions: it publishes the native functions
 * as globals for the scripts, and calls one script function from native code. Registration has to
 * come before any script that uses those globals.
 */
#include "game/shell/GameLua.h"

#include <lua.hpp>

#include "engine/luaapi/EngineLua.h"
#include "engine/luaapi/LuaArgs.h"
#include "engine/script/Script.h"
#include "game/scene/particles/ParticlesLua.h"
#include "game/shell/GameLuaFunctions.h"
#include "game/shell/SpriteAreaLua.h"

namespace {

using qel::tLuaGlobal;

constexpr tLuaGlobal kSplashAndLoading[] = {
    {"setSplashBackColor", gamelua::SetSplashBackColor},
    {"addSplashNode", gamelua::AddSplashNode},
    {"addSplashNodeImage", gamelua::AddSplashNodeImage},
    {"loadTextures", gamelua::LoadTextures},
    {"updateTextures", gamelua::UpdateTextures},
    {"excludeFromCompression", gamelua::ExcludeFromCompression},
    {"loadSounds", gamelua::LoadSounds},
    {"loadSound", gamelua::LoadSound},
    {"loadMusic", gamelua::LoadMusic},
    {"loadStream", gamelua::LoadStream},
    {"loadStreams", gamelua::LoadStreams},
    {"getDataPath", gamelua::GetDataPath},
};

// After the sprite-area functions.
constexpr tLuaGlobal kLevelSetup[] = {
    {"TrainingNodeName", gamelua::TrainingNodeName},
    {"TrainingNodeControl", gamelua::TrainingNodeControl},
    {"TrainingNodeObject", gamelua::TrainingNodeObject},
    {"AddTask", gamelua::AddTask},
    {"ProcessFireDiffusion", gamelua::ProcessFireDiffusion},
    {"AddGroundAlarmOnStart", gamelua::AddGroundAlarmOnStart},
    {"AddTalkMessage", gamelua::AddTalkMessage},
    {"SetNightParams", gamelua::SetNightParams},
};

}  // namespace

void RegisterShellLuaFunctions() {
  lua_State* L = qel::g_pLuaState;
  if (!L) return;
  qel::RegisterEngineApi();
  qel::RegisterLuaGlobals(kSplashAndLoading);
  RegisterSpriteAreaFunctions(L);
  qel::RegisterLuaGlobals(kLevelSetup);
  RegisterParticlesLua(L);
}

// Leaves the Lua stack as it found it on each path. The texts are pushed with their lengths, so
// zero bytes inside them are kept.
bool ReadTextFile(const std::string& sPath, const std::string& sSecond, std::string& sOut) {
  lua_State* L = qel::g_pLuaState;
  if (!L) return false;
  // Raw look-up: a guard on the globals table cannot raise an error outside the protected call.
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushliteral(L, "ReadTextFile");
  lua_rawget(L, -2);
  // Drops the globals table from under the function, leaving the function on top as the call
  // expects before its arguments.
  lua_remove(L, -2);
  lua_pushlstring(L, sPath.data(), sPath.size());
  lua_pushlstring(L, sSecond.data(), sSecond.size());
  // Either outcome leaves exactly one value, the result or the error, so one pop is enough. A
  // missing function is nil here, and calling nil fails inside the protected call and gives false
  // too.
  if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
    lua_pop(L, 1);
    return false;
  }
  if (lua_isstring(L, -1)) sOut = qel::ArgText(L, -1);
  lua_pop(L, 1);
  return true;
}
