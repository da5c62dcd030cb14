/*
 * Works out how many particles an emitter owes at an update and fills each new one with random
 * values from its ranges. The pool asks IsRemovable first, then calls StepEmission to set
 * m_iPending, and hands free slots to Spawn while that count is above 0. Both Spawn methods end in
 * OnSpawned; without it the count would not fall and the emitter would keep taking slots.
 */
#include "game/scene/particles/ParticleEmitter.h"

#include "game/scene/particles/ParticleRandom.h"

namespace {

constexpr float kMaxDue = 1.0e9f;        // particles due at once; above it a count would overflow an int
constexpr float kRayRowHeight = 0.125f;  // height of one ray in the ray texture
constexpr int kRayRows = 9;              // rows a ray is drawn from

// Compares before casting, because converting a float beyond the int range is undefined; a NaN
// fails the comparison too and gives the maximum.
int TruncateDue(float fDue) { return fDue < kMaxDue ? static_cast<int>(fDue) : static_cast<int>(kMaxDue); }

}  // namespace

bool cEmitterBase::IsRemovable() const {
  if (!HasFlag(kEmitterFinished)) return false;
  return !HasFlag(kEmitterLinger) || m_iCount == 0;
}

void cEmitterBase::StepEmission(float fDt) {
  if ((HasFlag(kEmitterLinger) && HasFlag(kEmitterFinished)) || m_fInterval == 0.0f) {
    m_iPending = 0;
  } else if (!HasFlag(kEmitterBurst)) {
    // Whole intervals become particles and the remainder stays in the timer: with interval 0.1 and
    // timer 0.1, a step of 0.05 gives 0.15, so one particle and 0.05 left.
    m_fTimer += fDt;
    const int iDue = TruncateDue(m_fTimer / m_fInterval);
    m_iPending = iDue;  // what a full pool could not take last time is dropped
    m_fTimer -= static_cast<float>(iDue) * m_fInterval;
  } else if (m_iPending == 0) {
    // Set only when nothing is pending, so the part of a burst that a full pool could not take
    // waits for later updates.
    m_iPending = TruncateDue(1.0f / m_fInterval);
  }
}

void cEmitterBase::SetEmitRate(float fRate) {
  m_fInterval = fRate != 0.0f ? 1.0f / fRate : 0.0f;
  // A full timer makes the first particle due at the next update, not one interval later.
  m_fTimer = m_fInterval;
}

void cEmitterBase::OnSpawned() {
  --m_iPending;
  ++m_iCount;
  // Tested after the decrement, so the last particle of the burst sets the flag.
  if (HasFlag(kEmitterBurst) && m_iPending == 0) m_iFlags |= kEmitterFinished;
}

void cParticleEmitterInfo::SetColors(std::uint32_t uColor1, std::uint32_t uColor2, std::uint32_t uColor3) {
  m_uColor1 = uColor1;
  m_uColor2 = uColor2;
  m_uColor3 = uColor3;
}

void cParticleEmitterInfo::SetAngle(float fStart, float fEnd) {
  m_fAngleStart = fStart;
  m_fAngleEnd = fEnd;
}

void cParticleEmitterInfo::SetAngleSpeed(float fStart, float fEnd) {
  m_fAngleSpeedStart = fStart;
  m_fAngleSpeedEnd = fEnd;
}

void cParticleEmitterInfo::LoadPreset(const cParticlesInfo& info) {
  SetEmitRate(info.m_fEmmit);
  if (info.m_bSelfDestruct) m_iFlags |= kEmitterBurst;
  m_fRadius = info.m_fRadius;
  m_fTimeStart = info.m_fTimeStart;
  m_fTimeEnd = info.m_fTimeEnd;
  m_fSizeStart = info.m_fSizeStart;
  m_fSizeEnd = info.m_fSizeEnd;
  m_fSizeAspect = info.m_fSizeAspect;
  m_fSizeDelta = info.m_fSizeDelta;
  m_SpeedStart = info.m_SpeedStart;
  m_SpeedEnd = info.m_SpeedEnd;
  m_Acceleration = info.m_Acceleration;
  m_bAlphaOnly = info.m_bAlphaOnly;
  SetColors(PackColor(info.m_Color1), PackColor(info.m_Color2), PackColor(info.m_Color3));
  SetAngle(info.m_fAngleStart, info.m_fAngleEnd);
  SetAngleSpeed(info.m_fAngleSpeedStart, info.m_fAngleSpeedEnd);
}

void cParticleEmitterInfo::Spawn(tParticle& particle) {
  cParticleRandom& random = g_ParticleRandom;
  particle.m_fLife = particle.m_fLifetime = random.Between(m_fTimeStart, m_fTimeEnd);
  particle.m_fSize = random.Between(m_fSizeStart, m_fSizeEnd);
  particle.m_fSizeAspect = m_fSizeAspect;
  particle.m_fSizeDelta = m_fSizeDelta;
  particle.m_Position = m_Position;
  if (m_fRadius != 0.0f) {
    // The offset lies in [-radius, radius): with radius 10, a draw of 0.75 gives 5. Each draw
    // advances the shared seed, so reordering draws changes the particles.
    particle.m_Position.y = m_Position.y + m_fRadius * (random.Draw() - 0.5f) * 2.0f;
    particle.m_Position.x = m_Position.x + m_fRadius * (random.Draw() - 0.5f) * 2.0f;
  }
  particle.m_Velocity.z = random.Between(m_SpeedStart.z, m_SpeedEnd.z);
  particle.m_Velocity.y = random.Between(m_SpeedStart.y, m_SpeedEnd.y);
  particle.m_Velocity.x = random.Between(m_SpeedStart.x, m_SpeedEnd.x);
  particle.m_Acceleration = m_Acceleration;
  particle.m_bAlphaOnly = m_bAlphaOnly;
  particle.m_uColor1 = m_uColor1;
  particle.m_uColor2 = m_uColor2;
  particle.m_uColor3 = m_uColor3;
  particle.m_fAngle = random.Between(m_fAngleStart, m_fAngleEnd);
  particle.m_fAngleSpeed = random.Between(m_fAngleSpeedStart, m_fAngleSpeedEnd);
  OnSpawned();
}

void cRayEmitterInfo::Spawn(tRayParticle& ray) {
  cParticleRandom& random = g_RayRandom;
  ray.m_fLife = ray.m_fLifetime = random.Between(m_fTimeStart, m_fTimeEnd);
  ray.m_fAngle = random.Between(m_fAngleStart, m_fAngleEnd);
  ray.m_fAngleSpeed = random.Between(m_fAngleSpeedStart, m_fAngleSpeedEnd);
  ray.m_fLength = random.Between(m_fLength / 2.0f, m_fLength);
  ray.m_fWidth = m_fWidth;
  ray.m_fWidthGrow = m_fWidthGrow;
  ray.m_fTexX = 0.0f;
  ray.m_fTexY = kRayRowHeight * static_cast<float>(random.Draw15() % kRayRows);
  ray.m_fTexW = 1.0f;
  ray.m_fTexH = kRayRowHeight;
  ray.m_Position = m_Position;
  // A plain pointer, so the emitter must outlive the ray; the linger flag set in the constructor
  // keeps it while m_iCount is above 0.
  ray.m_pEmitter = this;
  OnSpawned();
}
