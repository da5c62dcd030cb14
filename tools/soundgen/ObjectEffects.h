#pragma once
// The sounds of the level objects: the worker's tools and steps, pickups, fire, explosions and the
// jingles of finished buildings.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every level-object effect, in a fixed order (after the interface sounds).
const std::vector<tEffect>& GetObjectEffects();

}  // namespace soundgen
