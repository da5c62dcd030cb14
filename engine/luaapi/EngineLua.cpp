/*
 * Publishes the engine's native functions to Lua scripts as globals. A constant table pairs each
 * Lua name with its function, and RegisterLuaGlobals walks such a table and sets one global per
 * entry, so the same path serves tables from other callers. RegisterEngineApi first runs the Lua
 * chunk that defines align and then registers the engine's own table. Both need the Lua state to
 * exist already and do nothing otherwise.
 */
#include "engine/luaapi/EngineLua.h"

#include <iterator>
#include <lua.hpp>

#include "engine/luaapi/EngineLuaFunctions.h"
#include "engine/script/Script.h"

namespace qel {

namespace {

// In the order they are registered.
constexpr tLuaGlobal kEngineGlobals[] = {
    {"setWindowTitle", luaapi::SetWindowTitle},
    {"setLocale", luaapi::SetLocale},
    {"changeLocale", luaapi::ChangeLocale},
    {"createFont", luaapi::CreateFont},
    {"initFont", luaapi::InitFont},
    {"setFontTexture", luaapi::SetFontTexture},
    {"setFontTransform", luaapi::SetFontTransform},
    {"fillFont", luaapi::FillFont},
    {"setWndActive", luaapi::SetWndActive},
    {"setWndModal", luaapi::SetWndModal},
    {"dump", luaapi::Dump},
    {"dump_ios", luaapi::DumpIos},
    {"screenshot", luaapi::Screenshot},
    {"createCtrl", luaapi::CreateCtrl},
    {"setCtrlRect", luaapi::SetCtrlRect},
    {"setCtrlUVRect", luaapi::SetCtrlUVRect},
    {"setCtrlFrame", luaapi::SetCtrlFrame},
    {"setCtrlUVFrame", luaapi::SetCtrlUVFrame},
    {"showCtrl", luaapi::ShowCtrl},
    {"enableCtrl", luaapi::EnableCtrl},
    {"ignoreCtrl", luaapi::IgnoreCtrl},
    {"anchorCtrl", luaapi::AnchorCtrl},
    {"setCtrlTexture", luaapi::SetCtrlTexture},
    {"setCtrlColor", luaapi::SetCtrlColor},
    {"setCtrlText", luaapi::SetCtrlText},
    {"setCtrlFont", luaapi::SetCtrlFont},
    {"setCtrlAlign", luaapi::SetCtrlAlign},
    {"createImageCtrl", luaapi::CreateImageCtrl},
    {"createLabelCtrl", luaapi::CreateLabelCtrl},
    {"createFrameCtrl", luaapi::CreateFrameCtrl},
    {"drawFrameCtrlInnerRect", luaapi::SetCtrlOwnFlag},
    {"createProgressBarSysCtrl", luaapi::CreateProgressBarSysCtrl},
    {"setProgressBarSysCtrlVertical", luaapi::SetProgressBarSysCtrlVertical},
    {"createTextBoxSysCtrl", luaapi::CreateTextBoxSysCtrl},
    {"createSliderSysCtrl", luaapi::CreateSliderSysCtrl},
    {"setSliderCtrlMinMax", luaapi::SetSliderCtrlMinMax},
    {"setSliderCtrlVertical", luaapi::SetSliderCtrlVertical},
    {"createButtonSysCtrl", luaapi::CreateButtonSysCtrl},
    {"setButtonSingleFrame", luaapi::SetCtrlOwnFlag},
    {"createLinkSysCtrl", luaapi::CreateLinkSysCtrl},
    {"createEditSysCtrl", luaapi::CreateEditSysCtrl},
    {"setEditCtrlMaxLength", luaapi::SetEditCtrlMaxLength},
    {"createCheckBoxSysCtrl", luaapi::CreateCheckBoxSysCtrl},
};

// Adding or removing a table entry without changing this number stops the build at the assertion
// below, a reminder that the API has changed.
constexpr size_t kEngineGlobalCount = 43;  // native functions of the engine's API
static_assert(std::size(kEngineGlobals) == kEngineGlobalCount);

}  // namespace

void RegisterLuaGlobals(std::span<const tLuaGlobal> globals) {
  if (!g_pLuaState) return;
  for (const tLuaGlobal& global : globals) SetGlobalFunction(g_pLuaState, global.m_pName, global.m_pFunction);
}

void RegisterEngineApi() {
  // Tested here too, although RegisterLuaGlobals has its own test, so that the align chunk is not
  // run without a state.
  if (!g_pLuaState) return;
  // The values are single bits, so a script can add them up: align.Center + align.Middle is 0x02 +
  // 0x10 = 0x12.
  cScript::DoString(kAlignTable);
  RegisterLuaGlobals(kEngineGlobals);
}

}  // namespace qel
