#include "engine/script/Script.h"

#include <cmath>
#include <limits>
#include <lua.hpp>

#include "engine/resources/DataManager.h"
#include "engine/util/Log.h"

namespace qel {

lua_State* g_pLuaState = nullptr;

namespace {

constexpr const char* kSender = "cScript";
constexpr const char* kTextOnly = "t";  // load mode: source texts only, never precompiled chunks

// The value at the index as text, the way Lua converts strings and numbers; empty for any other value.
std::string TextAt(lua_State* pState, int iIndex) {
  if (lua_gettop(pState) == 0 || !lua_isstring(pState, iIndex)) return {};
  size_t iLength = 0;
  const char* pText = lua_tolstring(pState, iIndex, &iLength);
  return std::string(pText, iLength);
}

// Pushes the global without running metamethods of the globals table, so that a script that guards
// its globals cannot raise an error outside protected mode here.
void PushGlobal(lua_State* pState, const char* pName) {
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushstring(pState, pName);
  lua_rawget(pState, -2);
  lua_remove(pState, -2);
}

// Compiles and runs one chunk; errors are logged and popped.
int Run(const std::string& sText, const char* pChunkName) {
  if (sText.empty()) return LUA_OK;
  if (!g_pLuaState) return LUA_ERRRUN;
  int iStatus = luaL_loadbufferx(g_pLuaState, sText.data(), sText.size(), pChunkName, kTextOnly);
  if (iStatus == LUA_OK) iStatus = lua_pcall(g_pLuaState, 0, 0, 0);
  if (iStatus != LUA_OK) {
    LogWarning(kSender, "%s", TextAt(g_pLuaState, -1));
    lua_pop(g_pLuaState, 1);
  }
  return iStatus;
}

}  // namespace

bool CreateScript() {
  if (g_pLuaState) {
    LogWarning("CreateScript", "Script system already exists");
    return false;
  }
  lua_State* pState = luaL_newstate();
  if (!pState) {
    LogWarning("CreateScript", "Can't open Lua core.");
    return false;
  }
  luaL_openlibs(pState);
  lua_register(pState, "_ALERT", cScript::OnAlert);
  lua_register(pState, "_ERROR", cScript::OnAlert);
  lua_register(pState, "_QEL_PRINT", cScript::OnPrint);
  g_pLuaState = pState;
  LogInfo(kSender, "CreateScript: Ok");
  return true;
}

bool DestroyScript() {
  if (!g_pLuaState) {
    LogWarning("DestroyScript", "Script system does not exist");
    return false;
  }
  lua_close(g_pLuaState);
  g_pLuaState = nullptr;
  LogInfo("DestroyScript", "Ok");
  return true;
}

// Texts are named by their own first line in Lua's messages, as Lua names strings.
int cScript::DoString(const std::string& sText) { return Run(sText, sText.c_str()); }

bool cScript::GetBool(const char* pName, bool bDefault) {
  if (!g_pLuaState || !pName) return bDefault;
  PushGlobal(g_pLuaState, pName);
  const bool bValue = lua_isboolean(g_pLuaState, -1) ? lua_toboolean(g_pLuaState, -1) != 0 : bDefault;
  lua_pop(g_pLuaState, 1);
  return bValue;
}

int cScript::GetInt(const char* pName, int iDefault) {
  if (!g_pLuaState || !pName) return iDefault;
  PushGlobal(g_pLuaState, pName);
  int iValue = iDefault;
  if (lua_isnumber(g_pLuaState, -1)) {
    // Truncated toward zero; out-of-range values are held at the int limits, NaN keeps the default.
    const double dValue = std::trunc(lua_tonumber(g_pLuaState, -1));
    if (dValue >= std::numeric_limits<int>::max())
      iValue = std::numeric_limits<int>::max();
    else if (dValue <= std::numeric_limits<int>::min())
      iValue = std::numeric_limits<int>::min();
    else if (!std::isnan(dValue))
      iValue = static_cast<int>(dValue);
  }
  lua_pop(g_pLuaState, 1);
  return iValue;
}

float cScript::GetFloat(const char* pName, float fDefault) {
  if (!g_pLuaState || !pName) return fDefault;
  PushGlobal(g_pLuaState, pName);
  const float fValue =
      lua_isnumber(g_pLuaState, -1) ? static_cast<float>(lua_tonumber(g_pLuaState, -1)) : fDefault;
  lua_pop(g_pLuaState, 1);
  return fValue;
}

std::string cScript::GetString(const char* pName, const std::string& sDefault) {
  if (!g_pLuaState || !pName) return sDefault;
  PushGlobal(g_pLuaState, pName);
  std::string sValue = lua_isstring(g_pLuaState, -1) ? TextAt(g_pLuaState, -1) : sDefault;
  lua_pop(g_pLuaState, 1);
  return sValue;
}

int cScript::OnAlert(lua_State* pState) {
  LogWarning(kSender, "%s", TextAt(pState, -1));
  return 0;
}

int cScript::OnPrint(lua_State* pState) {
  // The text is a format for the engine's formatter; a value that is no text prints nothing.
  if (g_pLog && lua_gettop(pState) > 0 && lua_isstring(pState, -1)) g_pLog->Print(TextAt(pState, -1).c_str());
  return 0;
}

int luafile(const cPath& path) {
  std::string sText;
  if (cDataManager::ReadText(&sText, path) != kReadDone) {
    LogWarning(kSender, "luafile: error in file %s", path.GetFull());
    return 1;
  }
  // Named "@file" so that Lua's messages give the file and line.
  return Run(sText, ("@" + path.GetFull()).c_str());
}

}  // namespace qel
