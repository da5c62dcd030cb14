// The person's looks, its gathering points, and the rules of the levels that use named people and
// evacuation groups.
#include "game/objects/people/Person.h"

#include <array>

#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr int kNodeType = 3;  // the scene's named points
constexpr const char* kPier = "node_person";

// Rows are tried from the top and the first threshold below the draw wins, so the thresholds must
// fall from row to row. A draw of 0.6 gives "man1", and so does exactly 0.8, because the
// comparison is strict. The -1 of the last row catches a draw of 0.
struct tLook {
  float m_fAbove;  // the look is taken when the draw lies above this
  const char* m_pName;
  const char* m_pHappy;  // the pose of an arrived person
  bool m_bFemale;
};
constexpr std::array<tLook, 4> kLooks = {{
    {0.8f, "man", "man_idle1", false},
    {0.5f, "man1", "man1_idle1", false},
    {0.3f, "wman", "wman_idle1", true},
    {-1.0f, "wman1", "wman1_idle2", true},
}};

// Whether some person already bears the name.
bool IsNameTaken(const cBaseWidget& scene, const std::string& sName) {
  for (const cObject* pPerson : scene.FindObjectsByType(kTypePerson, -1))
    if (pPerson->GetName() == sName) return true;
  return false;
}

cObject* FirstNamed(const cBaseWidget& scene, const std::string& sName) {
  const tObjectList vFound = scene.FindObjectsByName(sName, -1);
  return vFound.empty() ? nullptr : vFound.front();
}
}  // namespace

cPerson::cPerson(cBaseWidget* pScene) : cMan(pScene) {
  SetWorkTime(kWorkTime);
  SetBaseType(kTypeWorkerBase);
}

int cPerson::GetType() const { return kTypePerson; }

bool cPerson::IsKindOf(int iType) const { return iType == kTypePerson || cMan::IsKindOf(iType); }

float cPerson::GetRadius() const { return kRadius; }

void cPerson::SetKind(const std::string& sKind) {
  cMan::SetKind(sKind);
  const float r = DrawAppFraction();
  // Starting from the last row keeps the pointer valid even if no threshold matched.
  const tLook* pLook = &kLooks.back();
  for (const tLook& look : kLooks) {
    if (r > look.m_fAbove) {
      pLook = &look;
      break;
    }
  }
  m_sLook = pLook->m_pName;
  SetFemale(pLook->m_bFemale);
  AddSpriteSeries("run", m_sLook + "_run", kDirectionCount);
  // The weights of the three idle poses add up to 1 in each of these states; a changed weight has
  // to be balanced by the others.
  for (int iState : {kUnitNoBase, kUnitWaitBoat, kUnitIdle, kUnitWaitHeli, kUnitWaitOffroad, kUnitBuried}) {
    AddStateAnimation(iState, m_sLook + "_idle0", 0.5f);
    AddStateAnimation(iState, m_sLook + "_idle1", 0.25f);
    AddStateAnimation(iState, m_sLook + "_idle2", 0.25f);
  }
  AddStateAnimation(kUnitWaitMedic, m_sLook + "_ill", 0.8f);
  AddStateAnimation(kUnitWaitMedic, m_sLook + "_ill_alert", 0.2f);
  AddStateAnimation(kUnitInWaterBoat, m_sLook + "_sink", 1.0f);
  AddStateAnimation(kUnitInWaterDog, m_sLook + "_sink", 1.0f);
  AddSprite("happy", pLook->m_pHappy);
  cGameObject::SetAnimation(m_sLook + "_idle0", cFrameAnim::kStopped);
}

float cPerson::GetSpeed() const { return kBaseSpeed * GetPeopleBonusFactor(); }

// Only a person in kUnitNoBase looks for a gathering point. The points are tried in index order,
// and each way of not getting one ends in the base class's walk to a base.
bool cPerson::GoToBase() {
  cBaseWidget* pScene = GetScene();
  if (GetState() != kUnitNoBase || !pScene || !g_pLevelServices) return cMan::GoToBase();
  for (int i = 0; i < kGatheringPoints; ++i) {
    const std::string sPoint = qel::Format("node_person%i", i);
    const cObject* pPoint = FirstNamed(*pScene, sPoint);
    // The points are numbered without gaps: if "node_person3" is absent, 4 to 10 are not looked
    // at. A point already claimed is merely skipped.
    if (!pPoint) break;
    if (IsNameTaken(*pScene, sPoint)) continue;
    const std::vector<vec2> vRoute =
        g_pLevelServices->FindRouteToPoint(this, pPoint->GetPosition(), false, false);
    // A free point without a route ends the search instead of trying the next index.
    if (vRoute.empty()) break;
    // Bearing the point's name is the reservation: IsNameTaken finds it when the next person
    // searches. On a level with kRulePierForNamedPeople the new name also makes FollowsPierRule
    // true.
    SetName(sPoint);
    GoToTarget(vRoute, nullptr);
    return true;
  }
  return cMan::GoToBase();
}

