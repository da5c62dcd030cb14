/*
 * Simulates one package at a time above its owner. Start takes the height from the plane, Fall
 * lowers it once per fixed step, and Draw places the sprites from the same values. A height above
 * zero is also what marks the package as falling, so no separate flag has to be kept in step.
 */
#include "game/objects/transport/Parachute.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/api/FixedStep.h"
#include "game/objects/transport/Plane.h"
#include "game/scene/BaseWidget.h"

void cParachute::SetUp(cObject* pOwner) {
  m_pOwner = pOwner;
  m_Package.Set("delivery_package", cFrameAnim::kLoop, false);
  m_Shadow.Set("worker_shadow", cFrameAnim::kStopped, false);
}

bool cParachute::Start(const cPlane& plane) {
  if (IsFalling() || !m_pOwner) return false;
  m_fHeight = plane.GetPosition().y - m_pOwner->GetPosition().y;
  m_fSwingPhase = 0.0f;
  m_fAlpha = 0.0f;
  return true;
}

bool cParachute::Fall() {
  if (!IsFalling()) return false;
  m_Package.m_Anim.Update(kFixedStep);
  m_fSwingPhase += kSwingStep;
  m_fAlpha = std::min(m_fAlpha + kFixedStep, 1.0f);
  m_fHeight -= kFallStep;
  // The height is set to exactly zero on landing, so the next call returns false and the landing
  // is reported once. A fall from 250 px takes about 150 steps, or five seconds.
  if (m_fHeight > 0.0f) return false;
  m_fHeight = 0.0f;
  return true;
}

void cParachute::Draw() const {
  if (!IsFalling() || !m_pOwner || !m_pOwner->GetScene()) return;
  qel::cSpriteBatch* pBatch = m_pOwner->GetScene()->GetSpriteBatch();
  if (!pBatch) return;
  const uint32_t uColour = m_pOwner->GetColor();
  const vec2 ground = m_pOwner->GetPosition();
  if (m_Shadow.HasTexture()) DrawSpriteFrame(m_Shadow, pBatch, ground, uColour);
  if (!m_Package.HasTexture()) return;
  // The fade replaces only the top byte of the owner's colour: an alpha of 0.5 rounds to 128, or
  // 0x80.
  const auto uAlpha = static_cast<uint32_t>(std::lround(m_fAlpha * 255.0f)) << 24;
  DrawSpriteFrameEx(m_Package, std::sin(m_fSwingPhase) * kSwingAngle, pBatch,
                    {ground.x, ground.y + m_fHeight + kHangHeight}, {1.0f, 1.0f},
                    (uColour & 0x00FFFFFFu) | uAlpha);
}
