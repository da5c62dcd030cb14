#pragma once
// The sounds of planes, trains and the cure gauge: the plane's engine drone, its touchdown and
// brakes and its run-up, the train's start, brakes and signal bell, and the gauge's alarm.
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

// Every transport effect, in a fixed order.
const std::vector<tEffect>& GetTransportEffects();

}  // namespace soundgen
