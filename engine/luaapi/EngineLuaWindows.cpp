// The window flags and the control constructors of the engine's Lua API.
#include <lua.hpp>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/LinkSysCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/luaapi/EngineLuaFunctions.h"
#include "engine/luaapi/LuaArgs.h"

namespace qel::luaapi {

// Only a Lua boolean counts as the flag: ArgBool gives false for a missing second argument and
// also for the number 1, so setWndActive(w) and setWndActive(w, 1) both pass false.
int SetWndActive(lua_State* L) {
  if (cWindow* pWindow = ArgWindow(L, 1, "setWndActive")) pWindow->SetActive(ArgBool(L, 2));
  return 0;
}

// Reads the flag by the same rule, so a call without it passes false to SetModal.
int SetWndModal(lua_State* L) {
  if (cWindow* pWindow = ArgWindow(L, 1, "setWndModal")) pWindow->SetModal(ArgBool(L, 2));
  return 0;
}

// The class in angle brackets picks what CreateCtrlLua allocates; the text beside it only names
// the function in log warnings.
int CreateCtrl(lua_State* L) { return CreateCtrlLua<cCtrl>(L, "createCtrl"); }
int CreateImageCtrl(lua_State* L) { return CreateCtrlLua<cImageCtrl>(L, "createImageCtrl"); }
int CreateLabelCtrl(lua_State* L) { return CreateCtrlLua<cLabelCtrl>(L, "createLabelCtrl"); }
int CreateFrameCtrl(lua_State* L) { return CreateCtrlLua<cFrameCtrl>(L, "createFrameCtrl"); }
// The script receives a light userdata, which Lua's garbage collector never frees, so the
// control's lifetime does not depend on the script's references to it.
int CreateProgressBarSysCtrl(lua_State* L) {
  return CreateCtrlLua<cProgressBarSysCtrl>(L, "createProgressBarSysCtrl");
}
int CreateTextBoxSysCtrl(lua_State* L) { return CreateCtrlLua<cTextBoxSysCtrl>(L, "createTextBoxSysCtrl"); }
int CreateSliderSysCtrl(lua_State* L) { return CreateCtrlLua<cSliderSysCtrl>(L, "createSliderSysCtrl"); }
int CreateButtonSysCtrl(lua_State* L) { return CreateCtrlLua<cButtonSysCtrl>(L, "createButtonSysCtrl"); }
int CreateLinkSysCtrl(lua_State* L) { return CreateCtrlLua<cLinkSysCtrl>(L, "createLinkSysCtrl"); }
int CreateEditSysCtrl(lua_State* L) { return CreateCtrlLua<cEditSysCtrl>(L, "createEditSysCtrl"); }
int CreateCheckBoxSysCtrl(lua_State* L) {
  return CreateCtrlLua<cCheckBoxSysCtrl>(L, "createCheckBoxSysCtrl");
}

}  // namespace qel::luaapi
