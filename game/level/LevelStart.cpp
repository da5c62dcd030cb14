// The start of a level: the links between the loaded objects (items to their owners, units to their
// bases and their waiting states, the helicopters to their heliports, the crowds to their bounds),
// then the level's hints and its script step.
#include <array>

#include "game/objects/units/Man.h"
#include "game/level/MagicWidget.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "game/scene/GameObject.h"

namespace {
struct tTagState {
  const char* m_pPrefix;
  int m_iState;
};

// Tested in order by the tag's beginning; a later match overrides an earlier one.
constexpr std::array<tTagState, 7> kTagStates = {{
    {"heli", kUnitWaitHeli},
    {"boat", kUnitInWaterBoat},
    {"roof", kUnitWaitBoat},
    {"sick", kUnitWaitMedic},
    {"offroad", kUnitWaitOffroad},
    {"rescuedog", kUnitBuried},
    {"rescuedogwater", kUnitInWaterDog},
}};

bool Overlap(const rect& a, const rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

int StateOfTag(const std::string& sTag, int iState) {
  for (const tTagState& entry : kTagStates)
    if (sTag.starts_with(entry.m_pPrefix)) iState = entry.m_iState;
  return iState;
}
}  // namespace

void cMagicWidget::Start() {
  cLevelWidget::Start();
  LinkItems();
  LinkUnits();
  // Stand-in until the animals are built: cAnimal::ChooseNextMove for every animal outside the editor.
  // Stand-in until the generators are built: cGenerator::LinkObjects for every generator.
  // Stand-in until the helicopters are built: each takes the last heliport that overlaps it.
  // Stand-in until the vehicles are built: the boats, off-road vehicles and rescue dogs name their berths.
  // Stand-in until the trains are built: every train runs its set-up.
  LinkCrowds();
  // Particle decorations run a second ahead so that they do not start empty.
  for (cObject* pDecor : FindObjectsByType(kTypeParticlesDecor, -1)) {
    for (int i = 0; i < 30; ++i) pDecor->UpdateBlend(static_cast<float>(i) * kFixedStep);
  }
  for (cObject* pBarrier : FindObjectsByType(kTypeBarrier, -1)) {
    auto* pTree = static_cast<cBarrier*>(pBarrier);
    if (pTree->GetTag() == "burn" && pTree->CanCatchFire()) pTree->SetOnFire();
  }
  // Stand-in until the tutorial and the per-level behaviour are built: the level's hints and its first
  // step of the per-level behaviour (UpdateLevelScript).
}

void cMagicWidget::LinkItems() {
  for (cObject* pItem : FindObjectsByType(kTypeItem, -1)) {
    auto* pLinked = static_cast<cItem*>(pItem);
    if (pItem->GetKind() == "dynamite") {
      for (cObject* pStone : FindObjectsByType(kTypeBarrier, -1)) {
        if (pStone->GetKind() == "stone_dynamite" && pStone->GetTag() == pItem->GetTag())
          pLinked->SetLinkedBarrier(static_cast<cGameObject*>(pStone));
      }
      continue;
    }
    cObject* pOwner = FindObjectById(pItem->GetGroup(), -1);
    if (!pOwner) continue;
    const int iOwnerType = pOwner->GetType();
    // Buildings, stations and plane delivery places are all cBuild.
    if (iOwnerType == kTypeBuild || iOwnerType == kTypeRailwayStation || iOwnerType == kTypePlaneDeliveryPlace)
      static_cast<cBuild*>(pOwner)->AddItem(pLinked);
    if (iOwnerType == kTypeBuildPlace) static_cast<cBuildPlace*>(pOwner)->AddItem(pLinked);
    pLinked->SetPresent(false);
  }
}

void cMagicWidget::LinkUnits() {
  for (cObject* pUnit : FindObjectsByKind(kTypeMan, -1)) {
    auto* pMan = static_cast<cMan*>(pUnit);
    int iState = kUnitNoBase;
    const rect frame = pUnit->GetFrameRect();
    for (cObject* pBase : FindObjectsByType(pMan->GetBaseType(), -1)) {
      if (!Overlap(frame, pBase->GetFrameRect())) continue;
      pMan->SetBase(static_cast<cGameObject*>(pBase));
      iState = kUnitInBase;
      break;
    }
    iState = StateOfTag(pUnit->GetTag(), iState);
    const bool bOnRoad = !GetRoadPoints(pMan).empty();
    const bool bRaider = pUnit->IsKindOf(kTypeMarauder) || pUnit->IsKindOf(kTypeSnake);
    if (pUnit->IsKindOf(kTypeMarauder) && iState != kUnitInBase) {
      for (cObject* pBuilding : FindObjectsByType(kTypeBuild, -1)) {
        auto* pBuild = static_cast<cBuild*>(pBuilding);
        if (!pBuild->CanBeOccupied() || !Overlap(frame, pBuild->GetFrameRect())) continue;
        pBuild->SetOccupant(pMan);
        iState = kRaiderInside;
        break;
      }
    }
    if (bRaider && iState == kUnitNoBase && bOnRoad) {
      pMan->SetRoadObject(true);
      iState = kRaiderOnRoad;
      AddRoadObject(pUnit);
    }
    pUnit->SetState(iState);
    if (pUnit->GetState() == kUnitWaitMedic && bOnRoad) {
      pMan->SetRoadObject(true);
      AddRoadObject(pUnit);
    }
    if (!bRaider && pUnit->GetState() != kUnitInBase) ++m_iPeopleCount;
  }
}

void cMagicWidget::LinkCrowds() {
  // Stand-in until the crowds are built: the "crowd_bound" and "crowd_center" nodes join the crowd
  // of their group (made when there is none), crowds without bounds go, bounds are named and sorted.
}
