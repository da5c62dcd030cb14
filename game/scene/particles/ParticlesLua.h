#pragma once
// The Lua side of the particle presets: "addParticlesInfo" (name, table) and the presets file.
struct lua_State;
struct cParticlesInfo;

// Reads a preset table at the stack index; keys that are missing or of another type keep their defaults.
cParticlesInfo ReadParticlesInfo(lua_State* pState, int iIndex);

// Registers "addParticlesInfo" on the state (the game's one state, qel::g_pLuaState, when null).
void RegisterParticlesLua(lua_State* pState = nullptr);

// Runs {StaticPath}/conf/particles.lua when it exists; a missing file defines no presets.
void LoadParticlePresets();
