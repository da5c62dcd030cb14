/*
 * The officer runs on the state machine of cMan and replaces one leg of it: on the way to a
 * marauder, Process hands the step to Chase. Chase ends the walk by reach or by the target's
 * state, and otherwise walks on or asks for a new route. The other states, and the walk to a
 * building, go through cMan::Process.
 */
#include "game/objects/units/Cop.h"

#include "game/objects/ObjectFeedback.h"
#include "game/scene/LevelServices.h"

namespace {
bool IsOnTheMove(int iState) { return iState == kRaiderOnRoad || iState == kUnitCreeping; }

tWorkEntry Fight(int iType) {
  tWorkEntry entry{iType, "", "cop_hit", cFrameAnim::kLoop, "cop_fight", 0.0f, 0.0f};
  // Needed because the kind above is empty, which by itself would match only targets whose own
  // kind is empty.
  entry.m_bAnyKind = true;
  return entry;
}
}  // namespace

cCop::cCop(cBaseWidget* pScene) : cServiceUnit(pScene, kTypeCop, kTypePoliceStation, "cop") {}

void cCop::SetKind(const std::string& sKind) {
  cServiceUnit::SetKind(sKind);
  AddSpriteSeries("run", "cop_run", kDirectionCount);
  AddWorkAnimation(Fight(kTypeMarauder));
  AddWorkAnimation(Fight(kTypeBuild));
}

bool cCop::IsTargetInReach() const {
  const cGameObject* pTarget = GetTarget();
  return pTarget && (pTarget->GetPosition() - GetPosition()).Length() < pTarget->GetRadius();
}

bool cCop::IsTargetGone() const {
  const cGameObject* pTarget = GetTarget();
  return pTarget && !IsOnTheMove(pTarget->GetState());
}

int cCop::OnStateChange(int iOldState, int iNewState) {
  OnServiceStateChange(iNewState);
  if (iNewState == kUnitToTarget) PlayObjectSound("cop_out0");
  return cMan::OnStateChange(iOldState, iNewState);
}

void cCop::Process() {
  const cGameObject* pTarget = GetTarget();
  const int iState = GetState();
  if (iState == kUnitToTarget && pTarget && pTarget->IsKindOf(kTypeMarauder)) {
    Chase();
    return;
  }
  // cMan turns the animation only inside WalkStep, so a fighting officer, who takes no steps, has
  // to be turned here.
  if (iState == kUnitWorking) UpdateAnimationDirection();
  cMan::Process();
}

void cCop::Chase() {
  if (IsTargetInReach()) {
    SetState(kUnitWorking);
    return;
  }
  if (IsTargetGone()) {
    // The marauder went home or was caught: the officer lets go of the order, so that it does not
    // hold the marauder for good, and idles where it stands.
    AbandonOrder();
    SetState(kUnitIdle);
    return;
  }
  if (WalkStep(GetSpeed())) return;
  // The path leads to where the marauder was when it was asked for. SetPath also sets the walked
  // distance back to zero, and the next step starts on the new route.
  if (g_pLevelServices) SetPath(g_pLevelServices->FindRoute(this, GetTarget(), false, false));
}
