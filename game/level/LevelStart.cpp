// The start of a level: the links between the loaded objects (items to their owners, units to their
// bases and their waiting states, the helicopters to their heliports, the crowds to their bounds),
// then the level's hints and its script step.
#include <array>

#include "game/objects/units/Man.h"
#include "game/level/MagicWidget.h"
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

struct tHomeBase {
  int m_iUnitType;
  int m_iBaseType;
};

// Stand-in until the units are built: the home base type that each unit class keeps itself.
constexpr std::array<tHomeBase, 12> kHomeBases = {{
    {kTypeWorker, kTypeWorkerBase},
    {kTypePerson, kTypeWorkerBase},
    {kTypeMedic, kTypeHospital},
    {kTypeCop, kTypePoliceStation},
    {kTypeFirefighter, kTypeFireStation},
    {kTypeBoat, kTypeSeaport},
    {kTypeMarauder, kTypeDen},
    {kTypeSnake, kTypeDen},
    {kTypeOffroad, kTypeGarage},
    {kTypeRescueDog, kTypeKennel},
    {kTypeCrane, kTypeCraneBase},
    {kTypeHelicopter, kTypeHeliport},
}};

int HomeBaseType(const cObject& unit) {
  for (const tHomeBase& home : kHomeBases)
    if (unit.GetType() == home.m_iUnitType) return home.m_iBaseType;
  return 0;
}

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
  // Stand-in until the barriers are built: cBarrier::SetOnFire on every barrier tagged "burn" that
  // can catch fire.
  // The level's hints and its first script step come with the tutorial and the per-level behaviour.
}

void cMagicWidget::LinkItems() {
  for (cObject* pItem : FindObjectsByType(kTypeItem, -1)) {
    if (pItem->GetKind() == "dynamite") {
      // Stand-in until the items are built: the last "stone_dynamite" barrier with the item's tag
      // becomes its barrier.
      continue;
    }
    cObject* pOwner = FindObjectById(pItem->GetGroup(), -1);
    if (!pOwner) continue;
    // Stand-in until the items and buildings are built: cBuild::AddItem for types 101, 118 and 142,
    // the build place's option list for 146, and the item unavailable until its owner releases it.
  }
}

void cMagicWidget::LinkUnits() {
  for (cObject* pUnit : FindObjectsByKind(kTypeMan, -1)) {
    int iState = kUnitNoBase;
    const int iBaseType = HomeBaseType(*pUnit);
    const rect frame = pUnit->GetFrameRect();
    for (cObject* pBase : FindObjectsByType(iBaseType, -1)) {
      if (!Overlap(frame, pBase->GetFrameRect())) continue;
      // Stand-in until the units are built: the base becomes the unit's base (cMan::SetBase).
      iState = kUnitInBase;
      break;
    }
    iState = StateOfTag(pUnit->GetTag(), iState);
    auto* pGameUnit = pUnit->IsKindOf(kGameObjectTypeId) ? static_cast<cGameObject*>(pUnit) : nullptr;
    const bool bOnRoad = pGameUnit && !GetRoadPoints(pGameUnit).empty();
    const bool bRaider = pUnit->IsKindOf(kTypeMarauder) || pUnit->IsKindOf(kTypeSnake);
    // Stand-in until the buildings are built: a marauder not in its den occupies the first building
    // that overlaps it and accepts it (cBuild::CanUpgrade, cBuild::SetOccupant), state 19.
    if (bRaider && iState == kUnitNoBase && bOnRoad) {
      // Stand-in until the units are built: cMan's road-blocking flag is set.
      iState = kUnitBlocksRoad;
      AddRoadObject(pUnit);
    }
    pUnit->SetState(iState);
    if (pUnit->GetState() == kUnitWaitMedic && bOnRoad) AddRoadObject(pUnit);
    if (!bRaider && pUnit->GetState() != kUnitInBase) ++m_iPeopleCount;
  }
}

void cMagicWidget::LinkCrowds() {
  // Stand-in until the crowds are built: the "crowd_bound" and "crowd_center" nodes join the crowd
  // of their group (made when there is none), crowds without bounds go, bounds are named and sorted.
}
