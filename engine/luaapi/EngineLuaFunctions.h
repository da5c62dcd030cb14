#pragma once
// The native functions behind the engine's Lua globals, by area. Each takes its arguments the way
// LuaArgs.h converts them and raises no Lua error.
struct lua_State;

namespace qel::luaapi {

// General: window title, locale texts, dumps, screenshot.
int SetWindowTitle(lua_State* pState);
int SetLocale(lua_State* pState);
int ChangeLocale(lua_State* pState);
int Dump(lua_State* pState);
int DumpIos(lua_State* pState);
int Screenshot(lua_State* pState);

// Fonts.
int CreateFont(lua_State* pState);
int InitFont(lua_State* pState);
int SetFontTexture(lua_State* pState);
int SetFontTransform(lua_State* pState);
int FillFont(lua_State* pState);

// Windows and the control constructors.
int SetWndActive(lua_State* pState);
int SetWndModal(lua_State* pState);
int CreateCtrl(lua_State* pState);
int CreateImageCtrl(lua_State* pState);
int CreateLabelCtrl(lua_State* pState);
int CreateFrameCtrl(lua_State* pState);
int CreateProgressBarSysCtrl(lua_State* pState);
int CreateTextBoxSysCtrl(lua_State* pState);
int CreateSliderSysCtrl(lua_State* pState);
int CreateButtonSysCtrl(lua_State* pState);
int CreateLinkSysCtrl(lua_State* pState);
int CreateEditSysCtrl(lua_State* pState);
int CreateCheckBoxSysCtrl(lua_State* pState);

// Control set-up.
int SetCtrlRect(lua_State* pState);
int SetCtrlUVRect(lua_State* pState);
int SetCtrlFrame(lua_State* pState);
int SetCtrlUVFrame(lua_State* pState);
int ShowCtrl(lua_State* pState);
int EnableCtrl(lua_State* pState);
int IgnoreCtrl(lua_State* pState);
int AnchorCtrl(lua_State* pState);
int SetCtrlTexture(lua_State* pState);
int SetCtrlColor(lua_State* pState);
int SetCtrlText(lua_State* pState);
int SetCtrlFont(lua_State* pState);
int SetCtrlAlign(lua_State* pState);
// drawFrameCtrlInnerRect and setButtonSingleFrame: the frame's inner rectangle, the button's
// single frame.
int SetCtrlOwnFlag(lua_State* pState);
int SetProgressBarSysCtrlVertical(lua_State* pState);
int SetSliderCtrlMinMax(lua_State* pState);
int SetSliderCtrlVertical(lua_State* pState);
int SetEditCtrlMaxLength(lua_State* pState);

}  // namespace qel::luaapi
