#pragma once
// Provisional: the game's Lua functions as far as start-up needs them (the splash, the loading
// lists, the sprite areas and the particle presets) until the game's whole Lua API lands.

// Registers the engine's Lua functions, then the game's, on the one Lua state.
void RegisterGameLuaFunctions();
