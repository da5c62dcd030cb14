#pragma once
// Emitters: records of the ranges from which new particles are drawn, with the timer that decides how
// many are due at each update of the system that owns them.
#include <cstdint>
#include <string>

#include "engine/util/Matrix.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/scene/Vec2.h"
#include "engine/util/MathConstants.h"

enum tEmitterFlag : int {
  kEmitterFinished = 1,  // removed at the next update
  kEmitterLinger = 2,    // removed only once its particles are gone
  kEmitterBurst = 4,     // asks for one burst, finishes when it is spawned
};

// What every emitter has: the emission timer and the counts of the spawning queue.
class cEmitterBase {
 public:
  virtual ~cEmitterBase() = default;

  // Ends a continuous emitter; it is removed at the next update (a lingering one once its particles died).
  void Finish() { m_iFlags |= kEmitterFinished; }
  bool HasFlag(int iFlag) const { return (m_iFlags & iFlag) != 0; }
  bool IsRemovable() const;
  // Sets how many particles are due in this update of fDt seconds.
  void StepEmission(float fDt);
  // Interval and timer 1 / rate, or 0 (emits nothing) for a rate of 0.
  void SetEmitRate(float fRate);
  // Particles per second: 1 / interval, 0 for an interval of 0.
  float GetEmitRate() const { return m_fInterval != 0.0f ? 1.0f / m_fInterval : 0.0f; }

  float m_fTimer = 0.0f;  // seconds gathered towards the next emission
  int m_iFlags = 0;
  int m_iPending = 0;        // particles still to be spawned in this update
  int m_iCount = 0;          // particles spawned (rays: rays alive)
  float m_fInterval = 0.0f;  // seconds per particle; 0 emits nothing
  qel::vec3 m_Position;

 protected:
  // Book-keeping after one spawn.
  void OnSpawned();
};

// A particle as the systems keep it; alive while its life is above 0.
struct tParticle {
  float m_fLife = 0.0f;  // seconds left
  qel::vec3 m_Position;
  float m_fLifetime = 0.0f;  // life at birth
  float m_fSize = 0.0f;
  float m_fSizeAspect = 1.0f;
  float m_fSizeDelta = 0.0f;
  qel::vec3 m_Velocity;
  qel::vec3 m_Acceleration;
  bool m_bAlphaOnly = true;
  std::uint32_t m_uColor1 = 0xFFFFFFFFu;  // ARGB
  std::uint32_t m_uColor2 = 0xFFFFFFFFu;
  std::uint32_t m_uColor3 = 0xFFFFFFFFu;
  float m_fAngle = 0.0f;
  float m_fAngleSpeed = 0.0f;
};

class cParticleEmitterInfo : public cEmitterBase {
 public:
  void SetPosition(vec2 point) { m_Position = qel::vec3(point.x, point.y, 0.0f); }
  void SetAcceleration(float x, float y, float z) { m_Acceleration = qel::vec3(x, y, z); }
  void SetAlphaOnly(bool bAlphaOnly) { m_bAlphaOnly = bAlphaOnly; }
  void SetColors(std::uint32_t uColor1, std::uint32_t uColor2, std::uint32_t uColor3);
  void SetAngle(float fStart, float fEnd);
  void SetAngleSpeed(float fStart, float fEnd);

  // Copies the preset: rate, burst flag, every range, the colours packed.
  void LoadPreset(const cParticlesInfo& info);
  // The preset of that name from the game's map (its defaults, with a warning, when there is none).
  void LoadPreset(const std::string& sName) { LoadPreset(GetParticlePresets().Get(sName)); }

  // Draws a new particle from g_ParticleRandom.
  void Spawn(tParticle& particle);

  float m_fRadius = 0.0f;
  float m_fTimeStart = 1.0f;
  float m_fTimeEnd = 2.0f;
  float m_fSizeStart = 1.0f;
  float m_fSizeEnd = 1.0f;
  float m_fSizeAspect = 1.0f;
  float m_fSizeDelta = 0.0f;
  qel::vec3 m_SpeedStart;
  qel::vec3 m_SpeedEnd;
  qel::vec3 m_Acceleration;
  bool m_bAlphaOnly = true;
  std::uint32_t m_uColor1 = 0xFFFFFFFFu;
  std::uint32_t m_uColor2 = 0xFFFFFFFFu;
  std::uint32_t m_uColor3 = 0xFFFFFFFFu;
  float m_fAngleStart = 0.0f;
  float m_fAngleEnd = 0.0f;
  float m_fAngleSpeedStart = 0.0f;
  float m_fAngleSpeedEnd = 0.0f;
};

class cRayEmitterInfo;

// A light ray; it stays on the emitter that made it.
struct tRayParticle {
  float m_fLife = 0.0f;
  qel::vec3 m_Position;
  cRayEmitterInfo* m_pEmitter = nullptr;
  float m_fLifetime = 0.0f;
  float m_fAngle = 0.0f;
  float m_fAngleSpeed = 0.0f;
  float m_fLength = 0.0f;
  float m_fWidth = 0.0f;
  float m_fWidthGrow = 0.0f;
  float m_fTexX = 0.0f;  // texture rectangle: one of the strip's rows
  float m_fTexY = 0.0f;
  float m_fTexW = 0.0f;
  float m_fTexH = 0.0f;
};

class cRayEmitterInfo : public cEmitterBase {
 public:
  cRayEmitterInfo() { m_iFlags = kEmitterLinger; }

  void SetPosition(float x, float y, float z) { m_Position = qel::vec3(x, y, z); }

  // Draws a new ray from g_RayRandom.
  void Spawn(tRayParticle& ray);

  float m_fLength = 100.0f;
  float m_fWidth = 10.0f;
  float m_fWidthGrow = 5.0f;
  float m_fAngleStart = 0.0f;
  float m_fAngleEnd = qel::kFullTurn;
  float m_fAngleSpeedStart = 0.0f;
  float m_fAngleSpeedEnd = 0.0f;
  float m_fTimeStart = 1.0f;
  float m_fTimeEnd = 2.0f;
};
