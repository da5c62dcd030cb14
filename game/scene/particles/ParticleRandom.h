#pragma once
// The particle spawner and the ray spawner draw from generators of their own, both starting at 0, so
// the same updates give the same particles on every run.
#include <cstdint>

#include "game/scene/RandomSeed.h"

struct cParticleRandom {
  std::uint32_t m_uSeed = 0;

  int Draw15() { return DrawRandom15(m_uSeed); }
  // A fraction in [0, 1).
  float Draw() { return static_cast<float>(Draw15()) / static_cast<float>(kRandomRange); }
  float Between(float fFrom, float fTo) { return fFrom + Draw() * (fTo - fFrom); }
};

inline cParticleRandom g_ParticleRandom;  // draws of cParticleEmitterInfo::Spawn
inline cParticleRandom g_RayRandom;       // draws of cRayEmitterInfo::Spawn
