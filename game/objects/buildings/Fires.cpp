/*
 * Places, steps and draws the flames of a burning object and moves its shade between dark and
 * normal. The effects and the shade belong to the caller; no state is kept here. CreateFires must
 * come first, as it gives the effects their batch and leaves them stopped until StartFires places
 * and restarts them.
 */
#include "game/objects/buildings/Fires.h"

#include <algorithm>

#include "engine/util/PointInPolygon.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

namespace {
// Taken off once per step, so the fall from 1 to the lowest shade of 0.3 takes 84 steps.
constexpr float kShadeFall = 1.0f / 120.0f;
constexpr float kLowestShade = 0.3f;
constexpr int kFirePlaceDraws = 50;

// A random x along the row at its height; with a hit outline, inside it if one of 50 draws is.
vec2 PickFirePoint(const cObject& owner, float x, float w, float y) {
  const tSpriteInfoEx* pSprite = owner.GetSprite();
  vec2 point;
  for (int iDraw = 0; iDraw < kFirePlaceDraws; ++iDraw) {
    point = {x + DrawAppFraction() * w, y};
    if (!pSprite || pSprite->m_iHitCount < 3) break;
    // The outline is relative to the owner's position, hence the subtraction. If all draws miss,
    // the last point is used anyway.
    if (qel::PointInPolygon(point - owner.GetPosition(), pSprite->m_pHitPoints, pSprite->m_iHitCount)) break;
  }
  return point;
}
}  // namespace

void CreateFires(tFires& aFires, const cObject& owner) {
  qel::cSpriteBatch* pBatch = owner.GetScene() ? owner.GetScene()->GetSpriteBatch() : nullptr;
  for (cEffect& fire : aFires) {
    fire.Create(pBatch, "fire", "ex=smoke");
    fire.Stop();
  }
}

void StartFires(tFires& aFires, const cObject& owner) {
  const rect frame = owner.GetFrameRect();
  const rect area{frame.x + 12.0f, frame.y + 16.0f, frame.w - 24.0f, frame.h - 32.0f};
  for (size_t i = 0; i < aFires.size(); ++i) {
    // Rows climb from the lower edge by a quarter of the area's height: with a height of 100 they
    // lie 100, 75, 50 and 25 below its top.
    const float y = area.y + area.h - static_cast<float>(i) * area.h * 0.25f;
    aFires[i].SetPosition(PickFirePoint(owner, area.x, area.w, y));
    aFires[i].Restart();
  }
}

void StopFires(tFires& aFires) {
  for (cEffect& fire : aFires) fire.Stop();
}

void UpdateFires(tFires& aFires) {
  for (cEffect& fire : aFires)
    if (!fire.IsIdle()) fire.Update(kFixedStep);
}

void DrawFires(tFires& aFires, const cObject& owner) {
  if (!owner.GetScene()) return;
  for (cEffect& fire : aFires) fire.Draw(owner.GetScene()->GetCamera().GetMatrix());
}

void StepShade(float& fShade, bool bBurning) {
  fShade = bBurning ? std::max(fShade - kShadeFall, kLowestShade) : std::min(fShade + kFixedStep, 1.0f);
}
