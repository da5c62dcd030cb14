/*
 * Watches a circle and reports each crossing of its edge once. On every update while the level
 * plays, the position of each watched unit is tested against the circle and compared with the list
 * of units known to be inside; a difference updates the list and calls OnEnter or OnLeave. Those
 * two switch the smoke of off-road vehicles on and off. The radius comes from the object's group,
 * so the frame, the test and the editor's disc agree.
 */
#include "game/objects/places/Trigger.h"

#include <algorithm>

#include "engine/render/SpriteBatch.h"
#include "engine/util/MathConstants.h"
#include "game/objects/vehicles/Vehicle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/SceneLayers.h"

namespace {
constexpr int kDiscSegments = 32;
constexpr std::uint32_t kDiscColour = 0xC0C000C0u;  // ARGB, the editor's picture of the area
}  // namespace

cTrigger::cTrigger(cBaseWidget* pScene) : cObject(pScene) {
  SetLayer(kDecorLayer);
  SetGroup(kDefaultRadius);
}

int cTrigger::GetType() const { return kTypeTrigger; }

bool cTrigger::IsKindOf(int iType) const { return iType == kTypeTrigger || cObject::IsKindOf(iType); }

float cTrigger::GetRadius() const {
  // The group doubles as the radius in pixels: 72 stays 72, 10 becomes 24 and 2000 becomes 1366.
  return std::clamp(static_cast<float>(GetGroup()), kMinRadius, kMaxRadius);
}

rect cTrigger::GetFrameRect(int) const {
  const float fRadius = GetRadius();
  const vec2 centre = GetPosition();
  return {centre.x - fRadius, centre.y - fRadius, 2.0f * fRadius, 2.0f * fRadius};
}

tFrameQuad cTrigger::GetFrameQuad(int) const {
  const rect r = GetFrameRect();
  return {vec2{r.x, r.y}, vec2{r.x + r.w, r.y}, vec2{r.x + r.w, r.y + r.h}, vec2{r.x, r.y + r.h}};
}

void cTrigger::Update() {
  cObject::Update();
  cBaseWidget* pScene = GetScene();
  if (!pScene || !pScene->IsPlaying()) return;
  // The units are collected on the first playing update that finds any; until then the search is
  // repeated. Units added to the scene later are not watched.
  if (m_vWatched.empty()) {
    for (cObject* pObject : pScene->FindObjectsByKind(kTypeMan, kUnitLayer))
      m_vWatched.push_back(static_cast<cMan*>(pObject));
  }
  const float fRadius = GetRadius();
  const vec2 centre = GetPosition();
  for (cMan* pUnit : m_vWatched) {
    const vec2 d = pUnit->GetPosition() - centre;
    // Comparing squares avoids a square root, and a unit exactly on the edge counts as inside.
    const bool bInside = d.x * d.x + d.y * d.y <= fRadius * fRadius;
    const auto it = std::find(m_vInside.begin(), m_vInside.end(), pUnit);
    if (bInside && it == m_vInside.end()) {
      // The list is changed before the call, so GetInside already agrees with the event inside
      // OnEnter and OnLeave.
      m_vInside.push_back(pUnit);
      OnEnter(*pUnit);
    } else if (!bInside && it != m_vInside.end()) {
      m_vInside.erase(it);
      OnLeave(*pUnit);
    }
  }
}

void cTrigger::OnEnter(cMan& unit) {
  if (!unit.IsKindOf(kTypeOffroad)) return;
  auto& vehicle = static_cast<cVehicle&>(unit);
  // The colour is set before the smoke starts; without level services it is 0.
  vehicle.SetSmokeColor(g_pLevelServices ? g_pLevelServices->GetRules().GetDustColour() : 0u);
  vehicle.EnableSmoke(true);
}

void cTrigger::OnLeave(cMan& unit) {
  if (unit.IsKindOf(kTypeOffroad)) static_cast<cVehicle&>(unit).EnableSmoke(false);
}

void cTrigger::Draw() {}

void cTrigger::UpdateBlend(float) {}

void cTrigger::DrawPass2() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const vec2 centre = GetPosition();
  pBatch->AddCircle(nullptr, qel::kWholeTexture, centre.x, centre.y, GetRadius(), kDiscSegments, 0.0f,
                    qel::kFullTurn, kDiscColour);
}
