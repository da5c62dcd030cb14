#pragma once
// The shell's part of the game's Lua API: the engine's functions and then 25 of the game's own for
// the splash scene, the loading lists, sprite areas, the level set-up and particle presets (the
// game's controls follow in GameLuaControls.h); and the call of the data scripts' "ReadTextFile".
#include <string>

// Into the one Lua state (qel::g_pLuaState); nothing without one.
void RegisterShellLuaFunctions();

// Calls the Lua function "ReadTextFile" with the two texts; its result, when it is a string or a
// number, goes to sOut, which any other result leaves unchanged. False (nothing logged, sOut
// unchanged) when the call fails.
bool ReadTextFile(const std::string& sPath, const std::string& sSecond, std::string& sOut);
