#pragma once
// The game's whole Lua API: the shell's part (GameLua.h), then the constructors and setters of the
// game's own controls, 32 functions of the game's own in all.

// Into the one Lua state (qel::g_pLuaState); nothing without one.
void RegisterGameLuaFunctions();
