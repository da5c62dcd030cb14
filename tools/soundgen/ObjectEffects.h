#pragma once
// The sounds of the level objects: the worker's tools and steps, pickups, fire, explosions and the
// jingles of finished buildings.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every level-object effect, in a fixed order (after the interface sounds).
const std::vector<tEffect>& GetObjectEffects();
// The other rockets of a building's fireworks (the first is among the object effects).
const std::vector<tEffect>& GetRocketEffects();

}  // namespace soundgen
