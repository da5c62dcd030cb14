#pragma once
// A simple scripted player of a level: on each look it places an order on every object whose work
// advances the level's tasks and that it can pay for (the standing barriers, the items lying there,
// the ruins and the unbuilt bases and heliports, the rubble sites still to search, the fires, the
// people waiting for help, the lost animals, the machines with floods or swarms still to clear, the
// bonfires whose people grow cold, the open gas taps, the bonuses and stickers lying there and, on a
// dark night, the lamps that light some work; and on the empty build places the buildings of the
// tasks' products, chosen as the build menu chooses them), and otherwise waits. It lets a bonfire
// burn down once it keeps no one warm or is warm enough, a lamp once it lights no more work. It keeps
// its crew away from fire: no order sends a unit to work beside a burning object, except a
// firefighter to the fire itself. Like a player who follows the tutorial, it upgrades the built
// building a hint points at, as the building's menu does. It counts the orders it placed.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/animals/Animal.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/items/Item.h"
#include "game/objects/machines/Generator.h"
#include "game/objects/places/Tap.h"
#include "game/objects/transport/MedicPlacePlane.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Man.h"
#include "game/objects/units/Raider.h"

namespace qel::test {

class cScriptedPlayer {
 public:
  explicit cScriptedPlayer(cMagicWidget& level) : m_Level(level) {}

  // One look over the level: an order on every object worth one that can take it now.
  void PlaceOrders() {
    UpgradeWhereTheHintPoints();
    const std::vector<std::string> vWanted = WantedBuildings();
    size_t iPlace = 0;
    for (cObject* pObject : m_Level.FindObjectsByKind(kGameObjectTypeId, -1)) {
      auto* pTarget = static_cast<cGameObject*>(pObject);
      const bool bPlace = pObject->GetType() == kTypeBuildPlace;
      if (bPlace) ++iPlace;
      if (IsFireToLetDown(pObject)) {
        m_Level.OnObjectClick(pTarget);
        continue;
      }
      if (!IsWorthAnOrder(pObject) || HasOrder(pTarget) || IsNearFire(*pTarget)) continue;
      if (pTarget->CanSendUnit() != kSendOk) continue;
      if (bPlace) {
        if (!vWanted.empty())
          m_iOrders += Build(static_cast<cBuildPlace*>(pTarget), vWanted[(iPlace - 1) % vWanted.size()]);
        continue;
      }
      const size_t iBefore = m_Level.GetWorkOrders().size();
      m_Level.OnObjectClick(pTarget);
      m_iOrders += m_Level.GetWorkOrders().size() > iBefore;
    }
  }
  int GetOrders() const { return m_iOrders; }

 private:
  static constexpr float kFeedBelow = 0.5f;    // a fire's temperature under which it is fed
  static constexpr float kWarmEnough = 0.95f;  // and from which on it may burn down

  struct tProductBuilding {
    const char* m_pTask;
    const char* m_pKind;
    int m_iGrantBit;
  };
  // The building whose product a task asks for, and its bit among the level's granted kinds.
  static constexpr std::array<tProductBuilding, 6> kProductBuildings = {{
      {"TaskWood", "sawmill", kGrantedSawmill},
      {"TaskFood", "burger", kGrantedBurger},
      {"TaskMoney", "house", kGrantedHouse},
      {"TaskHouse", "house", kGrantedHouse},
      {"TaskGas", "derrick", kGrantedDerrick},
      {"TaskBone", "dogfood", kGrantedDogFood},
  }};

