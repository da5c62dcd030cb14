#pragma once
// The sounds of the vehicles and what they serve: the engine starting and stopping (boat and
// off-road), the helicopter's rotor, the crane's drive and unfolding, the rescue dog's digging and
// barking, and the gas tap closing.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every vehicle effect, in a fixed order (after the crew's sounds).
const std::vector<tEffect>& GetVehicleEffects();

}  // namespace soundgen
