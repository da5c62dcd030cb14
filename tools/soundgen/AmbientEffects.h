#pragma once
// The levels' looped background sounds.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// The ambient loops, in a fixed order.
const std::vector<tEffect>& GetAmbientEffects();

}  // namespace soundgen
