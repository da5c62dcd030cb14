#pragma once
// The signals of the playing level and its screens: the jingles of tasks, bonuses, results and
// failure, the counter's tick, the alarm, the cheers, and the meteors, rockets, collapses and
// volcano smoke of the level's events.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every signal, in a fixed order (after the ambient loops).
const std::vector<tEffect>& GetSignalEffects();
// The rescued people's cheers after the first one, which came later (after the rockets).
const std::vector<tEffect>& GetJoyEffects();
// The chime of a tutorial hint.
const std::vector<tEffect>& GetTutorialEffects();

}  // namespace soundgen
