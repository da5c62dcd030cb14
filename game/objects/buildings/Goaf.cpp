/*
 * Runs a rubble site as a build that is worked on once: the base class counts the work down, and
 * when its timer answers idle the site lets out whoever its group says was underneath. The new
 * unit is created on the scene and either sent home or left waiting for a medic. Except at the
 * named workers' site, the scene is then searched for occupied rubble.
 */
#include "game/objects/buildings/Goaf.h"

#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/units/Man.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Resources.h"

namespace {
constexpr const char* kWorkersSite = "lvl600";  // the site with two workers under it

// Whether some unbuilt site with somebody under it is left on the scene.
bool HasPeopleUnderRubble(const cBaseWidget& scene) {
  for (const cObject* pObject : scene.FindObjectsByType(kTypeGoaf, -1)) {
    const auto* pSite = static_cast<const cGoaf*>(pObject);
    if (pSite->GetLevel() < 0 && pSite->GetGroup() != kGoafNobody) return true;
  }
  return false;
}
}  // namespace

cGoaf::cGoaf(cBaseWidget* pScene) : cBuild(pScene) {}

int cGoaf::GetType() const { return kTypeGoaf; }

bool cGoaf::IsKindOf(int iType) const { return iType == kTypeGoaf || cBuild::IsKindOf(iType); }

void cGoaf::SetKind(const std::string& sKind) {
  AddSprite("0_br", sKind + "_br");
  AddSprite("0", sKind);
  cBuild::SetKind(sKind);
  SetRepairIcon("icon_exclamation");
  // Set only by ReleaseContent, so a site given its kind anew counts as unsearched.
  m_bEmpty = false;
}

void cGoaf::ResetPrices() {
  if (GetLevel() != kBuildNotBuilt) return;
  SetWorkTime(kWorkTime);
  SetPriceOf(kResourceBone, kBonePrice);
}

bool cGoaf::WantsSalute() const { return GetGroup() != kGoafNobody || GetName() == kWorkersSite; }

int cGoaf::GetServiceType() const { return kTypeRescueDog; }

int cGoaf::UpdateTimer(float fSeconds) {
  const int iAnswer = cBuild::UpdateTimer(fSeconds);
  if (iAnswer == kTimerIdle) ReleaseContent();
  return iAnswer;
}

cGameObject* cGoaf::CreateUnit(int iType, vec2 point) {
  cBaseWidget* pScene = GetScene();
  cObject* pObject = pScene ? AddLevelObject(*pScene, iType, 0) : nullptr;
  if (!pObject) return nullptr;
  pObject->SetKind("");
  pObject->SetPositionV(point);
  auto* pUnit = static_cast<cGameObject*>(pObject);
  // Has to follow SetPositionV, since the nodes are looked up for the place where the unit now
  // stands.
  pUnit->SetRoadNodes(pUnit->GetRoadNodes());  // the unit's searches start from where it stands
  return pUnit;
}

void cGoaf::ReleaseContent() {
  const vec2 point = GetPosition();
  // The name is tested before the group, and this branch returns without the achievement check
  // below.
  if (GetName() == kWorkersSite) {
    for (vec2 at : {point, point + vec2{kWorkerSpacing, 0.0f}})
      if (cGameObject* pWorker = CreateUnit(kTypeWorker, at)) static_cast<cMan*>(pWorker)->GoToBase();
    return;
  }
  switch (GetGroup()) {
    case kGoafNobody:
      m_bEmpty = true;
      break;
    case kGoafPerson:
      if (cGameObject* pPerson = CreateUnit(kTypePerson, point)) static_cast<cMan*>(pPerson)->GoToBase();
      break;
    case kGoafSick: {
      // The sick person lies at the first child object when the site has one, otherwise at the
      // site itself.
      const vec2 at = GetChildren().empty() ? point : GetChildren().front()->GetPosition();
      if (cGameObject* pPerson = CreateUnit(kTypePerson, at)) {
        pPerson->SetTag("sick");
        pPerson->SetState(kUnitWaitMedic);
      }
      break;
    }
    default:
      break;
  }
  // By now this site must have left the negative levels, or it would count itself as still
  // occupied.
  if (GetScene() && !HasPeopleUnderRubble(*GetScene())) UnlockLevelAchievement(kMomentRubbleCleared);
}
