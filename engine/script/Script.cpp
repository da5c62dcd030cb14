#include "engine/script/Script.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <lua.hpp>

#include "engine/resources/DataManager.h"
#include "engine/script/ScriptLimits.h"
#include "engine/util/Log.h"
#include "engine/util/PathValues.h"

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

// A table for a user's script to write its globals into; reads fall through to the globals, and
// "_G" names the table itself, so that the script cannot guard or replace the real globals.
void PushSandbox(lua_State* pState) {
  lua_newtable(pState);
  lua_pushliteral(pState, "_G");
  lua_pushvalue(pState, -2);
  lua_rawset(pState, -3);
  lua_createtable(pState, 0, 1);
  lua_pushliteral(pState, "__index");
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_rawset(pState, -3);
  lua_setmetatable(pState, -2);
}

// Copies what the script set into the real globals, with raw sets.
void MergeSandbox(lua_State* pState, int iSandbox) {
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushnil(pState);
  while (lua_next(pState, iSandbox) != 0) {
    if (lua_rawequal(pState, -1, iSandbox)) {
      lua_pop(pState, 1);
      continue;
    }
    lua_pushvalue(pState, -2);
    lua_insert(pState, -2);
    lua_rawset(pState, -4);
  }
  lua_pop(pState, 1);
}

int CollectGarbage(lua_State* pState) {
  lua_gc(pState, LUA_GCCOLLECT, 0);
  return 0;
}

// Answers a shallow copy of the globals and their metatable (nil without one).
int CopyGlobals(lua_State* pState) {
  lua_newtable(pState);
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushnil(pState);
  while (lua_next(pState, -2) != 0) {
    lua_pushvalue(pState, -2);
    lua_insert(pState, -2);
    lua_rawset(pState, -5);
  }
  if (!lua_getmetatable(pState, -1)) lua_pushnil(pState);
  lua_remove(pState, -2);
  return 2;
}

// Sets the globals back to the copy (argument 1) and their metatable (argument 2), with raw sets:
// what the run added goes, and the old values return.
int RestoreGlobals(lua_State* pState) {
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  const int iGlobals = lua_gettop(pState);
  lua_pushnil(pState);
  while (lua_next(pState, iGlobals) != 0) {
    lua_pop(pState, 1);
    lua_pushvalue(pState, -1);
    lua_rawget(pState, 1);
    const bool bAdded = lua_isnil(pState, -1);
    lua_pop(pState, 1);
    if (bAdded) {
      // Clearing a field while the table is walked is allowed.
      lua_pushvalue(pState, -1);
      lua_pushnil(pState);
      lua_rawset(pState, iGlobals);
    }
  }
  lua_pushnil(pState);
  while (lua_next(pState, 1) != 0) {
    lua_pushvalue(pState, -2);
    lua_insert(pState, -2);
    lua_rawset(pState, iGlobals);
  }
  lua_pushvalue(pState, 2);
  lua_setmetatable(pState, iGlobals);
  return 0;
}

// How one chunk runs.
struct tRunMode {
  const tScriptLimits* m_pLimits = nullptr;  // none: without limits
  const char* m_pFile = nullptr;             // the limited file, as the log names it
  bool m_bSandbox = false;                   // its globals go to a sandbox, merged when it ends well
  tScriptStop* m_pStop = nullptr;            // what stopped it, when asked
};

