#pragma once
// The game's Lua functions that sprite descriptions call to define sprite areas:
// createTextureInfoEx (name) -> record; addTextureInfoExNodes (record, texture name, frames, rate),
// addBoundInfoExNodes (record, points) and addPointsInfoExNodes (record, markers) -> 0, or 1 when the
// first argument is not a record. A record crosses into Lua as a light userdata.
struct lua_State;

void RegisterSpriteAreaFunctions(lua_State* pState);
