#include "game/scene/particles/AttachedParticleSystem.h"

#include "engine/util/ColourByte.h"
#include "game/scene/particles/ParticleQuad.h"

namespace {

constexpr float kRayRiseTime = 0.5f;   // seconds a ray brightens after its birth
constexpr float kRayFallTime = 0.25f;  // seconds a ray darkens before its death

}  // namespace

void cAttachedParticleSystem::Age(tRayParticle& ray, float fDt) {
  ray.m_fLife -= fDt;
  if (ray.m_pEmitter) ray.m_Position = ray.m_pEmitter->m_Position;
  if (ray.m_fLife <= 0.0f) {
    ray.m_fWidth = 0.0f;
    if (ray.m_pEmitter) --ray.m_pEmitter->m_iCount;
    return;
  }
  ray.m_fAngle += ray.m_fAngleSpeed * fDt;
  if (ray.m_fAngle >= qel::kFullTurn) {
    ray.m_fAngle = 0.0f;
  } else if (ray.m_fAngle <= 0.0f) {
    ray.m_fAngle = qel::kFullTurn;
  }
  ray.m_fWidth += ray.m_fWidthGrow * fDt;
}

float RayBrightness(const tRayParticle& ray) {
  const float fAge = ray.m_fLifetime - ray.m_fLife;
  if (fAge < kRayRiseTime) return fAge / kRayRiseTime;
  if (ray.m_fLife < kRayFallTime) return ray.m_fLife / kRayFallTime;
  return 1.0f;
}

bool cAttachedParticleSystem::BuildQuad(const tRayParticle& ray, tParticleVertex* pQuad) const {
  qel::vec3 corners[4];
  StreakCorners(ray.m_Position, m_XAxis, m_YAxis, ray.m_fWidth, ray.m_fLength, ray.m_fAngle, corners);
  const std::uint32_t uGrey = qel::ColourByte(RayBrightness(ray));
  const tQuadTexRect tex{ray.m_fTexX, ray.m_fTexY, ray.m_fTexX + ray.m_fTexW, ray.m_fTexY + ray.m_fTexH};
  WriteQuad(pQuad, corners, 0xFF000000u + uGrey * 0x010101u, tex);
  return true;
}

// A ray whose emitter goes (only a cleared linger flag allows it while rays live) stays where it is.
void cAttachedParticleSystem::OnEmitterRemoved(const cRayEmitterInfo* pEmitter) {
  for (int i = 0; i < GetSize(); ++i) {
    tRayParticle& ray = MutableParticle(i);
    if (ray.m_pEmitter == pEmitter) ray.m_pEmitter = nullptr;
  }
}
