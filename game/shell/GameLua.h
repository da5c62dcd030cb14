#pragma once
// The game's Lua API: the engine's functions and then 32 of the game's own for the splash scene,
// the loading lists, sprite areas, the level set-up, particle presets and the game's controls;
// and the call of the data scripts' "ReadTextFile".
#include <string>

// Into the one Lua state (qel::g_pLuaState); nothing without one.
void RegisterGameLuaFunctions();

// Calls the Lua function "ReadTextFile" with the two texts; its result, when it is a string or a
// number, goes to sOut, which any other result leaves unchanged. False (nothing logged, sOut
// unchanged) when the call fails.
bool ReadTextFile(const std::string& sPath, const std::string& sSecond, std::string& sOut);
