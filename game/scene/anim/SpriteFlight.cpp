/*
 * Moves one looping sprite along a straight line, with position, angle and scale all derived from
 * the elapsed share of the duration. Start sets up a flight, Update advances it, and Draw can be
 * called at any time because it stores nothing.
 */
#include "game/scene/anim/SpriteFlight.h"
#include "engine/util/ColourByte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {


}  // namespace

void cSpriteFlight::Start(const std::string& sArea, float fTotalAngle, float fStartX, float fStartY,
                          float fEndX, float fEndY, float fDuration, float fScaleAmplitude) {
  m_fElapsed = 0.0f;
  m_pSprite = std::make_unique<cAnimSprite>();
  m_pSprite->Set(sArea, cFrameAnim::kLoop, false);
  m_fTotalAngle = fTotalAngle;
  m_Start = {fStartX, fStartY};
  m_End = {fEndX, fEndY};
  m_fDuration = fDuration;
  m_fScaleAmplitude = fScaleAmplitude;
}

void cSpriteFlight::Reset() {
  m_pSprite.reset();
  m_fElapsed = 0.0f;
  m_Start = m_End = vec2{};
  m_fDuration = 0.0f;
  m_fScaleAmplitude = 1.0f;
  m_fTotalAngle = 0.0f;
}

// The cap yields the duration itself, so the exact comparison in IsOver holds at the end. The
// sprite's animation still gets the whole step.
void cSpriteFlight::Update(float fDt) {
  // The flight stops at its end, where its owner sees it over.
  m_fElapsed = std::min(m_fElapsed + fDt, m_fDuration);
  if (m_pSprite) m_pSprite->m_Anim.Update(fDt);
}

vec2 cSpriteFlight::GetPosition() const {
  if (!(m_fDuration > 0.0f)) return vec2{};
  return m_Start + (m_End - m_Start) * (m_fElapsed / m_fDuration);
}

void cSpriteFlight::Draw(qel::cSpriteBatch* pBatch) const {
  if (!m_pSprite || !(m_fDuration > 0.0f)) return;
  const float t = m_fElapsed / m_fDuration;
  // An amplitude of 1.5 gives scale 1 at the start, 1.5 halfway and 1 again at the end.
  const float fScale = 1.0f + std::sin(t * std::numbers::pi_v<float>) * (m_fScaleAmplitude - 1.0f);
  DrawSpriteFrameEx(*m_pSprite, m_fTotalAngle * t, pBatch, GetPosition(), {fScale, fScale},
                    qel::kOpaqueWhite);
}
