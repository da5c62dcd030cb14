#pragma once
// Draws from the application object's generator, the one the game's effects share. Without an
// application object (tools, tests) a seed of its own stands in.
#include <cstdint>

// The seed that the draws step: the application object's, or the stand-in.
std::uint32_t& GetAppRandomSeed();
// The 15 bits after a step.
int DrawAppRandom15();
// A fraction in [0, 1).
float DrawAppFraction();
