// Where a meteor lands: the barrier or building under the point, and what the strike does to it.
#include "game/level/MagicWidget.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/hazards/Barrier.h"

namespace {
constexpr float kReach = 10.0f;  // the frame grown by this much, its corners rounded
}  // namespace

bool LiesOnFrame(vec2 point, const rect& frame) {
  const float fLeft = frame.x, fRight = frame.x + frame.w, fBottom = frame.y, fTop = frame.y + frame.h;
  if (point.x + kReach < fLeft || point.x - kReach > fRight || point.y + kReach < fBottom ||
      point.y - kReach > fTop)
    return false;
  // Diagonally beyond a corner the reach is a quarter circle.
  const float fCornerX = point.x < fLeft ? fLeft : point.x > fRight ? fRight : point.x;
  const float fCornerY = point.y < fBottom ? fBottom : point.y > fTop ? fTop : point.y;
  const vec2 away = point - vec2{fCornerX, fCornerY};
  return away.x * away.x + away.y * away.y <= kReach * kReach;
}

namespace {
cObject* FindOn(const cBaseWidget& scene, int iType, vec2 point) {
  for (cObject* pObject : scene.FindObjectsByType(iType, -1))
    if (LiesOnFrame(point, pObject->GetFrameRect())) return pObject;
  return nullptr;
}
}  // namespace

cObject* cMagicWidget::FindBarrierAt(vec2 point) const {
  if (cObject* pBarrier = FindOn(*this, kTypeBarrier, point)) return pBarrier;
  return FindOn(*this, kTypeBuild, point);
}

void cMagicWidget::MeteorImpact(vec2 point) {
  cObject* pHit = FindBarrierAt(point);
  const bool bBuilding = pHit && pHit->GetType() == kTypeBuild;
  if (GetRules().Has(kRuleMeteorsKindle)) {
    if (bBuilding && static_cast<cBuild*>(pHit)->IsDestroyAllowed()) static_cast<cBuild*>(pHit)->SetOnFire();
    if (pHit && !bBuilding && pHit->GetKind() == "tree00" && static_cast<cBarrier*>(pHit)->CanCatchFire())
      static_cast<cBarrier*>(pHit)->SetOnFire();
    return;
  }
  if (bBuilding) {
    static_cast<cBuild*>(pHit)->BurnDown();
  } else if (pHit) {
    if (IsBarrierTarget(static_cast<cGameObject*>(pHit)) && IsBridge(pHit))
      pHit->SetState(kBarrierStanding);  // broken: it blocks again
  } else if (cObject* pStone = CreateObject(kTypeBarrier, 0)) {
    pStone->SetKind("stone00");
    pStone->SetPosition(point.x, point.y);
    AddRoadObject(pStone);
  }
}
