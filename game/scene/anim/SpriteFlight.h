#pragma once
// A sprite flying from one point to another, turning and swelling in the middle of its flight. The
// owner advances it.
#include <memory>
#include <string>

#include "game/scene/anim/AnimSprite.h"
#include "game/scene/Vec2.h"

namespace qel {
class cSpriteBatch;
}

class cSpriteFlight {
 public:
  cSpriteFlight() { Reset(); }

  // A new looping sprite of the area from start to end over the duration, turning by the total angle.
  void Start(const std::string& sArea, float fTotalAngle, float fStartX, float fStartY, float fEndX,
             float fEndY, float fDuration, float fScaleAmplitude);
  // No sprite, points and duration zero, amplitude 1.
  void Reset();
  // Elapsed time, up to the duration, and the sprite's animation.
  void Update(float fDt);
  // The point on the line at the elapsed share of the duration; (0, 0) without a duration.
  vec2 GetPosition() const;
  // Without a duration, or at its end.
  bool IsOver() const { return m_fDuration == 0.0f || m_fElapsed == m_fDuration; }
  // Scale 1 + sin(t pi) (amplitude - 1), angle total angle x t, white; no batch clear or flush.
  void Draw(qel::cSpriteBatch* pBatch) const;

  float m_fElapsed = 0.0f;

 private:
  std::unique_ptr<cAnimSprite> m_pSprite;
  vec2 m_Start;
  vec2 m_End;
  float m_fDuration = 0.0f;
  float m_fScaleAmplitude = 1.0f;
  float m_fTotalAngle = 0.0f;
};
