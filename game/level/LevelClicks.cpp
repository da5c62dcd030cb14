// The click rule on the level's objects, the hints of a refused click, the reach of a unit, and the
// dispatch of the nearest free unit to every waiting order.
#include <algorithm>

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/SendMessage.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/api/Keys.h"
#include "engine/platform/api/Platform.h"
#include "game/level/MagicWidget.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/machines/Generator.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/units/Man.h"
#include "game/objects/vehicles/Helicopter.h"
#include "game/scene/GameObject.h"
#include "game/scene/decor/ParticlesDecor.h"
#include "game/shell/Middle.h"

namespace {
constexpr float kHintSeconds = 4.0f;  // a refusal's hint stays this long
constexpr int kShortcutSteps = 101;   // most work steps of 1 s the shortcut runs

struct tNeedMore {
  int m_iType;
  const char* m_pKey;
};
constexpr std::array<tNeedMore, 8> kNeedMore = {{
    {kTypeHelicopter, "NeedMoreHelicopters"},
    {kTypeBoat, "NeedMoreBoats"},
    {kTypeMedic, "NeedMoreMedics"},
    {kTypeCop, "NeedMoreCops"},
    {kTypeFirefighter, "NeedMoreFirefighters"},
    {kTypeOffroad, "NeedMoreOffroads"},
    {kTypeRescueDog, "NeedMoreRescueDogs"},
    {kTypeCrane, "NeedMoreCranes"},
}};

// The route questions ask only about units (kind 103), and every unit is a cMan.
bool CanUnitTakeOrder(const cGameObject& unit) { return static_cast<const cMan&>(unit).CanTakeOrder(); }

// Each unit class answers for itself (a vehicle on its way home is never free).
bool IsUnitFree(const cGameObject& unit) { return static_cast<const cMan&>(unit).IsFree(); }

bool IsBuiltBuilding(const cGameObject& object) {
  return object.GetType() == kTypeBuild && static_cast<const cBuild&>(object).IsBuilt();
}

bool IsLeftShiftHeld() { return qel::g_pShell && qel::g_pShell->GetPlatform().IsKeyHeld(qel::kKeyLeftShift); }

// The build menus pop up over the level: the other windows, the level interface among them, stay.
void ShowMenu(const char* pWindow) {
  if (qel::g_pGUI) qel::g_pGUI->ShowWindow(pWindow);
}

// The first object of the type in the state, or null.
cObject* FindInState(const cBaseWidget& scene, int iType, int iState, bool bKind) {
  const tObjectList vFound = bKind ? scene.FindObjectsByKind(iType, -1) : scene.FindObjectsByType(iType, -1);
  const auto it = std::find_if(vFound.begin(), vFound.end(),
                               [iState](const cObject* pObject) { return pObject->GetState() == iState; });
  return it == vFound.end() ? nullptr : *it;
}
}  // namespace

void cMagicWidget::HideBuildWindow() {
  if (!qel::g_pGame) return;
  qel::cGUI& gui = *qel::g_pGame->GetGUI();
  if (gui.IsWindowShown("build")) gui.GetWindow("build")->Send(qel::kMsgHideRequest);
}

