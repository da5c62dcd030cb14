#pragma once
// The sounds of the crew's service units: the firefighter's siren and foam, the medic's chime, the
// police officer's whistle and scuffle, and the cheers of the people they bring to safety.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every crew effect, in a fixed order (after the map's sounds).
const std::vector<tEffect>& GetCrewEffects();

}  // namespace soundgen