  // The hint shown points at a built building that can go up a level: its upgrade is ordered as the
  // menu's upgrade button orders it, once the stock holds the price (the hint lets nothing else be
  // clicked until then).
  void UpgradeWhereTheHintPoints() {
    const cTrainingStep* pStep = m_Level.GetTraining().GetCurrentStep();
    cObject* pTarget = pStep ? pStep->GetTargetObject() : nullptr;
    if (!pTarget || pTarget->GetType() != kTypeBuild) return;
    auto* pBuilding = static_cast<cBuild*>(pTarget);
    if (!pBuilding->IsBuilt() || pBuilding->GetLevel() >= pBuilding->GetMaxLevel() || HasOrder(pBuilding) ||
        pBuilding->CanSendUnit() != kSendOk)
      return;
    m_iOrders += m_Level.AddWorkOrder(pBuilding, 1, kTypeWorker);
  }

  // The buildings the tasks' products ask for that the level grants, in task order.
  std::vector<std::string> WantedBuildings() const {
    std::vector<std::string> vKinds;
    for (const cLevelTask& task : m_Level.GetTasks()) {
      for (const tProductBuilding& entry : kProductBuildings) {
        if (task.m_sName == entry.m_pTask && (m_Level.GetGrantedMask() & entry.m_iGrantBit) != 0)
          vKinds.push_back(entry.m_pKind);
      }
    }
    return vKinds;
  }

  // The price of a new building of the kind, from one made for the asking as the build menu does.
  cResources BuildingPrice(const std::string& sKind) {
    const auto it = m_mPrices.find(sKind);
    if (it != m_mPrices.end()) return it->second;
    cObject* pProbe = m_Level.CreateObject(kTypeBuild, 0);
    pProbe->SetPosition(-1000.0f, -1000.0f);
    pProbe->SetKind(sKind);
    const cResources price = static_cast<cGameObject*>(pProbe)->GetPrice();
    m_Level.RemoveObject(pProbe);
    return m_mPrices[sKind] = price;
  }

  bool HasOrder(const cGameObject* pObject) const {
    for (const cWorkOrder& order : m_Level.GetWorkOrders())
      if (order.m_pTarget == pObject) return true;
    return false;
  }

  bool IsDarkNight() const { return m_Level.HasDarkness() && m_Level.IsDark(); }

  // Some work worth an order lies in the lamp's light.
  bool HasWorkInLight(const cBonfire* pLamp) const {
    for (cObject* pObject : m_Level.FindObjectsByKind(kGameObjectTypeId, -1)) {
      if (pObject->GetType() == kTypeBonfire || !IsWorthAnOrder(pObject)) continue;
      if ((pObject->GetPosition() - pLamp->GetPosition()).Length() <= pLamp->GetLightRadius()) return true;
    }
    return false;
  }

  // A lit fire that warms no one: its people are gone, or it is a lamp by day.
  bool IsFireToLetDown(const cObject* pObject) const {
    if (pObject->GetType() != kTypeBonfire) return false;
    const auto* pFire = static_cast<const cBonfire*>(pObject);
    if (!pFire->IsLit()) return false;
    if (pFire->IsLightOnly()) return !IsDarkNight() || !HasWorkInLight(pFire);
    return pFire->ArePeopleGone() || pFire->GetTemperature() >= kWarmEnough;
  }

