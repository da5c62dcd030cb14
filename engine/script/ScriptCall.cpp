/*
 * Turns a data script into one call: luafile runs it, the function it left in the globals is
 * fetched, and that function is called in protected mode with the object. Each outcome maps to a
 * tFillResult, and every path leaves the Lua stack as it was.
 */
#include "engine/script/ScriptCall.h"

#include <lua.hpp>
#include <string>

#include "engine/script/Script.h"
#include "engine/util/Log.h"

namespace qel {

namespace {
constexpr const char* kSender = "cScript";

// Sets the global to nil, or pushes it, without running metamethods of the globals table.
void ClearGlobal(lua_State* pState, const char* pName) {
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushstring(pState, pName);
  lua_pushnil(pState);
  lua_rawset(pState, -3);
  lua_pop(pState, 1);
}

void PushGlobal(lua_State* pState, const char* pName) {
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushstring(pState, pName);
  lua_rawget(pState, -2);
  lua_remove(pState, -2);
}
}  // namespace

int RunFillScript(const cPath& file, const char* pFunction, void* pObject) {
  lua_State* pState = g_pLuaState;
  if (!pState || !pFunction) return kFillNoFile;
  ClearGlobal(pState, pFunction);
  if (luafile(file) != 0) return kFillNoFile;
  PushGlobal(pState, pFunction);
  if (!lua_isfunction(pState, -1)) {
    lua_pop(pState, 1);
    return kFillNoFunction;
  }
  lua_pushlightuserdata(pState, pObject);
  // Success leaves nothing on the stack, as no results are asked for; failure leaves one error
  // value.
  if (lua_pcall(pState, 1, 0, 0) == LUA_OK) return kFillDone;
  // Null when the error value is neither text nor number, such as a table. The text belongs to
  // Lua, so it is logged before the pop.
  const char* pError = lua_tostring(pState, -1);
  LogWarning(kSender, "%s: %s", std::string(pFunction) + " of " + file.GetFull(), pError ? pError : "error");
  lua_pop(pState, 1);
  return kFillFunctionError;
}

}  // namespace qel
