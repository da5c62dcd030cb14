#pragma once
// Light rays that stay on their emitter, turning and widening, drawn as grey for additive blending.
#include "game/scene/particles/ParticleEmitter.h"
#include "game/scene/particles/ParticlePool.h"

inline constexpr int kRayParticles = 30;  // pool of the screen's light rays

class cAttachedParticleSystem : public cParticlePool<tRayParticle, cRayEmitterInfo> {
 public:
  explicit cAttachedParticleSystem(int iSize = kRayParticles) : cParticlePool(iSize) {}

 protected:
  void Age(tRayParticle& ray, float fDt) override;
  bool BuildQuad(const tRayParticle& ray, tParticleVertex* pQuad) const override;
  void OnEmitterRemoved(const cRayEmitterInfo* pEmitter) override;
};

// The brightness of a ray: rising over its first half second, falling over its last quarter.
float RayBrightness(const tRayParticle& ray);