int cMagicWidget::OnObjectClick(cObject* pClicked) {
  // Clicks do nothing while the ground shakes, a meteor shower warns or its meteors fall.
  if (IsEarthquake() || m_bMeteorWarning || IsMeteorFalling()) return 0;
  if (!pClicked || !pClicked->IsKindOf(kGameObjectTypeId)) return 0;
  auto* pObject = static_cast<cGameObject*>(pClicked);
  if (!PassesTutorialLock(pObject)) return 0;
  const int iValue = pObject->HitTest(GetMouseScenePos());
  if (g_pMiddle && g_pMiddle->GetDeveloperSwitch() != 0 && IsLeftShiftHeld()) {
    // The developer's work shortcut: the object's work runs in steps of a second until it is done.
    for (int i = 0; i < kShortcutSteps; ++i) {
      if (pObject->UpdateTimer(1.0f) == kTimerIdle) break;
    }
    return 0;
  }
  // A click on a burning bonfire puts it out; on one that is out it orders a worker to feed it.
  if (pObject->IsKindOf(kTypeBonfire) && static_cast<cBonfire*>(pObject)->IsLit()) {
    static_cast<cBonfire*>(pObject)->StopFeeding();
    return 0;
  }
  const int iType = pObject->GetServiceType();
  const int iCode = pObject->CanSendUnit();
  std::string sHint;
  if (IsSingleMode() && iCode == kSendOk && !HasIdleUnitFor(pObject)) {
    sHint = ShowNeedMoreHint(pObject);
  } else {
    const bool bBuildingWindow = iType == kTypeWorker && IsBuiltBuilding(*pObject);
    switch (iCode) {
      case kSendOk:
        if (iType == kTypeWorker && pObject->GetType() == kTypeBuildPlace) {
          SetSelectedObject(pObject);
          ShowMenu("build");
        } else if (bBuildingWindow) {
          SetSelectedObject(pObject);
          ShowMenu("build_update");
        } else {
          AddWorkOrder(pObject, iValue, iType);
        }
        break;
      case kSendPathBlocked:
        sHint = qel::GetLocaleString("PathIsBlocked");
        break;
      case kSendShortOfResources: {
        if (bBuildingWindow) {
          SetSelectedObject(pObject);
          ShowMenu("build_update");
          break;
        }
        // A machine lacks what a second of its running costs.
        const cResources& cost = pObject->IsKindOf(kTypeGenerator)
                                     ? static_cast<cGenerator*>(pObject)->GetRunningCost()
                                     : pObject->GetPrice();
        const cResources shortage = GetStock().Shortage(cost);
        sHint = qel::GetLocaleString("NeedMore") + ": " + shortage.ToTextEx(true);
        ShowAmounts(shortage, true);
        break;
      }
      case kSendNoUnit:
        sHint = ShowNeedMoreHint(pObject);
        break;
      case kSendNotUnderLight:
        sHint = qel::GetLocaleString("ObjectNotUnderLight");
        break;
      case kSendDynamiteBlocked:
        sHint = qel::GetLocaleString("PathToDynamiteIsBlocked");
        break;
      case kSendOnlyAtNight:
        sHint = qel::GetLocaleString("GeneratorOnlyAtNight");
        break;
      default:
        break;
    }
  }
  if (!sHint.empty()) ShowObjectText(sHint, pObject, kHintSeconds);
  return 0;
}

int cMagicWidget::CanSendUnitTo(const cGameObject* pObject) {
  if (!pObject) return kReachNone;
  const int iType = pObject->GetServiceType();
  if (iType == kTypePlane) return kReachOk;
  if (iType == kTypeHelicopter) {
    const tObjectList vHelicopters = FindObjectsByType(kTypeHelicopter, -1);
    const bool bInService =
        std::any_of(vHelicopters.begin(), vHelicopters.end(),
                    [](const cObject* pHelicopter) { return pHelicopter->GetState() != 0; });
    return bInService ? kReachOk : kReachNoUnit;
  }
  static const tUnitPredicate canTakeOrder = CanUnitTakeOrder;
  return HasUnitRoute(pObject, iType, IsBarrierTarget(pObject), true, canTakeOrder, -1);
}

bool cMagicWidget::HasIdleUnitFor(const cGameObject* pObject) {
  if (!pObject) return false;
  const int iType = pObject->GetServiceType();
  if (iType == kTypeHelicopter) return FindInState(*this, kTypeHelicopter, kUnitInBase, true) != nullptr;
  if (iType == kTypePlane) return FindInState(*this, kTypePlane, cPlane::kPlaneAway, false) != nullptr;
  const bool bBarrier = IsBarrierTarget(pObject);
  for (cObject* pUnit : FindObjectsByKind(kTypeMan, -1)) {
    if (!pUnit->IsKindOf(iType) || !pUnit->IsKindOf(kGameObjectTypeId)) continue;
    // At home or standing idle; a unit walking home is not free for the single mode, even empty-handed.
    if (pUnit->GetState() != kUnitInBase && pUnit->GetState() != kUnitIdle) continue;
    if (HasRoute(static_cast<cGameObject*>(pUnit), pObject, false, bBarrier)) return true;
  }
  return false;
}

