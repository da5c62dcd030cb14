#include "game/scene/AppRandom.h"

#include "game/scene/RandomSeed.h"
#include "game/shell/Middle.h"

std::uint32_t& GetAppRandomSeed() {
  static std::uint32_t uStandIn = 0;
  return g_pMiddle ? g_pMiddle->GetRandomSeed() : uStandIn;
}

int DrawAppRandom15() { return DrawRandom15(GetAppRandomSeed()); }

float DrawAppFraction() { return static_cast<float>(DrawAppRandom15()) / static_cast<float>(kRandomRange); }
