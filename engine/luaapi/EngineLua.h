#pragma once
// The engine's Lua API: the table `align` and 43 globals for the window title, locale texts, fonts,
// window flags, dumps, the screenshot, and the creation and set-up of the engine's controls.
// Windows, controls and fonts cross into Lua as light userdata; a call given anything but a live
// object of the kind it wants logs and does nothing.
#include <cstddef>
#include <span>

struct lua_State;

namespace qel {

// One native function under its Lua name.
struct tLuaGlobal {
  const char* m_pName;
  int (*m_pFunction)(lua_State*);
};

// Registers the functions in the order given, into the one Lua state; nothing without one.
void RegisterLuaGlobals(std::span<const tLuaGlobal> globals);

// The alignment bits of setCtrlAlign and anchorCtrl, run before the functions are registered.
inline constexpr const char* kAlignTable =
    "align = { None = 0x00, Left = 0x01, Center = 0x02, Right = 0x04, Top = 0x08, Middle = 0x10, Bottom = "
    "0x20 }";

// Into the one Lua state (g_pLuaState); nothing without one.
void RegisterEngineApi();

}  // namespace qel