// Compiles and runs one chunk; errors are logged and popped. A limited run is stopped by its
// limits, and then nothing it set is kept: a sandbox is dropped, or the globals are set back as
// they were before it. Its garbage is collected in protected mode and under the limits, so that no
// finalizer of it runs unguarded.
int Run(const std::string& sText, const char* pChunkName, const tRunMode& mode = {}) {
  if (mode.m_pStop) *mode.m_pStop = kScriptNotStopped;
  if (sText.empty()) return LUA_OK;
  lua_State* pState = g_pLuaState;
  if (!pState) return LUA_ERRRUN;
  const int iBase = lua_gettop(pState);
  const bool bLimited = mode.m_pLimits != nullptr;
  // Above the base: the sandbox, or the copy of the globals and their metatable.
  const int iKept = iBase + 1;
  bool bCopied = false;
  if (mode.m_bSandbox) {
    PushSandbox(pState);
  } else if (bLimited) {
    lua_pushcfunction(pState, CopyGlobals);
    bCopied = lua_pcall(pState, 0, 2, 0) == LUA_OK;
    if (!bCopied) lua_settop(pState, iBase);
  }
  const int iTop = lua_gettop(pState);
  tScriptStop eStop = kScriptNotStopped;
  int iStatus = LUA_OK;
  {
    cScriptLimits limits(pState, mode.m_pLimits);
    iStatus = luaL_loadbufferx(pState, sText.data(), sText.size(), pChunkName, kTextOnly);
    if (iStatus == LUA_OK && mode.m_bSandbox) {
      lua_pushvalue(pState, iKept);
      lua_setupvalue(pState, -2, 1);  // a main chunk's one upvalue is its _ENV
    }
    if (iStatus == LUA_OK) iStatus = lua_pcall(pState, 0, 0, 0);
    eStop = limits.GetStop();
    if (iStatus != LUA_OK && eStop == kScriptNotStopped) LogWarning(kSender, "%s", TextAt(pState, -1));
    lua_settop(pState, iTop);
    if (mode.m_bSandbox) {
      lua_pushnil(pState);
      lua_setmetatable(pState, iKept);  // no metamethod of the script's own on the sandbox
    }
    if (eStop != kScriptNotStopped && bCopied) {
      limits.LiftMemoryCeiling();
      lua_pushcfunction(pState, RestoreGlobals);
      lua_pushvalue(pState, iKept);
      lua_pushvalue(pState, iKept + 1);
      lua_pcall(pState, 2, 0, 0);
      lua_settop(pState, iTop);
    }
    if (mode.m_bSandbox || eStop != kScriptNotStopped) {
      lua_pushcfunction(pState, CollectGarbage);
      lua_pcall(pState, 0, 0, 0);
      lua_settop(pState, iTop);
    }
  }
  if (eStop == kScriptStoppedInstructions)
    LogWarning(kSender, "%s ran past %i instructions and was stopped: its values are not used", mode.m_pFile,
               static_cast<int>(mode.m_pLimits->m_iInstructions));
  else if (eStop == kScriptStoppedMemory)
    LogWarning(kSender, "%s asked for more than %i bytes and was stopped: its values are not used",
               mode.m_pFile, static_cast<int>(mode.m_pLimits->m_iMemory));
  else if (mode.m_bSandbox)
    MergeSandbox(pState, iKept);
  lua_settop(pState, iBase);
  if (mode.m_pStop) *mode.m_pStop = eStop;
  return iStatus;
}

// A Lua file the user can write: one under {AppPath}.
bool IsUserWritable(const cPath& path) {
  const std::string& sFull = path.GetFull();
  return !g_sAppPath.empty() && sFull.size() > g_sAppPath.size() &&
         sFull.compare(0, g_sAppPath.size(), g_sAppPath) == 0 && sFull[g_sAppPath.size()] == kPathSeparator;
}

// Lua ends the process after an error outside protected mode; every call into Lua here is
// protected, so this only names the cause of a fault of our own.
int OnPanic(lua_State* pState) {
  std::fprintf(stderr, "Brimwald: unprotected Lua error: %s\n", TextAt(pState, -1).c_str());
  return 0;
}

}  // namespace

void SetGlobalFunction(lua_State* pState, const char* pName, int (*pFunction)(lua_State*)) {
  if (!pState || !pName || !pFunction) return;
  lua_rawgeti(pState, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushstring(pState, pName);
  lua_pushcfunction(pState, pFunction);
  lua_rawset(pState, -3);
  lua_pop(pState, 1);
}

bool CreateScript() {
  if (g_pLuaState) {
    LogWarning("CreateScript", "Script system already exists");
    return false;
  }
  lua_State* pState = lua_newstate(CountingAllocator, nullptr);
  if (!pState) {
    LogWarning("CreateScript", "Can't open Lua core.");
    return false;
  }
  lua_atpanic(pState, OnPanic);
  luaL_openlibs(pState);
  SetGlobalFunction(pState, "_ALERT", cScript::OnAlert);
  SetGlobalFunction(pState, "_ERROR", cScript::OnAlert);
  SetGlobalFunction(pState, "_QEL_PRINT", cScript::OnPrint);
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

namespace {

int RunFile(const cPath& path, tRunMode mode) {
  std::string sText;
  if (cDataManager::ReadText(&sText, path) != kReadDone) {
    LogWarning(kSender, "luafile: error in file %s", path.GetFull());
    if (mode.m_pStop) *mode.m_pStop = kScriptNotStopped;
    return 1;
  }
  mode.m_pFile = path.GetFull().c_str();
  // Named "@file" so that Lua's messages give the file and line.
  return Run(sText, ("@" + path.GetFull()).c_str(), mode);
}

}  // namespace

int luafile(const cPath& path) {
  const bool bUsers = IsUserWritable(path);
  return RunFile(path, {bUsers ? &kUserScriptLimits : nullptr, nullptr, bUsers, nullptr});
}

int luafile(const cPath& path, const tScriptLimits& limits, tScriptStop* pStop) {
  return RunFile(path, {&limits, nullptr, false, pStop});
}

}  // namespace qel