bool cPerson::FollowsPierRule() const {
  return !GetName().empty() && CurrentLevelRules().Has(kRulePierForNamedPeople);
}

bool cPerson::CanTakeOrder() const { return !FollowsPierRule() && cMan::CanTakeOrder(); }

int cPerson::UpdateTimer(float fSeconds) {
  if (!FollowsPierRule()) return cMan::UpdateTimer(fSeconds);
  switch (GetState()) {
    case kUnitWaitBoat: {
      // The person walks to the pier once; waiting there, the serving unit's work runs.
      const cObject* pPier = GetScene() ? FirstNamed(*GetScene(), kPier) : nullptr;
      // An attached child means the pier has been reached, since OnStateChange attaches it at the
      // end of the walk. From then on the base class's work timer runs, as it also does when the
      // level has no pier.
      if (!pPier || !GetChildren().empty() || !g_pLevelServices) return cMan::UpdateTimer(fSeconds);
      const std::vector<vec2> vRoute =
          g_pLevelServices->FindRouteToPoint(this, pPier->GetPosition(), false, false);
      if (vRoute.empty()) return cMan::UpdateTimer(fSeconds);
      GoToTarget(vRoute, nullptr);
      return kTimerRunning;
    }
    // The walk to the pier counts as work in progress, so the serving unit's job does not end on
    // the way.
    case kUnitToTarget:
      return kTimerRunning;
    // In the other states a named person needs no work time: the finish message is sent at once
    // and the timer reports idle.
    default:
      OnMessage(kMsgWorkFinished, 0);
      return kTimerIdle;
  }
}

std::vector<int> cPerson::GetRoadNodes() const {
  // With the pier attached, the serving unit is led to the road node beside the pier, not to one
  // beside the person.
  if (GetChildren().empty() || !g_pLevelServices) return cMan::GetRoadNodes();
  return {g_pLevelServices->FindNearestNode(GetChildren().front()->GetPosition())};
}

int cPerson::OnStateChange(int iOldState, int iNewState) {
  // This runs under every rule set, so an attached pier node is let go before the person is
  // carried off.
  if (iNewState == kUnitCarried) DetachAllChildren();
  if (FollowsPierRule()) {
    // Any finished walk of a named person leaves the tag "roof", which Process turns into
    // kUnitWaitBoat once the person is idle. The empty-children test keeps the pier from being
    // attached twice.
    if (iOldState == kUnitToTarget) {
      SetTag("roof");
      cObject* pPier = GetScene() ? FirstNamed(*GetScene(), kPier) : nullptr;
      if (GetChildren().empty() && pPier && pPier->IsKindOf(kNodeType)) AttachChild(pPier);
    }
    if (iNewState == kUnitCarried) {
      // Clearing the name gives the gathering point back to others and switches FollowsPierRule
      // off for this person.
      SetName("");
      UnlockObjectAchievement("achieve_018");
      return cMan::OnStateChange(iOldState, iNewState);
    }
  }
  // A person at home is neither counted by the base nor carries anything.
  if (iNewState == kUnitInBase) return 0;
  return cMan::OnStateChange(iOldState, iNewState);
}

void cPerson::Process() {
  const int iState = GetState();
  // This closes the loop of the pier walk: walking, idle with the tag, then waiting for the boat
  // again, this time with the pier attached.
  if (iState == kUnitIdle && GetTag() == "roof") {
    SetState(kUnitWaitBoat);
    MarkRouteCheck();
  }
  // The level's evacuees are taken away: those of its crowd's group by train, its plane's by air.
  const cLevelRules& rules = CurrentLevelRules();
  // The state is read afresh because the step above may have changed it. People walking or already
  // carried are left out, so kUnitCarried is not set again on each run.
  const bool bMoving = GetState() == kUnitToTarget || GetState() == kUnitCarried;
  const int iGroup = GetGroup();
  // Group 0 means no group, so a level whose evacuation group is 0 takes nobody away by this path.
  if (iGroup != 0 && iGroup == rules.GetEvacuationGroup() && !bMoving && GetScene()) {
    const tObjectList vCrowds = GetScene()->FindObjectsByType(kTypeCrowd, -1);
    if (!vCrowds.empty() && static_cast<const cCrowd*>(vCrowds.front())->IsMember(this))
      SetState(kUnitCarried);
  }
  if (iGroup == kPlaneBoardingGroup && rules.Has(kRulePlaneBoarding) && !bMoving) SetState(kUnitCarried);
  cMan::Process();
}
