#pragma once
// What the behaviour of the named levels keeps between the steps of a level; reset with the scene.
#include <array>
#include <string>

#include "game/scene/anim/Tween.h"

class cParticleEmitterInfo;

inline constexpr int kTapFadeCount = 2;  // the taps "tap1" and "tap2" whose decorations fade

struct tLevelCaseState {
  tween m_LevelTimer;  // seconds; the named levels' periods
  int m_iFogPhase = 0;
  float m_fRespawnCountdown = 0.0f;                 // seconds to the pending respawn
  std::string m_sRespawnName;                       // the items it brings back
  std::array<float, kTapFadeCount> m_afTapRates{};  // alpha per second
  std::array<float, kTapFadeCount> m_afTapAlphas{};
  int m_iEndingPhase = 0;                   // the heliport ending: 0 waiting, 1 boarding, 2 flying off
  cParticleEmitterInfo* m_pSnow = nullptr;  // the weather's snow, owned by the screen effects
  float m_fSnowRate = 0.0f;                 // its emission rate saved at night
};
