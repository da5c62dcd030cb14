#pragma once
// The Lua side of fonts: the glyph array that a font description hands to fillFont.
#include <vector>

#include "engine/render/Font.h"

struct lua_State;

namespace qel {

// Reads the array at argument 2 into descriptions, in index order from 1. An element of the array
// that is not a table gives a description with an empty character (which the font logs and skips);
// "ch" is the text of a string or number, the other fields are numbers truncated toward zero, and a
// missing or non-number field counts as 0. Anything but a table at argument 2 gives no descriptions.
// Raises no Lua error: no metamethod runs.
void ReadGlyphArray(lua_State* pState, std::vector<tGlyphDesc>& vOut);

}  // namespace qel
