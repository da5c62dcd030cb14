// The constructors and setters of the game's own controls in the game's Lua API.
#include <lua.hpp>

#include "engine/gui/Window.h"
#include "engine/luaapi/EngineLua.h"
#include "engine/luaapi/LuaArgs.h"
#include "engine/script/Script.h"
#include "game/editor/ToolbarCtrl.h"
#include "game/screens/AnimationCtrl.h"
#include "game/screens/BonusCtrl.h"
#include "game/screens/FaceCtrl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/shell/GameLua.h"
#include "game/startup/GameLuaControls.h"
#include "game/shell/GameLuaFunctions.h"

namespace gamelua {

namespace {

// A control of the game's own class in the window.
template <class tCtrl>
int CreateControl(lua_State* L, const char* pFunction) {
  // Argument 1 is the window, argument 2 the text for the control's constructor. Without a window
  // no control is built and PushCtrl is given null.
  qel::cWindow* pWindow = qel::ArgWindow(L, 1, pFunction);
  return qel::PushCtrl(L, pWindow ? new tCtrl(pWindow, qel::ArgText(L, 2)) : nullptr);
}

// The multi-select flag of a control of that class.
template <class tCtrl>
int SetMultiSelect(lua_State* L, const char* pFunction, const char* pClassName) {
  auto* pCtrl = qel::ArgCtrlOf<tCtrl>(L, 1, pFunction);
  // The class name has to match exactly, compared as text and not by pointer. A control that gets
  // through ArgCtrlOf but reports another name is logged and keeps its flag; a null one is passed
  // over here.
  if (pCtrl && std::string(pCtrl->GetClassName()) == pClassName)
    pCtrl->SetMultiSelect(qel::ArgBool(L, 2));
  else if (pCtrl)
    qel::LogWrongCtrlClass(*pCtrl, pFunction);
  // No results for Lua, whether or not the flag was set.
  return 0;
}

}  // namespace

int CreateEditorToolbarCtrl(lua_State* L) {
  return CreateControl<cToolbarCtrl>(L, "createEditorToolbarCtrl");
}
// The name given here must equal what the control's GetClassName returns, or the call ends in the
// log instead of setting the flag.
int SetToolbarCtrlMultiselect(lua_State* L) {
  return SetMultiSelect<cToolbarCtrl>(L, "setToolbarCtrlMultiselect", "cToolbarCtrl");
}
int CreateFaceCtrl(lua_State* L) { return CreateControl<cFaceCtrl>(L, "createFaceCtrl"); }
int CreateAnimationCtrl(lua_State* L) { return CreateControl<cAnimationCtrl>(L, "createAnimationCtrl"); }
int CreateBonusCtrl(lua_State* L) { return CreateControl<cBonusCtrl>(L, "createBonusCtrl"); }
// The Lua name differs from the class it makes, cSmoothListCtrl; the setter below checks for that
// same class.
int CreateListSysCtrl(lua_State* L) { return CreateControl<cSmoothListCtrl>(L, "createListSysCtrl"); }
int SetListSysCtrlMultiselect(lua_State* L) {
  return SetMultiSelect<cSmoothListCtrl>(L, "setListSysCtrlMultiselect", "cSmoothListCtrl");
}

}  // namespace gamelua

namespace {

// After the particle presets.
constexpr qel::tLuaGlobal kControls[] = {
    {"createEditorToolbarCtrl", gamelua::CreateEditorToolbarCtrl},
    {"setToolbarCtrlMultiselect", gamelua::SetToolbarCtrlMultiselect},
    {"createFaceCtrl", gamelua::CreateFaceCtrl},
    {"createAnimationCtrl", gamelua::CreateAnimationCtrl},
    {"createBonusCtrl", gamelua::CreateBonusCtrl},
    {"createListSysCtrl", gamelua::CreateListSysCtrl},
    {"setListSysCtrlMultiselect", gamelua::SetListSysCtrlMultiselect},
};

}  // namespace

void RegisterGameLuaFunctions() {
  if (!qel::g_pLuaState) return;
  RegisterShellLuaFunctions();
  // A new control function needs a row in kControls as well, since only the rows there get a Lua
  // name from this call.
  qel::RegisterLuaGlobals(kControls);
}
