// The start of a level: the links between the loaded objects (items to their owners, units to their
// bases and their waiting states, the helicopters to their heliports, the crowds to their bounds),
// then the level's hints and its script step.
#include <array>

#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/objects/animals/Animal.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/items/Item.h"
#include "game/objects/machines/Generator.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/transport/Train.h"
#include "game/objects/units/Man.h"
#include "game/objects/vehicles/Helicopter.h"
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
  LinkHelicopters();
  NameBerths();
  for (cObject* pTrain : FindObjectsByType(kTypeTrain, -1)) static_cast<cTrain*>(pTrain)->BuildTrack();
  for (cObject* pGenerator : FindObjectsByType(kTypeGenerator, -1))
    static_cast<cGenerator*>(pGenerator)->LinkObjects();
  for (cObject* pAnimal : FindObjectsByType(kTypeAnimal, -1))
    static_cast<cAnimal*>(pAnimal)->ChooseNextMove();
  LinkCrowds();
  for (cObject* pNode : FindObjectsByType(kTypeNode, -1))
    if (pNode->GetTag() == "meteor") m_vMeteorTargets.push_back(pNode);
  // The bonfires light the dark levels' nights.
  if (HasDarkness()) {
    for (cObject* pBonfire : FindObjectsByType(kTypeBonfire, -1))
      m_vLights.push_back(static_cast<cBonfire*>(pBonfire));
  }
  // Particle decorations run a second ahead so that they do not start empty.
  for (cObject* pDecor : FindObjectsByType(kTypeParticlesDecor, -1)) {
    for (int i = 0; i < 30; ++i) pDecor->UpdateBlend(static_cast<float>(i) * kFixedStep);
  }
  for (cObject* pBarrier : FindObjectsByType(kTypeBarrier, -1)) {
    auto* pTree = static_cast<cBarrier*>(pBarrier);
    if (pTree->GetTag() == "burn" && pTree->CanCatchFire()) pTree->SetOnFire();
  }
  CreateHints();
  UpdateLevelScript();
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
    if (iOwnerType == kTypeBuild || iOwnerType == kTypeRailwayStation ||
        iOwnerType == kTypePlaneDeliveryPlace)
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

void cMagicWidget::LinkHelicopters() {
  // Each helicopter belongs to the last heliport that overlaps it.
  const tObjectList vHeliports = FindObjectsByType(kTypeHeliport, -1);
  for (cObject* pObject : FindObjectsByType(kTypeHelicopter, -1)) {
    auto* pHelicopter = static_cast<cHelicopter*>(pObject);
    for (cObject* pHeliport : vHeliports)
      if (Overlap(pHelicopter->GetFrameRect(), pHeliport->GetFrameRect()))
        pHelicopter->SetHeliport(static_cast<cBuild*>(pHeliport));
  }
}

void cMagicWidget::NameBerths() {
  // A vehicle's berth is the child of its base nearest to it inside its frame; both are named by a
  // counter of the vehicle class, so that the vehicle finds its own berth again.
  for (int iType : {kTypeBoat, kTypeOffroad, kTypeRescueDog}) {
    int iCounter = 1;
    for (cObject* pObject : FindObjectsByType(iType, -1)) {
      const cGameObject* pBase = static_cast<cMan*>(pObject)->GetBase();
      if (!pBase) continue;
      const rect frame = pObject->GetFrameRect();
      const vec2 position = pObject->GetPosition();
      cObject* pBerth = nullptr;
      float fBest = 0.0f;
      for (cObject* pChild : pBase->GetChildren()) {
        const vec2 at = pChild->GetPosition();
        if (!(at.x > frame.x && at.x < frame.x + frame.w && at.y > frame.y && at.y < frame.y + frame.h)) continue;
        const float fDistance = (at - position).Length();
        if (!pBerth || fDistance < fBest) {
          pBerth = pChild;
          fBest = fDistance;
        }
      }
      if (!pBerth) continue;
      const std::string sName = qel::Format("%i", iCounter++);
      pBerth->SetName(sName);
      pObject->SetName(sName);
    }
  }
}

void cMagicWidget::LinkCrowds() {
  // The "crowd_bound" and "crowd_center" nodes join the crowd of their group, made when there is none.
  const auto crowdOfGroup = [this](int iGroup) {
    for (cObject* pCrowd : FindObjectsByType(kTypeCrowd, -1))
      if (pCrowd->GetGroup() == iGroup) return static_cast<cCrowd*>(pCrowd);
    auto* pCrowd = static_cast<cCrowd*>(CreateObject(kTypeCrowd, 0));
    if (pCrowd) pCrowd->SetGroup(iGroup);
    return pCrowd;
  };
  for (cObject* pNode : FindObjectsByType(kTypeNode, -1)) {
    const bool bBound = pNode->GetTag() == cCrowd::kBoundTag;
    if (!bBound && pNode->GetTag() != cCrowd::kCentreTag) continue;
    cCrowd* pCrowd = crowdOfGroup(pNode->GetGroup());
    if (!pCrowd) continue;
    if (bBound) {
      pCrowd->AddCorner(pNode);
    } else {
      pCrowd->SetCentre(pNode);
    }
  }
  // A crowd without corners has no area; the corners are ordered by their names as numbers.
  for (cObject* pObject : FindObjectsByType(kTypeCrowd, -1)) {
    auto* pCrowd = static_cast<cCrowd*>(pObject);
    if (pCrowd->GetCorners().empty()) {
      RemoveObject(pCrowd);
      continue;
    }
    for (size_t i = 0; i < pCrowd->GetCorners().size(); ++i) {
      cObject* pCorner = pCrowd->GetCorners()[i];
      if (pCorner->GetName().empty()) pCorner->SetName(qel::Format("%i", static_cast<int>(i)));
    }
    pCrowd->SortCorners();
  }
}

cCrowd* cMagicWidget::GetCrowd() const {
  const tObjectList vCrowds = FindObjectsByType(kTypeCrowd, -1);
  return vCrowds.empty() ? nullptr : static_cast<cCrowd*>(vCrowds.front());
}
