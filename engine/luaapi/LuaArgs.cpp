/*
 * Converts Lua stack values to C++ ones, testing the type first so that unsuitable input ends in a
 * default or null. The table readers fetch their fields through NumberField, which reuses
 * ArgFloat. Window, control and font arguments pass through ArgLive, which checks address and kind
 * before the typed functions cast the pointer.
 */
#include "engine/luaapi/LuaArgs.h"

#include <cmath>
#include <limits>
#include <lua.hpp>

#include "engine/gui/Ctrl.h"
#include "engine/util/LiveObjects.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

// The table index must be absolute, since the pushed key would shift a negative one. The raw read
// skips __index, and the pop leaves the stack as it was.
float NumberField(lua_State* pState, int iTable, const char* pName) {
  lua_pushstring(pState, pName);
  lua_rawget(pState, iTable);
  const float fValue = ArgFloat(pState, -1);
  lua_pop(pState, 1);
  return fValue;
}

// The userdata at the index when it is a live object of the kind, else null and logged.
void* ArgLive(lua_State* pState, int iIndex, tLiveKind eKind, const char* pKindName, const char* pFunction) {
  void* pObject = ArgUserdata(pState, iIndex);
  // A script can keep an address after its object is gone, so it is looked up before use; the
  // callers' casts from void* rely on the kind.
  if (IsLiveObject(pObject, eKind)) return pObject;
  LogWarning(pFunction ? pFunction : "Lua", "Argument %i is not a live %s: ignored", iIndex, pKindName);
  return nullptr;
}

}  // namespace

int TruncateToInt(double dValue) {
  // Tested first because fmax drops a NaN and would give kMin.
  if (std::isnan(dValue)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  // Held to the range before the cast, as converting an out-of-range double to int is undefined:
  // 3e9 gives 2147483647, and -2.7 gives -2.
  return static_cast<int>(std::trunc(std::fmin(std::fmax(dValue, kMin), kMax)));
}

std::string ArgText(lua_State* pState, int iIndex) {
  if (!lua_isstring(pState, iIndex)) return {};
  size_t iLength = 0;
  // Turns a number on the stack into a string in place; the length keeps zero bytes inside the
  // text.
  const char* pText = lua_tolstring(pState, iIndex, &iLength);
  return std::string(pText, iLength);
}

bool IsArgNumber(lua_State* pState, int iIndex) { return lua_isnumber(pState, iIndex) != 0; }

int ArgInt(lua_State* pState, int iIndex, int iDefault) {
  return IsArgNumber(pState, iIndex) ? TruncateToInt(lua_tonumber(pState, iIndex)) : iDefault;
}

float ArgFloat(lua_State* pState, int iIndex, float fDefault) {
  return IsArgNumber(pState, iIndex) ? static_cast<float>(lua_tonumber(pState, iIndex)) : fDefault;
}

bool ArgBool(lua_State* pState, int iIndex, bool bDefault) {
  // Lua's own truth rule is not used: 0 or a text gives the default.
  return lua_isboolean(pState, iIndex) ? lua_toboolean(pState, iIndex) != 0 : bDefault;
}

tFloatRect ArgRect(lua_State* pState, int iIndex) {
  if (!lua_istable(pState, iIndex)) return {};
  const int iTable = lua_absindex(pState, iIndex);
  return {NumberField(pState, iTable, "x"), NumberField(pState, iTable, "y"),
          NumberField(pState, iTable, "w"), NumberField(pState, iTable, "h")};
}

void ArgBorder(lua_State* pState, int iIndex, float& fX, float& fY) {
  fX = fY = 0.0f;
  if (!lua_istable(pState, iIndex)) return;
  const int iTable = lua_absindex(pState, iIndex);
  fX = NumberField(pState, iTable, "x");
  fY = NumberField(pState, iTable, "y");
}

void* ArgUserdata(lua_State* pState, int iIndex) {
  return lua_isuserdata(pState, iIndex) ? lua_touserdata(pState, iIndex) : nullptr;
}

cWindow* ArgWindow(lua_State* pState, int iIndex, const char* pFunction) {
  return static_cast<cWindow*>(ArgLive(pState, iIndex, tLiveKind::kWindow, "window", pFunction));
}

cCtrl* ArgCtrl(lua_State* pState, int iIndex, const char* pFunction) {
  return static_cast<cCtrl*>(ArgLive(pState, iIndex, tLiveKind::kControl, "control", pFunction));
}

cFont* ArgFont(lua_State* pState, int iIndex, const char* pFunction) {
  return static_cast<cFont*>(ArgLive(pState, iIndex, tLiveKind::kFont, "font", pFunction));
}

void LogWrongCtrlClass(const cCtrl& ctrl, const char* pFunction) {
  LogWarning(pFunction ? pFunction : "Lua", "Control %s of class %s has no such operation: ignored",
             ctrl.GetName(), ctrl.GetClassName());
}

int PushCtrl(lua_State* pState, cCtrl* pCtrl) {
  // The address pushed is that of the cCtrl base, which is what ArgCtrl casts back to from void*.
  if (pCtrl)
    lua_pushlightuserdata(pState, pCtrl);
  else
    lua_pushnil(pState);
  return 1;
}

}  // namespace qel
