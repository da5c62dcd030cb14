#pragma once
// How effects play their sounds: through the engine's one-shot sounds, or through a player their owner
// sets (tests record what was played).
#include <string>

using tPlaySound = void (*)(const std::string& sName);
