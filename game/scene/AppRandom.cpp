/*
 * Every draw looks the seed up afresh and steps it in place, so draws follow the application
 * object as it comes and goes.
 */
#include "game/scene/AppRandom.h"

#include "game/scene/RandomSeed.h"
#include "game/scene/AppServices.h"

std::uint32_t& GetAppRandomSeed() {
  static std::uint32_t uStandIn = 0;
  return g_pAppServices ? g_pAppServices->GetRandomSeed() : uStandIn;
}

int DrawAppRandom15() { return DrawRandom15(GetAppRandomSeed()); }

float DrawAppFraction() { return static_cast<float>(DrawAppRandom15()) / static_cast<float>(kRandomRange); }
