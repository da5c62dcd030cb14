/*
 * Runs the worker's ordinary jobs and the two-part one with dynamite. Process picks by state:
 * ProcessWorking leaves ordinary work to cMan, but when the target is an item linked to a barrier
 * it finishes the pick-up, stores the barrier and switches to kWorkerDynamite. ProcessDynamite
 * then walks there, runs the barrier's timer and goes home. The table of works, registered in
 * SetKind, gives StartWork its animations and sounds. OnStateChange remembers the base a worker
 * left, which CountWorkersOut compares between workers.
 */
#include "game/objects/units/Worker.h"

#include "game/objects/ObjectFeedback.h"
#include "game/objects/items/Item.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "engine/util/MathConstants.h"

namespace {
constexpr float kMinHeading = qel::kFloatEpsilon;  // a heading this short has no direction
constexpr int kCoeffWorkerSpeed = 0;
constexpr int kCoeffWorkerWork = 1;
constexpr int kCoeffWorkerBarrier = 2;

// Work entries with their repeated sounds.
tWorkEntry Repeated(int iType, const char* pKind, const char* pAnimation, const char* pSound, float fDelay,
                    float fPeriod) {
  return {iType, pKind, pAnimation, cFrameAnim::kLoop, pSound, fDelay, fPeriod};
}
tWorkEntry Build(int iType) { return Repeated(iType, "", "worker_repair", "build", 0.13f, 0.74f); }
tWorkEntry Road(int iType, const char* pKind) { return Repeated(iType, pKind, "worker_srepair", "bar_road", 0.2f, 1.0f); }
// A period of 0 makes StartWork play the sound once instead of keeping a repeating one.
tWorkEntry Gather(int iType) { return {iType, "", "worker_gather", cFrameAnim::kOnce, "take", 0.0f, 0.0f}; }

// FindWorkEntry takes the first row that fits and compares kinds as prefixes: "tree" fits
// "tree00", while "bridge" does not fit a kind beginning with "bigbridge", which therefore has its
// own row.
const std::vector<tWorkEntry> kWorkTable = {
    Repeated(kTypeBarrier, "tree", "worker_wood", "bar_tree", 0.2f, 0.9f),
    Repeated(kTypeBarrier, "stone", "worker_pick", "bar_stone", 0.2f, 0.9f),
    Gather(kTypeItem),
    Build(kTypeBuild),
    Road(kTypeBarrier, "bridge"),
    Road(kTypeBarrier, "broken_road"),
    Repeated(kTypeTap, "", "worker_tap", "tap", 0.0f, 0.0f),
    Road(kTypeHeliport, ""),
    Build(kTypeFireStation),
    Build(kTypeHospital),
    Build(kTypeSeaport),
    Build(kTypePoliceStation),
    Build(kTypeRailwayStation),
    Gather(kTypeAnimal),
    Gather(kTypeGenerator),
    Gather(kTypeBonus),
    Repeated(kTypePlaneDeliveryPlace, "", "worker_call", "take", 0.0f, 0.0f),
    Repeated(kTypeBonfire, "", "worker_gather", "", 0.0f, 0.0f),
    Build(kTypeGarage),
    // At a goaf the worker plays the rescue dog's sitting series, drawn for it in art/worker_goaf.
    Repeated(kTypeGoaf, "", "rescuedog_sit", "bar_road", 0.2f, 1.0f),
    Road(kTypeBarrier, "bigbridge"),
    Build(kTypeKennel),
    Build(kTypeCraneBase),
};
}  // namespace

cWorker::cWorker(cBaseWidget* pScene) : cMan(pScene) {
  SetWorkTime(kWorkTime);
  SetBaseType(kTypeWorkerBase);
}

int cWorker::GetType() const { return kTypeWorker; }

bool cWorker::IsKindOf(int iType) const { return iType == kTypeWorker || cMan::IsKindOf(iType); }

void cWorker::SetKind(const std::string& sKind) {
  cMan::SetKind(sKind);
  AddSpriteSeries("run", "worker_run", kDirectionCount);
  AddSpriteSeries("bag", "worker_bag", kDirectionCount);
  AddSpriteSeries("pet", "worker_pet", kDirectionCount);
  AddSpriteSeries("dynamite", "worker_gather", kDirectionCount);
  for (int iState : {kUnitIdle, kUnitNoBase, kUnitWaitHeli, kUnitWaitOffroad, kUnitBuried}) {
    AddStateAnimation(iState, "worker_wait0", 0.5f);
    AddStateAnimation(iState, "worker_wait1", 0.25f);
    AddStateAnimation(iState, "worker_wait2", 0.25f);
  }
  AddStateAnimation(kUnitWaitMedic, "worker_ill", 0.7f);
  AddStateAnimation(kUnitWaitMedic, "worker_ill_alert", 0.3f);
  AddStateAnimation(kUnitInWaterBoat, "worker_sink", 1.0f);
  AddSprite("happy", "worker_wait1");
  cGameObject::SetAnimation("worker_wait0", cFrameAnim::kStopped);
  for (const tWorkEntry& entry : kWorkTable) AddWorkAnimation(entry);
}

float cWorker::GetSpeed() const { return kBaseSpeed * GetPeopleBonusFactor() * GetBonusCoeff(kCoeffWorkerSpeed); }

