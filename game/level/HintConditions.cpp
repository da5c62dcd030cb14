/*
 * Answers named questions about a tutorial step and finds the scene objects such steps point at.
 * FindHintCondition turns a name into a function through one table, and the caller runs that
 * function on a cTrainingStep. Some answers only read the step's scene and target, but
 * IsHouseFinished602, IsUpgradeStarted607 and IsUpgradeFinished607 also move the step's target
 * between an object and a window's control, and IsBuildDone sets a flag on the target. For these
 * the number and order of calls matter: one call may redirect the step and answer false, and a
 * later one judges the new target.
 */
#include "game/level/HintConditions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "game/level/MagicWidget.h"
#include "game/level/rules/SceneScan.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/items/Item.h"
#include "game/objects/transport/MedicPlacePlane.h"
#include "game/objects/units/Man.h"
#include "game/scene/GameObject.h"
#include "game/shell/GameMode.h"
#include "game/shell/ProfileValue.h"

namespace {
constexpr float kFeverSeconds = 30.0f;  // cure time left below which the medicine is urgent
constexpr float kWarmBonfire = 0.9f;    // temperature from which a bonfire needs no wood
constexpr const char* kFishKind = "boat_food";

// Takes null and checks the type before the cast, so the helpers below can be given a step's
// target as it is.
cGameObject* AsGameObject(cObject* pObject) {
  return pObject && pObject->IsKindOf(kGameObjectTypeId) ? static_cast<cGameObject*>(pObject) : nullptr;
}
bool HasPendingOrders(cObject* pObject) {
  const cGameObject* pGame = AsGameObject(pObject);
  return pGame && pGame->GetQueuedOrders() > 0;
}
bool IsWorkedOn(cObject* pObject) {
  const cGameObject* pGame = AsGameObject(pObject);
  return pGame && pGame->GetWorkingUnits() > 0;
}
bool IsBuiltBuilding(const cObject* pObject) {
  // Level 0 already counts as built; only a negative level does not.
  return pObject && pObject->GetType() == kTypeBuild && static_cast<const cBuild*>(pObject)->GetLevel() >= 0;
}
// Whether some object that passes the match has pending orders.
template <class tMatch>
bool IsSomeMarked(const cMagicWidget* pScene, tMatch match) {
  bool bMarked = false;
  if (pScene)
    ForEachSceneObject(*pScene, [&](cObject* pObject) {
      // The walk over the scene cannot be left early, so the flag is tested first and spares the
      // match and the order test once an object was found.
      bMarked = bMarked || (match(pObject) && HasPendingOrders(pObject));
    });
  return bMarked;
}
bool IsOfType(const cObject* pObject, int iType) { return pObject->GetType() == iType; }
bool IsDark(const cTrainingStep& step) { return step.GetScene() && step.GetScene()->IsDark(); }
bool IsBonfireIdle(const cObject* pTarget) {
  return pTarget && pTarget->GetType() == kTypeBonfire &&
         static_cast<const cGameObject*>(pTarget)->GetWorkingUnits() == 0;
}

// CanSendUnit answers 0 when a unit can go, so any other value ends the test. After that an item
// must be present and a building must not be built yet, while other types pass at once.
bool IsObjectAvailable(cTrainingStep& step) {
  cGameObject* pTarget = AsGameObject(step.GetTargetObject());
  if (!pTarget || pTarget->CanSendUnit() != 0) return false;
  if (pTarget->GetType() == kTypeItem) return static_cast<const cItem*>(pTarget)->IsPresent();
  if (pTarget->GetType() == kTypeBuild) return !static_cast<const cBuild*>(pTarget)->IsBuilt();
  return true;
}
bool IsTargetMarked(cTrainingStep& step) { return HasPendingOrders(step.GetTargetObject()); }
bool IsOffroadGoing(cTrainingStep& step) {
  const cMagicWidget* pScene = step.GetScene();
  const tObjectList vCars = pScene ? pScene->FindObjectsByType(kTypeOffroad, -1) : tObjectList();
  // Only the first car in the list is asked, even if the scene has several.
  return !vCars.empty() && vCars.front()->GetState() == kUnitToTarget;
}
bool IsSomeAnimalMarked(cTrainingStep& step) {
  return IsSomeMarked(step.GetScene(), [](const cObject* p) { return IsOfType(p, kTypeAnimal); });
}
// A build place is judged by the building on it, and an empty place is not done. Any other game
// object is judged by its own type and level.
bool IsBuildDone(cTrainingStep& step) {
  cObject* pTarget = step.GetTargetObject();
  if (pTarget && pTarget->GetType() == kTypeBuildPlace) {
    const cBuild* pBuilding = static_cast<const cBuildPlace*>(pTarget)->GetBuilding();
    return pBuilding && pBuilding->GetLevel() >= 0;
  }
  cGameObject* pGame = AsGameObject(pTarget);
  if (!pGame) return false;
  // Asking has a side effect: the flag is set on each call and before the type is looked at, so it
  // also reaches targets that are no buildings.
  pGame->SetNotYetOrdered(true);
  return pGame->GetType() == kTypeBuild && static_cast<const cBuild*>(pGame)->GetLevel() >= 0;
}
bool IsTargetMarkedOrWorking(cTrainingStep& step) {
  return HasPendingOrders(step.GetTargetObject()) || IsWorkedOn(step.GetTargetObject());
}
bool IsSomeFishMarked(cTrainingStep& step) {
  return IsSomeMarked(step.GetScene(),
                      [](const cObject* p) { return IsOfType(p, kTypeItem) && p->GetKind() == kFishKind; });
}
bool IsFishVisible(cTrainingStep& step) {
  const cObject* pTarget = step.GetTargetObject();
  return pTarget && pTarget->GetKind() == kFishKind && pTarget->IsKindOf(kTypeItem) &&
         static_cast<const cItem*>(pTarget)->IsPresent();
}
bool IsBarrierDynamiteAvailable(cTrainingStep& step) {
  const cMagicWidget* pScene = step.GetScene();
  // Looks the barrier up by name in the scene, so the step's own target plays no part in the
  // answer.
  const cObject* pBarrier =
      pScene ? FindTutorialTarget(*pScene, "barrier_before", "", kTypeBarrier) : nullptr;
  return pBarrier && pBarrier->GetState() == 1;
}
bool IsSomePersonMarked(cTrainingStep& step) {
  return IsSomeMarked(step.GetScene(), [](const cObject* p) { return IsOfType(p, kTypePerson); });
}
bool IsBarrierInFire(cTrainingStep& step) {
  const cObject* pTarget = step.GetTargetObject();
  return pTarget && pTarget->GetType() == kTypeBarrier && static_cast<const cBarrier*>(pTarget)->IsBurning();
}
bool IsBonfireStarted(cTrainingStep& step) {
  cObject* pTarget = step.GetTargetObject();
  // Pending orders count for a target of any type; work in progress counts only on a bonfire.
  if (HasPendingOrders(pTarget)) return true;
  return pTarget && pTarget->GetType() == kTypeBonfire && IsWorkedOn(pTarget);
}
bool IsNotNightAndBonfireStarted(cTrainingStep& step) { return !IsDark(step) && IsBonfireStarted(step); }
bool IsNightAndBonfireStoped(cTrainingStep& step) {
  // IsObjectAvailable comes first, so a bonfire to which no unit can be sent answers false even
  // when it is dark and idle.
  return IsObjectAvailable(step) && IsDark(step) && IsBonfireIdle(step.GetTargetObject());
}
bool IsBonfireStoped(cTrainingStep& step) { return IsBonfireIdle(step.GetTargetObject()); }
bool HaveFreePerson(cTrainingStep& step) {
  bool bFree = false;
  if (const cMagicWidget* pScene = step.GetScene())
    ForEachSceneObject(*pScene, [&](const cObject* p) {
      bFree = bFree || (p->GetType() == kTypePerson && static_cast<const cMan*>(p)->CanTakeOrder());
    });
  return bFree;
}
// Works in two stages. While the target is a build place, the answer is false, and once the
// "build" window shows, the target gives way to that window's sawmill button. With no target left,
// later calls wait until the building named "builds" has pending orders.
bool IsHouseFinished602(cTrainingStep& step) {
  const cObject* pTarget = step.GetTargetObject();
  if (pTarget && pTarget->GetType() == kTypeBuildPlace && qel::g_pGUI &&
      qel::g_pGUI->IsWindowShown("build")) {
    step.SetTargetObject(nullptr);
    step.SetTargetControl(FindControl("build", "bt_sawmill", true));
    return false;
  }
  if (pTarget || !step.GetScene()) return false;
  return HasPendingOrders(FindTutorialTarget(*step.GetScene(), "builds", "", kTypeBuild));
}
bool IsGameModeTimed(cTrainingStep&) {
  // Compares the stored text with that of the relaxed mode, so any other text counts as timed. The
  // step is not used.
  return GetProfileValue("game_mode").AsString() != GetGameModeText(kGameModeRelax);
}
// Asks only for the type and the level, and unlike IsBuildDone leaves the target's flag alone.
bool IsBuildDoneAndAvailable(cTrainingStep& step) { return IsBuiltBuilding(step.GetTargetObject()); }
bool IsIconBoneTutorialTime(cTrainingStep& step) {
  cMagicWidget* pScene = step.GetScene();
  cObject* pDog = pScene ? pScene->FindObjectByName("dog1", -1) : nullptr;
  // The object named "dog1" goes before the step's target, which is asked only when the scene has
  // no such object.
  return HasPendingOrders(pDog ? pDog : step.GetTargetObject());
}
// First waits on the build place: when it has a building, the target becomes the building named
// "upgrade" and this call answers false. A later call finds that building as the target and, at
// level 0, answers whether the scene's resources cover its price.
bool IsUpgradeStarted607(cTrainingStep& step) {
  cGameObject* pTarget = AsGameObject(step.GetTargetObject());
  if (!pTarget || pTarget->CanSendUnit() != 0 || !step.GetScene()) return false;
  if (pTarget->GetType() == kTypeBuildPlace && static_cast<const cBuildPlace*>(pTarget)->HasBuilding()) {
    step.SetTargetObject(FindTutorialTarget(*step.GetScene(), "upgrade", "", kTypeBuild));
    return false;
  }
  if (pTarget->GetType() == kTypeBuild && static_cast<const cBuild*>(pTarget)->GetLevel() == 0)
    return step.GetScene()->HasResources(pTarget->GetPrice());
  return false;
}
// Follows the player in and out of the upgrade window. While it shows, the answer is false and the
// hint points at its "update" button; when it closes without an order, the hint returns to the
// building.
bool IsUpgradeFinished607(cTrainingStep& step) {
  if (qel::g_pGUI && qel::g_pGUI->IsWindowShown("build_update")) {
    // A control that is already set is kept, so the button is not searched for again on each call.
    if (!step.GetTargetControl()) {
      step.SetTargetObject(nullptr);
      step.SetTargetControl(FindControl("build_update", "update", true));
    }
    return false;
  }
  if (!step.GetScene()) return false;
  cObject* pBuilding = FindTutorialTarget(*step.GetScene(), "upgrade", "sawmill", kTypeBuild);
  // Both a pending order and a missing building end the step. A building named "upgrade" whose
  // kind is not "sawmill" counts as missing, because the search asks for both.
  if (!pBuilding || HasPendingOrders(pBuilding)) return true;
  step.SetTargetObject(pBuilding);
  step.SetTargetControl(nullptr);
  return false;
}
bool IsTemperatureHigh(cTrainingStep& step) {
  const cObject* pTarget = step.GetTargetObject();
  // The cure time left decides, not a temperature: 29.9 seconds answer true and 30 false.
  return pTarget && pTarget->GetType() == kTypeMedicPlacePlane &&
         static_cast<const cMedicPlacePlane*>(pTarget)->GetTimeLeft() < kFeverSeconds;
}
bool IsBonfireNotNeed(cTrainingStep& step) {
  const cObject* pTarget = step.GetTargetObject();
  // The limit itself is enough: 0.9 already answers true.
  return pTarget && pTarget->GetType() == kTypeBonfire &&
         static_cast<const cBonfire*>(pTarget)->GetTemperature() >= kWarmBonfire;
}
bool IsNight(cTrainingStep& step) { return IsDark(step); }

struct tHintCondition {
  std::string_view m_sName;
  TutorialPredicate m_pPredicate;
};
// A new condition needs only a row here, as the length is deduced. The names are matched letter
// for letter, so changing one cuts off whoever asks for it by the old spelling.
constexpr auto kConditions = std::to_array<tHintCondition>({
    {"IsObjectAvailable", IsObjectAvailable},
    {"IsTargetMarked", IsTargetMarked},
    {"IsOffroadGoing", IsOffroadGoing},
    {"IsSomeAnimalMarked", IsSomeAnimalMarked},
    {"IsBuildDone", IsBuildDone},
    {"IsTargetMarkedOrWorking", IsTargetMarkedOrWorking},
    {"IsSomeFishMarked", IsSomeFishMarked},
    {"IsFishVisible", IsFishVisible},
    {"IsBarrierDynamiteAvailable", IsBarrierDynamiteAvailable},
    {"IsSomePersonMarked", IsSomePersonMarked},
    {"IsBarrierInFire", IsBarrierInFire},
    {"IsNotNightAndBonfireStarted", IsNotNightAndBonfireStarted},
    {"IsNightAndBonfireStoped", IsNightAndBonfireStoped},
    {"IsBonfireStoped", IsBonfireStoped},
    {"IsBonfireStarted", IsBonfireStarted},
    {"HaveFreePerson", HaveFreePerson},
    {"IsHouseFinished602", IsHouseFinished602},
    {"IsGameModeTimed", IsGameModeTimed},
    {"IsBuildDoneAndAvailable", IsBuildDoneAndAvailable},
    {"IsIconBoneTutorialTime", IsIconBoneTutorialTime},
    {"IsUpgradeStarted607", IsUpgradeStarted607},
    {"IsUpgradeFinished607", IsUpgradeFinished607},
    {"IsTemperatureHigh", IsTemperatureHigh},
    {"IsBonfireNotNeed", IsBonfireNotNeed},
    {"IsNight", IsNight},
});
}  // namespace

TutorialPredicate FindHintCondition(const std::string& sName) {
  for (const tHintCondition& condition : kConditions)
    if (condition.m_sName == sName) return condition.m_pPredicate;
  // An unknown name gives null, which the caller must test for before calling the result.
  return nullptr;
}

cObject* FindTutorialTarget(const cBaseWidget& scene, const std::string& sName, const std::string& sKind,
                            int iType) {
  // Only one key drives the search: the name if given, else the kind, else the type. The others
  // then filter the list, so "upgrade" with "sawmill" lists by name and drops objects of another
  // kind.
  const tObjectList vFound = !sName.empty()   ? scene.FindObjectsByName(sName, -1)
                             : !sKind.empty() ? scene.FindObjectsByKindName(sKind, -1)
                                              : scene.FindObjectsByType(iType, -1);
  const auto it = std::find_if(vFound.begin(), vFound.end(), [&](const cObject* pObject) {
    // The type is checked whichever key was used, so a result can be cast to the class of that
    // type. An empty kind matches every kind.
    return (sKind.empty() || pObject->GetKind() == sKind) && pObject->IsKindOf(iType);
  });
  // With several matches the first in the scene's list is taken.
  return it == vFound.end() ? nullptr : *it;
}
