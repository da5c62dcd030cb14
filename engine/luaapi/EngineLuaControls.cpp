// The control set-up functions of the engine's Lua API: each calls one operation of the control at
// argument 1, which does what its class makes of it.
#include <lua.hpp>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/EditCtrl.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/luaapi/EngineLuaFunctions.h"
#include "engine/luaapi/LuaArgs.h"

namespace qel::luaapi {

int SetCtrlRect(lua_State* L) {
  // As in the functions below, ArgCtrl gets the Lua name for its log entry, and a null result
  // skips the call. The rectangle takes argument 2 alone and the number follows at 3. Returning 0
  // tells Lua that there are no results.
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlRect")) pCtrl->SetRect(ArgRect(L, 2), ArgInt(L, 3));
  return 0;
}

int SetCtrlUVRect(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlUVRect")) pCtrl->SetUVRect(ArgRect(L, 2), ArgInt(L, 3));
  return 0;
}

int SetCtrlFrame(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlFrame")) {
    // ArgBorder hands back two values through references, so it has to run before SetFrame is
    // called. The pair takes argument 3, which moves the number to 4.
    float fBorderX = 0.0f, fBorderY = 0.0f;
    ArgBorder(L, 3, fBorderX, fBorderY);
    pCtrl->SetFrame(ArgRect(L, 2), fBorderX, fBorderY, ArgInt(L, 4));
  }
  return 0;
}

int SetCtrlUVFrame(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlUVFrame")) {
    // Same argument layout as setCtrlFrame: rectangle at 2, border pair at 3, number at 4.
    float fBorderU = 0.0f, fBorderV = 0.0f;
    ArgBorder(L, 3, fBorderU, fBorderV);
    pCtrl->SetUVFrame(ArgRect(L, 2), fBorderU, fBorderV, ArgInt(L, 4));
  }
  return 0;
}

int ShowCtrl(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "showCtrl")) pCtrl->Show(ArgBool(L, 2));
  return 0;
}

int EnableCtrl(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "enableCtrl")) pCtrl->Enable(ArgBool(L, 2));
  return 0;
}

int IgnoreCtrl(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "ignoreCtrl")) pCtrl->Ignore(ArgBool(L, 2));
  return 0;
}

int AnchorCtrl(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "anchorCtrl")) pCtrl->SetAnchor(ArgInt(L, 2));
  return 0;
}

int SetCtrlTexture(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlTexture")) pCtrl->SetTexture(ArgText(L, 2), ArgInt(L, 3));
  return 0;
}

int SetCtrlColor(lua_State* L) {
  // The three colour parts are separate arguments, unlike a rectangle, so the number comes at 5.
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlColor"))
    pCtrl->SetColor(ArgFloat(L, 2), ArgFloat(L, 3), ArgFloat(L, 4), ArgInt(L, 5));
  return 0;
}

int SetCtrlText(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlText")) pCtrl->SetText(ArgText(L, 2), ArgInt(L, 3));
  return 0;
}

int SetCtrlFont(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlFont")) pCtrl->SetFont(ArgText(L, 2), ArgInt(L, 3));
  return 0;
}

int SetCtrlAlign(lua_State* L) {
  if (cCtrl* pCtrl = ArgCtrl(L, 1, "setCtrlAlign")) pCtrl->SetAlign(ArgInt(L, 2), ArgInt(L, 3));
  return 0;
}

// One native function for two Lua names: the first operation a frame and a button add to the
// common ones.
int SetCtrlOwnFlag(lua_State* L) {
  // Also the name passed on for calls made as setButtonSingleFrame, since nothing here tells which
  // of the two names the script used.
  constexpr const char* kFunction = "drawFrameCtrlInnerRect";
  cCtrl* pCtrl = ArgCtrl(L, 1, kFunction);
  if (!pCtrl) return 0;
  // The class of the control decides, not the Lua name: setButtonSingleFrame given a frame sets
  // the frame's inner rectangle flag. The casts also accept classes derived from these two; a
  // control that is neither is logged and left unchanged.
  if (auto* pFrame = dynamic_cast<cFrameCtrl*>(pCtrl))
    pFrame->SetDrawInnerRect(ArgBool(L, 2));
  else if (auto* pButton = dynamic_cast<cButtonSysCtrl*>(pCtrl))
    pButton->SetSingleFrame(ArgBool(L, 2));
  else
    LogWrongCtrlClass(*pCtrl, kFunction);
  return 0;
}

int SetProgressBarSysCtrlVertical(lua_State* L) {
  // ArgCtrlOf gives a pointer of the class named, which makes that class's own operations
  // callable; when it is null the call is skipped. The slider and edit functions below work the
  // same way.
  if (auto* pBar = ArgCtrlOf<cProgressBarSysCtrl>(L, 1, "setProgressBarSysCtrlVertical"))
    pBar->SetVertical(ArgBool(L, 2));
  return 0;
}

int SetSliderCtrlMinMax(lua_State* L) {
  // Both ends of the range travel in one call, so a script cannot set one here and leave the
  // other.
  if (auto* pSlider = ArgCtrlOf<cSliderCtrl>(L, 1, "setSliderCtrlMinMax"))
    pSlider->SetMinMax(ArgFloat(L, 2), ArgFloat(L, 3));
  return 0;
}

int SetSliderCtrlVertical(lua_State* L) {
  if (auto* pSlider = ArgCtrlOf<cSliderCtrl>(L, 1, "setSliderCtrlVertical"))
    pSlider->SetVertical(ArgBool(L, 2));
  return 0;
}

int SetEditCtrlMaxLength(lua_State* L) {
  if (auto* pEdit = ArgCtrlOf<cEditCtrl>(L, 1, "setEditCtrlMaxLength")) pEdit->SetMaxLength(ArgInt(L, 2));
  return 0;
}

}  // namespace qel::luaapi