  // Whether an order on the object advances the level: a standing barrier, an item lying there, a
  // ruin or a base to build up, an empty build place, a fire, a person waiting for help, a raider in
  // sight or a building it holds, a lost animal, a machine with work left, a bonfire that keeps
  // waiting people warm, an open tap, a bonus lying there or a lamp at night.
  bool IsWorthAnOrder(const cObject* pObject) const {
    if (pObject->IsKindOf(kTypeMarauder) || pObject->IsKindOf(kTypeSnake))
      return pObject->GetState() == kRaiderOnRoad || pObject->GetState() == kRaiderCreeping;
    if (pObject->IsKindOf(kTypeMan)) return static_cast<const cMan*>(pObject)->GetServiceType() != 0;
    if (pObject->IsKindOf(kTypeBaseKind)) return !static_cast<const cBuild*>(pObject)->IsBuilt();
    switch (pObject->GetType()) {
      case kTypeAnimal:
        return pObject->GetState() != kAnimalSaved && pObject->GetState() != kAnimalFlown;
      case kTypeGenerator: {
        const auto* pMachine = static_cast<const cGenerator*>(pObject);
        return pMachine->GetState() == kGeneratorOff && !pMachine->GetLinked().empty();
      }
      case kTypeBonfire: {
        const auto* pFire = static_cast<const cBonfire*>(pObject);
        if (pFire->IsLit()) return false;
        if (pFire->IsLightOnly()) return IsDarkNight() && HasWorkInLight(pFire);
        return !pFire->ArePeopleGone() && pFire->GetTemperature() < kFeedBelow;
      }
      case kTypeBarrier:
        return pObject->GetState() != kBarrierCleared;
      case kTypeItem:
        return static_cast<const cItem*>(pObject)->IsPresent();
      case kTypeBonus:
        return static_cast<const cBonus*>(pObject)->IsPresent();
      case kTypeTap:
        return pObject->GetState() == kTapOpen;
      case kTypeBuild: {
        const auto* pBuilding = static_cast<const cBuild*>(pObject);
        return !pBuilding->IsBuilt() || pBuilding->IsBurning() || pBuilding->HasOccupant();
      }
      case kTypeBuildPlace:
        return !static_cast<const cBuildPlace*>(pObject)->HasBuilding() ||
               static_cast<const cBuildPlace*>(pObject)->IsBurning();
      case kTypeRailwayStation:
      case kTypeHeliport:
      case kTypeGoaf:
        return !static_cast<const cBuild*>(pObject)->IsBuilt();
      case kTypePlaneDeliveryPlace: {
        // A delivery is worth its price while one of its crates is gone.
        const std::vector<cItem*>& vItems = static_cast<const cBuild*>(pObject)->GetItems();
        return std::any_of(vItems.begin(), vItems.end(),
                           [](const cItem* pItem) { return !pItem->IsPresent(); });
      }
      case kTypeMedicPlacePlane: {
        // The medicine is ordered once the alarm sounds.
        const auto* pPlace = static_cast<const cMedicPlacePlane*>(pObject);
        return !pPlace->IsSettled() && pPlace->HasAlarm();
      }
      default:
        return false;
    }
  }

  static bool IsBurning(const cObject& object) {
    switch (object.GetType()) {
      case kTypeBarrier:
        return static_cast<const cBarrier&>(object).IsBurning();
      case kTypeBuild:
        return static_cast<const cBuild&>(object).IsBurning();
      case kTypeBuildPlace:
        return static_cast<const cBuildPlace&>(object).IsBurning();
      default:
        return false;
    }
  }

  // Whether an order would send someone to work beside a fire: the object does not burn itself and
  // some burning object lies within the safe distance of it.
  bool IsNearFire(const cGameObject& target) const {
    if (IsBurning(target)) return false;
    for (const cObject* pObject :
         m_Level.FindObjectsByTypes({kTypeBarrier, kTypeBuild, kTypeBuildPlace}, -1)) {
      if (pObject != &target && IsBurning(*pObject) &&
          (pObject->GetPosition() - target.GetPosition()).Length() < kSafeDistance)
        return true;
    }
    return false;
  }

  static constexpr float kSafeDistance = 200.0f;  // pixels from a fire within which nobody is sent

  // The build menu's choice on the place: the building under construction, its products named, and
  // its paid order.
  bool Build(cBuildPlace* pPlace, const std::string& sKind) {
    if (!m_Level.HasResources(BuildingPrice(sKind))) return false;
    cBuild* pBuilding = m_Level.BuildOnPlace(pPlace, sKind);
    pPlace->SetItemsKind(ProductNameOf(sKind));
    return m_Level.AddWorkOrder(pBuilding, 1, pBuilding->GetServiceType());
  }

  cMagicWidget& m_Level;
  int m_iOrders = 0;
  std::map<std::string, cResources> m_mPrices;
};

}  // namespace qel::test
