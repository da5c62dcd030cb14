#pragma once
// Argument conversion shared by the engine's and the game's Lua functions. Texts are strings or
// numbers (else empty), numbers are numbers or numeric strings (integers truncated toward zero),
// booleans only booleans; windows, controls and fonts must be userdata of a live object of that
// kind, and anything else is logged under the function's name and gives null. Nothing here raises
// a Lua error or runs a metamethod.
#include <string>

#include "engine/util/FloatRect.h"

struct lua_State;

namespace qel {

class cCtrl;
class cFont;
class cWindow;

// Truncated toward zero and held to the int range; NaN gives 0.
int TruncateToInt(double dValue);

std::string ArgText(lua_State* pState, int iIndex);
bool IsArgNumber(lua_State* pState, int iIndex);
int ArgInt(lua_State* pState, int iIndex, int iDefault = 0);
float ArgFloat(lua_State* pState, int iIndex, float fDefault = 0.0f);
bool ArgBool(lua_State* pState, int iIndex, bool bDefault = false);
// A table with the number fields "x", "y", "w", "h"; a missing field is 0, a non-table all 0.
tFloatRect ArgRect(lua_State* pState, int iIndex);
// A table with the number fields "x" and "y"; a missing field or a non-table gives 0.
void ArgBorder(lua_State* pState, int iIndex, float& fX, float& fY);

// The address of a light or full userdata, else null.
void* ArgUserdata(lua_State* pState, int iIndex);
cWindow* ArgWindow(lua_State* pState, int iIndex, const char* pFunction);
cCtrl* ArgCtrl(lua_State* pState, int iIndex, const char* pFunction);
cFont* ArgFont(lua_State* pState, int iIndex, const char* pFunction);
// Logs that the live control is not of the class that the function works on.
void LogWrongCtrlClass(const cCtrl& ctrl, const char* pFunction);

// A live control of the class tCtrl (or derived from it), else null and logged.
template <typename tCtrl>
tCtrl* ArgCtrlOf(lua_State* pState, int iIndex, const char* pFunction) {
  cCtrl* pCtrl = ArgCtrl(pState, iIndex, pFunction);
  if (!pCtrl) return nullptr;
  auto* pTyped = dynamic_cast<tCtrl*>(pCtrl);
  if (!pTyped) LogWrongCtrlClass(*pCtrl, pFunction);
  return pTyped;
}

// Pushes the control as a light userdata, nil for null; one result.
int PushCtrl(lua_State* pState, cCtrl* pCtrl);

// The body of every control constructor: a control of the class made with the live window at
// argument 1 (which owns it from then on) and the name at argument 2; nil without a window.
template <typename tCtrl>
int CreateCtrlLua(lua_State* pState, const char* pFunction) {
  cWindow* pWindow = ArgWindow(pState, 1, pFunction);
  return PushCtrl(pState, pWindow ? new tCtrl(pWindow, ArgText(pState, 2)) : nullptr);
}

}  // namespace qel
