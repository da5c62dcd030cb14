#pragma once
// The sounds of the level's hazards and the things the player saves or runs: the meteor shower's
// warning and its end, the cold's alarm, the generator and the pump, the animals' voices and the
// raiders'.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every hazard effect, in a fixed order (after the map sounds).
const std::vector<tEffect>& GetHazardEffects();

}  // namespace soundgen
