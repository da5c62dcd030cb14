// Provisional: see EngineLuaApi.h.
#include "engine/script/EngineLuaApi.h"

#include <lua.hpp>
#include <string>
#include <vector>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/render/Font.h"
#include "engine/render/FontLua.h"
#include "engine/script/Script.h"

namespace qel {

namespace {

// Each value but None is its own bit, so a script can add them up: Right + Bottom is 0x04 + 0x20 =
// 0x24.
constexpr const char* kAlignTable =
    "align = { None = 0x00, Left = 0x01, Center = 0x02, Right = 0x04, Top = 0x08, Middle = 0x10, Bottom = "
    "0x20 }";

// Numbers count as text too (12 gives "12"), and the length from Lua keeps embedded zero bytes.
// Anything else, or a missing argument, gives an empty text.
std::string TextArg(lua_State* pState, int iIndex) {
  size_t iLength = 0;
  const char* pText = lua_isstring(pState, iIndex) ? lua_tolstring(pState, iIndex, &iLength) : nullptr;
  return pText ? std::string(pText, iLength) : std::string();
}
// Text that reads as a number is accepted as well: "2.5" gives 2.5. Anything else gives 0.
float FloatArg(lua_State* pState, int iIndex) {
  return lua_isnumber(pState, iIndex) ? static_cast<float>(lua_tonumber(pState, iIndex)) : 0.0f;
}
// Goes through float and drops the fraction toward zero: -1.9 gives -1. Whole numbers are exact
// only up to 16777216; 16777217 arrives as 16777216.
int IntArg(lua_State* pState, int iIndex) { return static_cast<int>(FloatArg(pState, iIndex)); }
// Stricter than Lua's own truth test: only the boolean true counts, so 1, "true" and a missing
// argument are all false.
bool BoolArg(lua_State* pState, int iIndex) {
  return lua_isboolean(pState, iIndex) && lua_toboolean(pState, iIndex);
}

// The index must be positive, since the pushed key would shift a negative one. The raw read runs
// no __index metamethod, and the pop leaves the stack as found, so calls can follow each other. A
// missing table or field gives 0.
float FieldArg(lua_State* pState, int iIndex, const char* pField) {
  if (!lua_istable(pState, iIndex)) return 0.0f;
  lua_pushstring(pState, pField);
  lua_rawget(pState, iIndex);
  const float fValue = FloatArg(pState, -1);
  lua_pop(pState, 1);
  return fValue;
}
tCtrlRect RectArg(lua_State* pState, int iIndex) {
  return {FieldArg(pState, iIndex, "x"), FieldArg(pState, iIndex, "y"), FieldArg(pState, iIndex, "w"),
          FieldArg(pState, iIndex, "h")};
}

// Null when the argument is no userdata, which callers test for. Light userdata carries no type,
// so tObject must be the type the pointer had when it was pushed.
template <class tObject>
tObject* ObjectArg(lua_State* pState, int iIndex) {
  return static_cast<tObject*>(lua_touserdata(pState, iIndex));
}

template <class tControl>
int CreateControl(lua_State* pState) {
  cWindow* pWindow = ObjectArg<cWindow>(pState, 1);
  // Returning no values makes the script receive nil instead of a control.
  if (!pWindow) return 0;
  // Held as cCtrl* before it is pushed, because OnControl casts the userdata back to cCtrl*,
  // whatever the concrete control type.
  cCtrl* pCtrl = new tControl(pWindow, TextArg(pState, 2));  // the window owns it
  lua_pushlightuserdata(pState, pCtrl);
  return 1;
}

// Calls the operation on the control of argument 1 when there is one.
template <class tOperation>
int OnControl(lua_State* pState, tOperation operation) {
  // The operation reads its own further arguments, so they are left untouched when there is no
  // control. It runs before this returns, which keeps the captured state valid.
  if (cCtrl* pCtrl = ObjectArg<cCtrl>(pState, 1)) operation(*pCtrl);
  return 0;
}

int PushTrue(lua_State* pState) {
  lua_pushboolean(pState, 1);
  return 1;
}

// Walked as a whole array at registration, so it has no closing null entry. Arguments count from
// 1, with the object first where a function takes one.
const luaL_Reg kFunctions[] = {
    {"setWindowTitle",
     [](lua_State* L) {
       // Without a game the title is dropped, yet the script still gets true.
       if (g_pGame) g_pGame->SetWindowTitle(TextArg(L, 1));
       return PushTrue(L);
     }},
    {"setLocale",
     [](lua_State* L) {
       SetLocaleString(TextArg(L, 1), TextArg(L, 2));
       return PushTrue(L);
     }},
    {"createFont",
     [](lua_State* L) {
       cFont* pFont = cFont::Get(TextArg(L, 1));
       if (pFont) pFont->Clear();
       // A null font is pushed as a null light userdata, which Lua treats as true; the other font
       // functions then skip it.
       lua_pushlightuserdata(L, pFont);
       return 1;
     }},
    {"initFont",
     [](lua_State* L) {
       // The number loses its fraction before it becomes a float again: 12.7 is passed as 12.0.
       if (cFont* pFont = ObjectArg<cFont>(L, 1))
         pFont->Init(TextArg(L, 2), TextArg(L, 3), static_cast<float>(IntArg(L, 4)));
       return 0;
     }},
    {"setFontTexture",
     [](lua_State* L) {
       const int iWidth = IntArg(L, 3);
       // Without a numeric fourth argument the third serves for both sizes: 256 alone gives 256 by
       // 256.
       if (cFont* pFont = ObjectArg<cFont>(L, 1))
         pFont->SetTexture(TextArg(L, 2), iWidth, lua_isnumber(L, 4) ? IntArg(L, 4) : iWidth);
       return 0;
     }},
    {"setFontTransform",
     [](lua_State* L) {
       if (cFont* pFont = ObjectArg<cFont>(L, 1)) pFont->SetSpacing(static_cast<float>(IntArg(L, 2)));
       return 0;
     }},
    {"fillFont",
     [](lua_State* L) {
       cFont* pFont = ObjectArg<cFont>(L, 1);
       if (pFont) {
         std::vector<tGlyphDesc> vGlyphs;
         ReadGlyphArray(L, vGlyphs);
         for (const tGlyphDesc& glyph : vGlyphs) pFont->AddGlyph(glyph);
       }
       // A status, not a truth value: 0 with a font, 1 without. Lua counts both as true, so a
       // script has to compare the number.
       lua_pushinteger(L, pFont ? 0 : 1);
       return 1;
     }},
    {"setWndActive",
     [](lua_State* L) {
       if (cWindow* pWindow = ObjectArg<cWindow>(L, 1)) pWindow->SetActive(BoolArg(L, 2));
       return 0;
     }},
    {"setWndModal",
     [](lua_State* L) {
       if (cWindow* pWindow = ObjectArg<cWindow>(L, 1)) pWindow->SetModal(BoolArg(L, 2));
       return 0;
     }},
    {"createCtrl", CreateControl<cCtrl>},
    {"setCtrlRect",
     [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.SetRect(RectArg(L, 2), IntArg(L, 3)); }); }},
    {"setCtrlUVRect",
     [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.SetUVRect(RectArg(L, 2), IntArg(L, 3)); }); }},
    {"setCtrlFrame",
     [](lua_State* L) {
       return OnControl(L, [L](cCtrl& c) {
         // Argument 3 is a table of which only x and y are read; a missing field counts as 0.
         c.SetFrame(RectArg(L, 2), FieldArg(L, 3, "x"), FieldArg(L, 3, "y"), IntArg(L, 4));
       });
     }},
    {"setCtrlUVFrame",
     [](lua_State* L) {
       return OnControl(L, [L](cCtrl& c) {
         c.SetUVFrame(RectArg(L, 2), FieldArg(L, 3, "x"), FieldArg(L, 3, "y"), IntArg(L, 4));
       });
     }},
    {"showCtrl", [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.Show(BoolArg(L, 2)); }); }},
    {"enableCtrl", [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.Enable(BoolArg(L, 2)); }); }},
    {"ignoreCtrl", [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.Ignore(BoolArg(L, 2)); }); }},
    {"anchorCtrl", [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.SetAnchor(IntArg(L, 2)); }); }},
    {"setCtrlTexture",
     [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.SetTexture(TextArg(L, 2), IntArg(L, 3)); }); }},
    {"setCtrlColor",
     [](lua_State* L) {
       return OnControl(
           L, [L](cCtrl& c) { c.SetColor(FloatArg(L, 2), FloatArg(L, 3), FloatArg(L, 4), IntArg(L, 5)); });
     }},
    {"setCtrlText",
     [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.SetText(TextArg(L, 2), IntArg(L, 3)); }); }},
    {"setCtrlFont",
     [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.SetFont(TextArg(L, 2), IntArg(L, 3)); }); }},
    {"setCtrlAlign",
     [](lua_State* L) { return OnControl(L, [L](cCtrl& c) { c.SetAlign(IntArg(L, 2), IntArg(L, 3)); }); }},
    {"createImageCtrl", CreateControl<cImageCtrl>},
    {"createLabelCtrl", CreateControl<cLabelCtrl>},
    {"createFrameCtrl", CreateControl<cFrameCtrl>},
    {"createProgressBarSysCtrl", CreateControl<cProgressBarSysCtrl>},
    {"createTextBoxSysCtrl", CreateControl<cTextBoxSysCtrl>},
    {"createSliderSysCtrl", CreateControl<cSliderSysCtrl>},
    {"createButtonSysCtrl", CreateControl<cButtonSysCtrl>},
    {"createEditSysCtrl", CreateControl<cEditSysCtrl>},
    {"createCheckBoxSysCtrl", CreateControl<cCheckBoxSysCtrl>},
};

}  // namespace

// Needs CreateScript to have run, else it does nothing. Call it before scripts that guard their
// globals: lua_register sets them through metamethods, outside protected mode.
void RegisterEngineApi() {
  if (!g_pLuaState) return;
  cScript::DoString(kAlignTable);
  for (const luaL_Reg& function : kFunctions) lua_register(g_pLuaState, function.name, function.func);
}

}  // namespace qel
