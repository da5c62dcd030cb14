#pragma once
// Provisional: the engine's Lua functions as far as the start-up data needs them (fonts, locale
// texts, window flags, and the creation and set-up of controls) until the engine's whole Lua API
// lands. Windows, controls and fonts cross into Lua as light userdata.
namespace qel {

// Defines the table "align" and registers the functions on the one Lua state.
void RegisterEngineApi();

}  // namespace qel
