// Fire on a level: the first fires of the objects named "fire...", and at a fixed period of running
// level time every burning object that no unit works on sets fire to the burnable objects it touches.
// Fire that reaches a unit on foot ends the level when the level's fire is deadly.
#include <algorithm>

#include "game/level/MagicWidget.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/objects/units/Man.h"
#include "game/shell/Middle.h"

namespace {
constexpr int kFireCoeff = 4;              // the shop's coefficient of the fire rules
constexpr int kManyFires = 5;              // burning buildings that earn the first fire achievement
constexpr int kVeryManyFires = 10;         // and the second
constexpr float kHighlightSeconds = 5.0f;  // a person near the fire's next targets is highlighted

// The three burnable classes, tested in this order.
bool CanCatchFire(const cObject& object) {
  if (object.IsKindOf(kTypeBarrier)) return static_cast<const cBarrier&>(object).CanCatchFire();
  if (object.IsKindOf(kTypeBuild)) return static_cast<const cBuild&>(object).CanCatchFire();
  if (object.IsKindOf(kTypeBuildPlace)) return static_cast<const cBuildPlace&>(object).CanCatchFire();
  return false;
}

bool IsBurning(const cObject& object) {
  if (object.IsKindOf(kTypeBarrier)) return static_cast<const cBarrier&>(object).IsBurning();
  if (object.IsKindOf(kTypeBuild)) return static_cast<const cBuild&>(object).IsBurning();
  if (object.IsKindOf(kTypeBuildPlace)) return static_cast<const cBuildPlace&>(object).IsBurning();
  return false;
}

void SetOnFire(cObject& object) {
  if (object.IsKindOf(kTypeBarrier)) {
    static_cast<cBarrier&>(object).SetOnFire();
  } else if (object.IsKindOf(kTypeBuild)) {
    static_cast<cBuild&>(object).SetOnFire();
  } else if (object.IsKindOf(kTypeBuildPlace)) {
    static_cast<cBuildPlace&>(object).SetOnFire();
  }
}

// Half the larger side of the current frame.
float FireRadius(const cObject& object) {
  const rect frame = object.GetFrameRect();
  return std::max(frame.w, frame.h) * 0.5f;
}

// A unit the fire can reach: on foot and in the open. People carried in a vehicle, and those inside
// a base, which never burns, are safe.
bool IsExposed(const cObject& unit) {
  return unit.GetState() != kUnitCarried && unit.GetState() != kUnitInBase;
}
}  // namespace

void cMagicWidget::UpdateFire(float fPeriod, bool bBuildings, bool bDeadly) {
  const float fEffective = fPeriod * GetBonusCoeff(kFireCoeff);
  if (m_bFirstStep) {
    m_bFirstStep = false;
    for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
      for (cObject* pObject : GetLayer(iLayer)) {
        if (!pObject->GetName().starts_with("fire")) continue;
        if (pObject->GetType() == kTypeBarrier) static_cast<cBarrier*>(pObject)->SetOnFire();
        if (pObject->GetType() == kTypeBuild && bBuildings) static_cast<cBuild*>(pObject)->SetOnFire();
      }
    }
    m_FireTimer.Reset(0.0f);
    m_FireTimer.SetTarget(fEffective);
    return;
  }
  // The fire waits for the player's first order, as the clock does.
  if (IsNoOrderYet()) return;
  if (m_FireTimer.Step(kFixedStep) != tween::kReached) return;
  m_FireTimer.Restart();
  SpreadFire(bBuildings, bDeadly);
}

void cMagicWidget::SpreadFire(bool bBuildings, bool bDeadly) {
  m_vFireObjects.clear();
  m_vBurnables.clear();
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
    for (cObject* pObject : GetLayer(iLayer)) {
      const int iType = pObject->GetType();
      if (iType != kTypeBarrier && !(bBuildings && (iType == kTypeBuild || iType == kTypeBuildPlace)))
        continue;
      const auto* pGameObject = static_cast<const cGameObject*>(pObject);
      const bool bSpreads = IsBurning(*pObject) && pGameObject->GetRemainingWork() <= 0.0f;
      m_vFireObjects.push_back(pObject);
      m_vBurnables.push_back(
          {pObject->GetPosition(), FireRadius(*pObject), CanCatchFire(*pObject), bSpreads});
    }
  }
  m_FireReach.FindNewFires(m_vBurnables, m_vNewFires);
  const bool bHighlight = bDeadly && GetRules().Has(kRuleHighlightsPeopleNearFire);
  for (int iFire : m_vNewFires) {
    SetOnFire(*m_vFireObjects[static_cast<size_t>(iFire)]);
    if (bHighlight) HighlightPeopleNear(iFire);
  }
  if (bDeadly) {
    const tObjectList& vUnits = CollectKind(kTypeMan, kUnitLayer);
    for (int iFire : m_vNewFires) {
      const tBurnable& fire = m_vBurnables[static_cast<size_t>(iFire)];
      const auto it = std::find_if(vUnits.begin(), vUnits.end(), [&fire](const cObject* pUnit) {
        return IsExposed(*pUnit) &&
               FireTouches(pUnit->GetPosition(), static_cast<const cGameObject*>(pUnit)->GetRadius(),
                           fire.m_Position, fire.m_fRadius);
      });
      if (it != vUnits.end()) GameOver("GameOver_PeopleInFire");
    }
  }
  int iBurningBuildings = 0;
  for (const cObject* pObject : m_vFireObjects)
    iBurningBuildings += pObject->GetType() != kTypeBarrier && IsBurning(*pObject);
  if (iBurningBuildings >= kManyFires && g_pMiddle) g_pMiddle->UnlockAchievement("achieve_621");
  if (iBurningBuildings >= kVeryManyFires && g_pMiddle) g_pMiddle->UnlockAchievement("achieve_021");
}

void cMagicWidget::HighlightPeopleNear(int iFire) {
  const cObject& fire = *m_vFireObjects[static_cast<size_t>(iFire)];
  const tBurnable& burning = m_vBurnables[static_cast<size_t>(iFire)];
  for (size_t i = 0; i < m_vFireObjects.size(); ++i) {
    const cObject& neighbour = *m_vFireObjects[i];
    if (&neighbour == &fire || !CanCatchFire(neighbour)) continue;
    const float fRadius = m_vBurnables[i].m_fRadius;
    if (!FireTouches(burning.m_Position, burning.m_fRadius, neighbour.GetPosition(), fRadius)) continue;
    for (cObject* pPerson : FindObjectsByType(kTypePerson, -1)) {
      if (pPerson->GetState() != kUnitWaitHeli) continue;
      const float fPerson = static_cast<const cGameObject*>(pPerson)->GetRadius();
      if (!FireTouches(pPerson->GetPosition(), fPerson, neighbour.GetPosition(), fRadius)) continue;
      const vec2 position = pPerson->GetPosition();
      m_vTimedHighlights.push_back(
          {m_Highlights.Add("highlight", 0, position.x, position.y), kHighlightSeconds});
    }
  }
}