std::string cMagicWidget::ShowNeedMoreHint(const cGameObject* pObject) const {
  const int iType = pObject ? pObject->GetServiceType() : 0;
  const auto it = std::find_if(kNeedMore.begin(), kNeedMore.end(),
                               [iType](const tNeedMore& entry) { return entry.m_iType == iType; });
  return qel::GetLocaleString(it == kNeedMore.end() ? "NeedMoreWorkers" : it->m_pKey);
}

void cMagicWidget::DispatchUnits() {
  static const tUnitPredicate isFree = IsUnitFree;
  HoldCandidates(true);
  for (cWorkOrder& order : WorkOrders()) {
    if (order.m_pUnit || !order.m_pTarget) continue;
    const auto param = reinterpret_cast<tMessageParam>(&order);
    if (order.m_iUnitType == kTypeHelicopter) {
      // The first helicopter waiting on its heliport without a passenger takes the order.
      for (cObject* pObject : FindObjectsByType(kTypeHelicopter, -1)) {
        auto* pHelicopter = static_cast<cHelicopter*>(pObject);
        if (!pHelicopter->IsReady()) continue;
        order.m_pUnit = pHelicopter;
        pHelicopter->SetOrder(&order);
        break;
      }
      continue;
    }
    if (order.m_iUnitType == kTypePlane) {
      // The first plane that is away takes it and flies over the order's target.
      if (auto* pPlane = static_cast<cPlane*>(FindInState(*this, kTypePlane, cPlane::kPlaneAway, false))) {
        order.m_pUnit = pPlane;
        pPlane->OnMessage(kMsgOrderGiven, param);
        pPlane->FlyOver(order.m_pTarget);
      }
      continue;
    }
    cGameObject* pUnit = nullptr;
    std::vector<vec2> vPoints = FindNearestUnitRoute(order.m_pTarget, &pUnit, order.m_iUnitType,
                                                     IsBarrierTarget(order.m_pTarget), false, isFree, -1);
    if (!pUnit) continue;
    std::reverse(vPoints.begin(), vPoints.end());
    order.m_pUnit = pUnit;
    pUnit->OnMessage(kMsgOrderGiven, param);
    static_cast<cMan*>(pUnit)->GoToTarget(vPoints, &order);
    HoldCandidates(true);  // the unit is no longer free: gather again
  }
  HoldCandidates(false);
}

bool cMagicWidget::CanCancelWorkOrder(cWorkOrder& order) {
  cGameObject* pUnit = order.m_pUnit;
  if (!pUnit) return true;
  if (!pUnit->IsKindOf(kTypeMan) || pUnit->GetState() != kUnitToTarget) return false;
  auto* pMan = static_cast<cMan*>(pUnit);
  pMan->ForgetOrder();
  pMan->GoToBase();
  return true;
}

void cMagicWidget::SwitchNamedObjects(const std::string& sName, bool bOn) {
  for (cObject* pObject : FindObjectsByName(sName, -1)) {
    if (pObject->IsKindOf(kTypeBarrier)) pObject->SetState(bOn ? kBarrierStanding : kBarrierCleared);
    if (pObject->IsKindOf(kTypeParticlesDecor))
      pObject->SetState(bOn ? kParticlesEmitting : kParticlesStopped);
  }
}

bool cMagicWidget::SendToFinishBase(cGameObject* pUnit) {
  if (!pUnit) return false;
  cGameObject* pBase = nullptr;
  const std::vector<vec2> vPoints =
      FindNearestUnitRoute(pUnit, &pBase, kTypeFinishBase, false, false, nullptr, -1);
  if (!pBase || !pUnit->IsKindOf(kTypeMan)) return false;
  auto* pMan = static_cast<cMan*>(pUnit);
  pMan->SetPath(vPoints);
  pMan->SetState(kUnitToBase);
  pMan->SetBase(pBase);  // after leaving the old base, which forgets it
  return true;
}
