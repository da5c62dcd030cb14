#pragma once
// Particle systems of billboards: plain (optionally turning, coloured), tiled (one tile of a texture
// grid by age) and rain (streaks along the particle's angle).
#include "game/scene/particles/ParticleEmitter.h"
#include "game/scene/particles/ParticlePool.h"
#include "game/scene/particles/ParticleQuad.h"

class cParticleSystem : public cParticlePool<tParticle, cParticleEmitterInfo> {
 public:
  explicit cParticleSystem(int iSize) : cParticlePool(iSize) {}

 protected:
  void Age(tParticle& particle, float fDt) override;
  bool BuildQuad(const tParticle& particle, tParticleVertex* pQuad) const override;
  // The billboard corners of a particle spanned by the axes, over the cut's spans.
  void BillboardCorners(const tParticle& particle, const qel::vec3& x, const qel::vec3& y,
                        const tQuadCut& cut, qel::vec3 corners[4]) const;
};

// The colour of a particle of a plain system at its age.
std::uint32_t ParticleColor(const tParticle& particle);

class cTiledParticleSystem : public cParticleSystem {
 public:
  explicit cTiledParticleSystem(int iSize) : cParticleSystem(iSize) {}

  // Columns and rows of the texture grid; values below 1 count as 1.
  void SetTiles(int iColumns, int iRows);

 protected:
  bool BuildQuad(const tParticle& particle, tParticleVertex* pQuad) const override;

 private:
  int m_iColumns = 1;
  int m_iRows = 1;
  float m_fColumnWidth = 1.0f;  // 1 / columns
  float m_fRowHeight = 1.0f;    // 1 / rows
};

inline constexpr int kRainParticles = 550;  // pool of the screen rain

class cRainParticleSystem : public cParticleSystem {
 public:
  explicit cRainParticleSystem(int iSize = kRainParticles) : cParticleSystem(iSize) {}

 protected:
  bool BuildQuad(const tParticle& particle, tParticleVertex* pQuad) const override;
};