float cWorker::GetWorkSpeed() const {
  const cGameObject* pTarget = GetTarget();
  // Stays 1 without a target and for items, so picking up an item gets the people's bonus but no
  // coefficient. With a people's factor of 1.2 and a barrier coefficient of 1.5, a barrier is
  // worked at 1.8.
  float fCoeff = 1.0f;
  if (pTarget && pTarget->IsKindOf(kTypeBarrier)) {
    fCoeff = GetBonusCoeff(kCoeffWorkerBarrier);
  } else if (pTarget && !pTarget->IsKindOf(kTypeItem)) {
    fCoeff = GetBonusCoeff(kCoeffWorkerWork);
  }
  return GetPeopleBonusFactor() * fCoeff;
}

bool cWorker::IsTargetEmpty(const cGameObject* pTarget) const {
  if (pTarget && (pTarget->GetType() == kTypeAnimal || pTarget->GetType() == kTypeBonus)) return false;
  return cMan::IsTargetEmpty(pTarget);
}

vec2 cWorker::GetDirection() const {
  if (GetPath().GetCount() > 0 || !m_pDynamiteBarrier) return cMan::GetDirection();
  const vec2 toward = m_pDynamiteBarrier->GetPosition() - GetPosition();
  const float fLength = toward.Length();
  // Standing on the barrier's very point gives the zero heading, which avoids dividing by a length
  // near 0.
  return fLength < kMinHeading ? vec2{} : toward / fLength;
}

int cWorker::OnStateChange(int iOldState, int iNewState) {
  if (iOldState == kUnitInBase) {
    // Has to be recorded before CountWorkersOut, which returns at once while it is null and
    // compares it with the other workers' bases.
    m_pLeftBase = GetBase();
    if (iNewState == kUnitToTarget) {
      PlayObjectSound("worker_out");
      CountWorkersOut();
    }
  }
  if (iNewState == kUnitInBase && iOldState == kUnitToBase) PlayObjectSound("worker_in");
  if (iNewState == kUnitToBase && GetCarriedType() == kTypeAnimal) {
    SetAnimation("pet", cFrameAnim::kLoop);
    // Returning here keeps cMan::OnStateChange from running, so the pet series is not followed by
    // the base class's handling of the walk home.
    return 0;
  }
  return cMan::OnStateChange(iOldState, iNewState);
}

void cWorker::CountWorkersOut() {
  // Two workers out at once from two different bases.
  if (!GetScene() || !m_pLeftBase) return;
  for (cObject* pObject : GetScene()->FindObjectsByType(kTypeWorker, kUnitLayer)) {
    const auto* pOther = static_cast<const cWorker*>(pObject);
    const int iState = pOther->GetState();
    // A worker already on its way home does not count as out.
    if (pOther == this || (iState != kUnitToTarget && iState != kUnitWorking)) continue;
    if (!pOther->m_pLeftBase || pOther->m_pLeftBase == m_pLeftBase) continue;
    UnlockLevelAchievement(kMomentWorkersOutTogether);
    UnlockObjectAchievement("achieve_009");
  }
}

void cWorker::Process() {
  if (GetState() == kUnitWorking) {
    ProcessWorking();
  } else if (GetState() == kWorkerDynamite) {
    ProcessDynamite();
  } else {
    cMan::Process();
  }
}

void cWorker::ProcessWorking() {
  cGameObject* pTarget = GetTarget();
  if (pTarget && pTarget->IsKindOf(kTypeBarrier) &&
      (pTarget->GetKind() == "bridge_auto00" || pTarget->GetKind() == "bridge_auto01"))
    UnlockLevelAchievement(kMomentAutoBridgeWork);
  // The cast relies on IsKindOf(kTypeItem) being asked first. An item without a linked barrier is
  // worked the ordinary way.
  cGameObject* pBarrier = pTarget && pTarget->IsKindOf(kTypeItem) ? static_cast<cItem*>(pTarget)->GetLinkedBarrier() : nullptr;
  if (!pBarrier) {
    cMan::Process();
    return;
  }
  // The dynamite is picked up; its profit stays where it is.
  if (pTarget->UpdateTimer(GetWorkSpeed() * kFixedStep) != kTimerIdle) return;
  // Reached when the item's timer answers idle. The barrier and the path are both set before
  // SetAnimation, because the bag series takes its sector from GetDirection, which reads them.
  m_pDynamiteBarrier = pBarrier;
  DropOrder();
  SetPath(g_pLevelServices ? g_pLevelServices->FindRoute(this, pBarrier, false, true) : std::vector<vec2>());
  SetAnimation("bag", cFrameAnim::kLoop);
  SetState(kWorkerDynamite);
}

void cWorker::ProcessDynamite() {
  // Once the path is cleared the walk is skipped, so later steps go straight to the barrier's
  // timer.
  if (GetPath().GetCount() > 0 && WalkStep(GetSpeed())) return;
  if (!m_pDynamiteBarrier) {
    GoToBase();
    return;
  }
  // The step is not multiplied by GetWorkSpeed, so bonuses do not shorten this part as they do the
  // pick-up.
  switch (m_pDynamiteBarrier->UpdateTimer(kFixedStep)) {
    case kTimerStarted:
      // Without a path GetDirection turns to the barrier, so the path must go before the dynamite
      // series picks its sector.
      ClearPath();
      SetAnimation("dynamite", cFrameAnim::kOnce);
      return;
    case kTimerRunning:
      return;
    default:
      m_pDynamiteBarrier = nullptr;
      GoToBase();
      return;
  }
}
