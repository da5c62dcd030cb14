/*
 * Draws the lines from an object to its items and picks the red sprite marker nearest to a point,
 * reading the owner without changing it.
 */
#include "game/objects/buildings/ItemLinks.h"

#include "engine/render/SpriteBatch.h"
#include "game/objects/items/Item.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/SpriteAreas.h"

namespace {
constexpr uint32_t kItemLineColour = 0xFFFF0000;  // red
constexpr float kItemLineWidth = 2.0f;
}  // namespace

void DrawItemLines(const cObject& owner, const std::vector<cItem*>& vItems) {
  qel::cSpriteBatch* pBatch = owner.GetScene() ? owner.GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const vec2 from = owner.GetPosition();
  for (const cItem* pItem : vItems) {
    const vec2 to = pItem->GetPosition();
    pBatch->AddLine(qel::kWholeTexture, from.x, from.y, to.x, to.y, kItemLineWidth, kItemLineColour);
  }
}

// On false, nearest keeps the value the caller gave it.
bool FindNearestRedMarker(const cObject& owner, vec2 point, vec2& nearest) {
  bool bFound = false;
  float fBest = 0.0f;
  for (const vec2 marker : owner.GetMarkerPoints(MakeMarkerId(255, 0, 0))) {
    // Squared lengths sort the same way as lengths, so no root is needed: offsets (3,4) and (6,0)
    // compare as 25 and 36.
    const float fDistance = (marker - point).LengthSquared();
    if (!bFound || fDistance < fBest) {
      nearest = marker;
      fBest = fDistance;
      bFound = true;
    }
  }
  return bFound;
}
