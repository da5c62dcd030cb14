#pragma once
// The script host: the program's one Lua 5.2 state, running Lua texts and files and reading
// typed globals for the rest of the engine. Lua's alert, error and print hooks go to the log.
#include <string>

#include "engine/script/ScriptLimits.h"
#include "engine/util/Path.h"

struct lua_State;

namespace qel {

extern lua_State* g_pLuaState;

// Creates the state with the standard libraries and the hooks _ALERT, _ERROR and _QEL_PRINT.
bool CreateScript();
bool DestroyScript();

// Sets a global to a native function with a raw set: a metatable that a script put on the globals
// table never runs (registration happens outside protected mode).
void SetGlobalFunction(lua_State* pState, const char* pName, int (*pFunction)(lua_State*));

class cScript {
 public:
  // 0 on success, else the Lua status code; the error text is logged as a warning.
  static int DoString(const std::string& sText);

  static bool GetBool(const char* pName, bool bDefault);
  static int GetInt(const char* pName, int iDefault);
  static float GetFloat(const char* pName, float fDefault);
  static std::string GetString(const char* pName, const std::string& sDefault);

  // Lua functions behind the hooks.
  static int OnAlert(lua_State* pState);
  static int OnPrint(lua_State* pState);
};

// Reads the file and runs it: 0 on success, 1 when it cannot be read or is empty, else the Lua status.
// A file under {AppPath} is the user's to write: it runs under the limits of ScriptLimits.h and
// writes its globals through a sandbox, which is dropped when a limit stops it.
int luafile(const cPath& path);
// The same in the state's own globals, under the limits: stopped by them (logged once, and told in
// *pStop), it leaves the globals as they were before it ran.
int luafile(const cPath& path, const tScriptLimits& limits, tScriptStop* pStop);

}  // namespace qel
