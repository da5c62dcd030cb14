#pragma once
// The sounds of the world map and the shop: a level point opening, stars coming in, a cheer.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every map effect, in a fixed order (after the level-object effects).
const std::vector<tEffect>& GetMapEffects();

}  // namespace soundgen
