/*
 * Gives vehicles one shared job cycle: work on the target, take on the load or person, drive to
 * base, unload. Process moves the smoke and calls WorkOnTarget, which feeds the target's timer and
 * turns its answers into the two work callbacks that derived classes override. Finished work leads
 * through GoToBase to kUnitInBase, where OnStateChange lets the passenger out. Smoke can be
 * switched or paused; the flag records the switch alone, so a pause can be undone.
 */
#include "game/objects/vehicles/Vehicle.h"

#include "engine/render/SpriteBatch.h"
#include "game/objects/ObjectFeedback.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/particles/ParticleEmitter.h"

namespace {
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;

bool IsDriving(int iState) { return iState == kUnitToTarget || iState == kUnitToBase; }

void SetInterval(cParticleEmitterInfo* pEmitter, float fRate, bool bOn) {
  // A rate of 8 per second becomes 0.125 s between particles; a zero rate gives 0 and avoids
  // dividing by zero.
  if (pEmitter) pEmitter->m_fInterval = bOn && fRate != 0.0f ? 1.0f / fRate : 0.0f;
}
}  // namespace

cVehicle::cVehicle(cBaseWidget* pScene, int iType, int iBaseType, int iDirections)
    : cMan(pScene), m_iType(iType) {
  SetBaseType(iBaseType);
  SetDirectionCount(iDirections);
}

int cVehicle::GetType() const { return m_iType; }

bool cVehicle::IsKindOf(int iType) const { return iType == m_iType || cMan::IsKindOf(iType); }

void cVehicle::SetSmokeColor(std::uint32_t uRgb) {
  cParticleEmitterInfo* pEmitter = m_Smoke.GetMainEmitter();
  if (!pEmitter) return;
  const std::uint32_t uClear = uRgb & kRgbMask;
  // One colour fades in and out: 0x80FF0000 gives 0x00FF0000, then 0xFFFF0000, then 0x00FF0000.
  pEmitter->SetColors(uClear, uClear | kOpaque, uClear);
}

void cVehicle::EnableSmoke(bool bOn) {
  SetInterval(m_Smoke.GetMainEmitter(), m_Smoke.GetMainRate(), bOn);
  SetInterval(m_Smoke.GetExtraEmitter(), m_Smoke.GetExtraRate(), bOn);
  m_bSmokeEnabled = bOn;
}

bool cVehicle::IsSmokeEnabled() const { return m_bSmokeEnabled; }

void cVehicle::CreateSmoke(const char* pPreset, const char* pOptions) {
  m_Smoke.Create(GetScene() ? GetScene()->GetSpriteBatch() : nullptr, pPreset, pOptions);
  m_Smoke.SetPosition(GetDrawPosition());
  PauseSmoke();
}

void cVehicle::StepSmoke(vec2 point) {
  m_Smoke.SetPosition(point);
  m_Smoke.Update(kFixedStep);
}

// Zeroes the intervals but leaves m_bSmokeEnabled alone, so a derived class can tell later whether
// to resume.
void cVehicle::PauseSmoke() {
  SetInterval(m_Smoke.GetMainEmitter(), 0.0f, false);
  SetInterval(m_Smoke.GetExtraEmitter(), 0.0f, false);
}

void cVehicle::DrawSmoke() {
  if (GetScene()) m_Smoke.Draw(GetScene()->GetCamera().GetMatrix());
}

void cVehicle::Draw() {
  const int iState = GetState();
  // In its base the vehicle is drawn only when a base match is set and accepts that base.
  if (iState == kUnitInBase && !(GetBaseMatch() && GetBaseMatch()(GetBase()))) return;
  if (iState == kUnitArrived || iState == kUnitCarried) return;  // aboard another vehicle: hidden
  DrawTrail();
  DrawPass2();
  DrawSmoke();
}

void cVehicle::DrawPass2() { cObject::DrawBatched(); }

vec2 cVehicle::GetPosition() const {
  const rect frame = GetFrameRect();
  // The middle of the frame's width at the frame's own y: a frame at 100, 50 that is 40 wide gives
  // 120, 50.
  return {frame.x + frame.w * 0.5f, frame.y};
}

bool cVehicle::IsFree() const { return GetState() != kUnitToBase && cMan::IsFree(); }

void cVehicle::Process() {
  StepSmoke(GetDrawPosition());
  WorkOnTarget();
}

void cVehicle::WorkOnTarget() {
  cGameObject* pTarget = GetState() == kUnitWorking && GetOrder() ? GetTarget() : nullptr;
  // Without an order a working vehicle goes idle and later home, as every unit does.
  if (!pTarget) {
    cMan::Process();
    return;
  }
  // The work rate scales the step, so at a rate of 2.0 the target's timer gets two fixed steps at
  // once.
  switch (pTarget->UpdateTimer(GetWorkSpeed() * kFixedStep)) {
    case kTimerIdle:
      // Dropped before the callback, which may change the state: the rescue dog's OnStateChange
      // reads the order and must not find the finished one.
      DropOrder();
      OnWorkFinished(*pTarget);
      break;
    case kTimerStarted:
      OnWorkStarted(*pTarget);
      break;
    default:
      break;
  }
}

void cVehicle::OnWorkStarted(cGameObject&) { PauseSmoke(); }

void cVehicle::OnWorkFinished(cGameObject& target) {
  if (target.IsKindOf(kTypeMan)) {
    m_pPassenger = static_cast<cMan*>(&target);
  } else {
    SetCarried(target.GetProfit(), target.GetType());
  }
  GoToBase();
}

// A change from one drive straight to the other counts as a new start, so the stop sound is left
// out.
void cVehicle::PlayDriveSound(int iOldState, int iNewState) {
  if (IsDriving(iNewState)) {
    PlayObjectSound("boat_start");
  } else if (IsDriving(iOldState)) {
    PlayObjectSound("boat_stop");
  }
}

bool cVehicle::GoToBase() {
  if (!cMan::GoToBase()) return false;
  const cGameObject* pBase = GetBase();
  // In these cases the route stays as cMan planned it and the call still succeeds. The count test
  // also keeps back() below from running on an empty path.
  if (!pBase || GetName().empty() || GetPath().GetCount() < 1) return true;
  for (const cObject* pChild : pBase->GetChildren()) {
    if (pChild->GetName() != GetName()) continue;
    // The route ends at the berth the level named after this vehicle, not at the nearest one.
    std::vector<vec2> vPoints = GetPath().GetPoints();
    vPoints.back() = pChild->GetDrawPosition();
    SetPath(vPoints);
    break;
  }
  return true;
}

int cVehicle::OnStateChange(int iOldState, int iNewState) {
  if (iNewState == kUnitInBase) UnloadPassenger();
  return cMan::OnStateChange(iOldState, iNewState);
}

void cVehicle::UnloadPassenger() {
  cMan* pPassenger = m_pPassenger;
  m_pPassenger = nullptr;
  if (!pPassenger) return;
  // The person sets off from the base; without a base they are let out at their current position.
  if (const cGameObject* pBase = GetBase()) pPassenger->SetPositionV(pBase->GetDrawPosition());
  pPassenger->GoToBase();
  pPassenger->ClearTrail();
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypeMan);
}
