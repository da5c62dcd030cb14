/*
 * Runs a state machine that carries the aircraft between its heliport and an order's target.
 * Update decides when a state ends, and OnStateChange does the entry work of the next one: it
 * zeroes the timer, plots the flight, reports the work as started or sets the passenger down. The
 * base class keeps the point on the ground and m_fHeight is added for drawing, so flight paths are
 * reckoned on the ground. Hover clears a finished order, and the missing order is what sends the
 * machine home and lets it land.
 */
#include "game/objects/vehicles/Helicopter.h"

#include <algorithm>
#include <cmath>

#include "engine/util/MathConstants.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/animals/Animal.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/objects/units/Man.h"
#include "game/objects/vehicles/Vehicle.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/SceneLayers.h"
#include "game/scene/WorkOrder.h"

namespace {

bool IsPassengerKind(const cGameObject* pTarget) {
  return pTarget && (pTarget->IsKindOf(kTypeMan) || pTarget->IsKindOf(kTypeAnimal));
}

float HalfDiagonal(vec2 size) { return std::sqrt(size.x * size.x + size.y * size.y) * 0.5f; }
}  // namespace

cHelicopter::cHelicopter(cBaseWidget* pScene) : cGameObject(pScene) {
  SetLayer(kGlowLayer);
  SetState(kHeliOutOfService);
  m_Heading.SetSpeed(kHeadingSpeed);
}

int cHelicopter::GetType() const { return kTypeHelicopter; }

bool cHelicopter::IsKindOf(int iType) const { return iType == kTypeHelicopter || cObject::IsKindOf(iType); }

void cHelicopter::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  AddSprite("base", "helicopter_base");
  SetAnimation("base", cFrameAnim::kStopped);
  m_RotorSlow.Set("helicopter_screw0", cFrameAnim::kLoop, false);
  m_RotorFast.Set("helicopter_screw1", cFrameAnim::kLoop, false);
  m_Shadow.Set("helicopter_shadow", cFrameAnim::kStopped, false);
}

vec2 cHelicopter::GetPosition() const { return GetDrawPosition(); }

vec2 cHelicopter::GetDrawPosition() const { return cObject::GetDrawPosition() + vec2{0.0f, m_fHeight}; }

int cHelicopter::HitTest(vec2) const { return 0; }

void cHelicopter::SetOrder(cWorkOrder* pOrder) {
  m_pOrder = pOrder;
  // Cleared with the order, or the next job would count as finished on arrival.
  m_bWorkDone = false;
  m_fTimer = 0.0f;
}

void cHelicopter::FlyOffScene() {
  // This flag makes StartFlight keep the destination set here instead of heading for the order's
  // target or the heliport.
  m_bFlyingOff = true;
  m_Destination = PointOutside();
  PlayObjectSound("heli_start");
  SetState(kHeliRotorStart);
}

float cHelicopter::GetDistanceToDestination() const { return (m_Destination - GetPosition()).Length(); }

cGameObject* cHelicopter::OrderTarget() const { return m_pOrder ? m_pOrder->m_pTarget : nullptr; }

float cHelicopter::StepLength() const {
  // With the bonus a step counts 1.6 times, which speeds up rotor time, climb, flight and work
  // together. The rotor frames, the turn and the cooldown keep the plain step.
  const bool bBonus = g_pLevelServices && g_pLevelServices->IsBonusActive(kBonusFastHelicopter);
  return bBonus ? kFixedStep * kBonusStep : kFixedStep;
}

vec2 cHelicopter::PointOutside() const {
  const vec2 level = GetScene() ? GetScene()->GetCamera().GetSceneSize() : vec2{};
  const rect frame = GetFrameRect();
  const float fAngle = static_cast<float>(DrawAppRandom15()) / 32768.0f * qel::kFullTurn;
  // The circle clears the level's corners by half the frame's diagonal: a level of 800 by 600 and
  // a frame of 60 by 80 give 500 + 50 = 550.
  const float fRadius = HalfDiagonal(level) + HalfDiagonal({frame.w, frame.h});
  return {level.x * 0.5f + std::cos(fAngle) * fRadius, level.y * 0.5f + std::sin(fAngle) * fRadius};
}

void cHelicopter::Update() {
  cGameObject::Update();
  const float dt = StepLength();
  switch (GetState()) {
    case kHeliOutOfService:
      // The first flight skips rotor start and take-off, since it begins in the air outside the
      // level.
      if (m_pHeliport && m_pHeliport->IsBuilt() && !(g_pLevelServices && g_pLevelServices->IsEditorMode()))
        SetState(kHeliFlying);
      break;
    case kHeliIdle:
      if (m_pOrder) SetState(kHeliRotorStart);
      m_fCooldown = std::max(m_fCooldown - kFixedStep, 0.0f);
      break;
    case kHeliRotorStart:
      m_fTimer += dt;
      m_RotorSlow.m_Anim.Update(kFixedStep);
      if (m_fTimer >= kRotorTime) SetState(kHeliTakeOff);
      break;
    case kHeliTakeOff:
      m_RotorFast.m_Anim.Update(kFixedStep);
      m_fHeight += kClimbRate * dt;
      m_Heading.Step(kFixedStep);
      if (m_fHeight >= kLowHeight) SetState(kHeliFlying);
      break;
    case kHeliFlying:
      Fly(dt);
      break;
    case kHeliHovering:
      m_RotorFast.m_Anim.Update(kFixedStep);
      Hover(dt);
      break;
    case kHeliLanding:
      m_RotorFast.m_Anim.Update(kFixedStep);
      m_fHeight -= kClimbRate * dt;
      if (m_fHeight <= 0.0f) {
        m_fHeight = 0.0f;
        SetState(kHeliRotorStop);
      }
      m_Heading.Step(kFixedStep);
      break;
    case kHeliRotorStop:
      m_RotorSlow.m_Anim.Update(kFixedStep);
      m_fTimer += dt;
      if (m_fTimer >= kRotorTime) SetState(kHeliIdle);
      break;
    default:
      break;
  }
  SetFrame(m_Heading.GetCurrent());
}

// Here m_fTimer is the distance flown, not seconds. The sign of m_fAcceleration is the phase:
// positive speeds up and climbs, zero cruises, negative brakes and sinks. With a coefficient of 1,
// reaching 190 takes about 0.83 s and 78 units, close to kBrakeDistance, so a shorter flight
// arrives before it ever brakes.
void cHelicopter::Fly(float dt) {
  const float fTop = kTopSpeed * GetBonusCoeff(cVehicle::kSpeedCoeff);
  if (m_fAcceleration == 0.0f && m_fFlightLength - m_fTimer < kBrakeDistance)
    m_fAcceleration = -kAcceleration;
  if (m_fAcceleration > 0.0f) {
    // The top speed is kept exactly: the last step of the speed-up stops at it.
    m_fSpeed = std::min(m_fSpeed + m_fAcceleration * dt, fTop);
    if (m_fSpeed >= fTop) m_fAcceleration = 0.0f;
    m_fHeight = std::min(m_fHeight + kCruiseClimbRate * dt, kCruiseHeight);
  } else if (m_fAcceleration < 0.0f) {
    // The crawl speed keeps it moving: a flight ends by distance, so at zero speed it would hang
    // short of its destination.
    m_fSpeed = m_fSpeed > kCrawlSpeed ? m_fSpeed + m_fAcceleration * dt : kCrawlSpeed;
    m_fHeight = std::max(m_fHeight - kCruiseClimbRate * dt, kLowHeight);
  }
  m_fTimer += m_fSpeed * dt;
  // Tested before the division below, so a flight of zero length ends here and never divides by
  // zero.
  if (m_fTimer >= m_fFlightLength) {
    SetPositionV(m_Destination);
    SetState(m_pOrder ? kHeliHovering : kHeliLanding);
    return;
  }
  SetPositionV(m_Start + (m_Destination - m_Start) * (m_fTimer / m_fFlightLength));
  m_RotorFast.m_Anim.Update(kFixedStep);
  m_Heading.Step(kFixedStep);
}

// For a passenger it sinks from 40 to 0 in about 1.3 s while the target's timer runs, stays down
// until the work ends, then climbs back before the order is closed. Other targets are worked on
// without a change of height.
void cHelicopter::Hover(float dt) {
  cGameObject* pTarget = OrderTarget();
  if (!pTarget) {
    SetState(kHeliFlying);
    return;
  }
  const bool bPassenger = IsPassengerKind(pTarget);
  if (!m_bWorkDone) {
    m_bWorkDone = pTarget->UpdateTimer(dt) == kTimerIdle;
    if (bPassenger) m_fHeight = std::clamp(m_fHeight - kHoverRate * dt, 0.0f, kLowHeight);
    return;
  }
  if (m_fHeight < kLowHeight && bPassenger) {
    m_fHeight = std::clamp(m_fHeight + kHoverRate * dt, 0.0f, kLowHeight);
    return;
  }
  if (m_fHeight < kLowHeight) return;
  if (bPassenger) m_pPassenger = pTarget;
  // The order is removed from the level while m_pOrder still points to it; SetOrder then drops the
  // pointer, and the next step turns for home.
  if (g_pLevelServices && m_pOrder) g_pLevelServices->RemoveWorkOrder(*m_pOrder);
  SetOrder(nullptr);
}

void cHelicopter::EnterLevel() {
  SetPositionV(PointOutside());
  PlayObjectSound("heli_start");
}

// Runs on entry to kHeliIdle with or without a passenger, so the cooldown starts in both cases.
// IsReady stays false until m_pPassenger is cleared here.
void cHelicopter::SetDown() {
  cGameObject* pPassenger = m_pPassenger;
  m_pPassenger = nullptr;
  m_fCooldown = kCooldown;
  if (!pPassenger) return;
  if (m_pHeliport) pPassenger->SetPositionV(m_pHeliport->GetDrawPosition());
  if (pPassenger->IsKindOf(kTypeMan)) {
    auto* pUnit = static_cast<cMan*>(pPassenger);
    pUnit->GoToBase();
    pUnit->ClearTrail();
    if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypeMan);
  } else if (pPassenger->IsKindOf(kTypeAnimal)) {
    // An animal flown home wanders again from the heliport and waits for a worker.
    static_cast<cAnimal*>(pPassenger)->WaitForAWorker();
  }
}

void cHelicopter::StartFlight() {
  m_Start = cObject::GetDrawPosition();
  if (!m_bFlyingOff) {
    const cGameObject* pTarget = OrderTarget();
    if (pTarget) {
      m_Destination = pTarget->GetDrawPosition();
    } else if (m_pHeliport) {
      m_Destination = m_pHeliport->GetDrawPosition();
    }
  }
  const vec2 way = m_Destination - m_Start;
  const int iFrames = std::max(GetFrameCount(), 1);
  const int iSector =
      g_pLevelServices ? g_pLevelServices->GetDirection(way, iFrames) : DirectionSector(way, iFrames);
  m_Heading.SetTarget(iSector);
  m_fHeight = kFlightStartHeight;
  m_fSpeed = 0.0f;
  m_fAcceleration = kAcceleration;
  m_fFlightLength = way.Length();
}

int cHelicopter::OnStateChange(int iOldState, int iNewState) {
  // Rotor seconds and flight distance share this timer, so a new state must start it from zero.
  m_fTimer = 0.0f;
  // Has to come before the switch, because StartFlight takes its start from the position set by
  // EnterLevel.
  if (iOldState == kHeliOutOfService) EnterLevel();
  switch (iNewState) {
    case kHeliIdle:
      SetDown();
      break;
    case kHeliRotorStart:
      PlayObjectSound("heli_start");
      break;
    case kHeliFlying:
      StartFlight();
      break;
    case kHeliHovering:
      if (cGameObject* pTarget = OrderTarget())
        pTarget->OnMessage(kMsgWorkStarted, reinterpret_cast<tMessageParam>(m_pOrder));
      break;
    case kHeliRotorStop:
      PlayObjectSound("heli_stop");
      break;
    default:
      break;
  }
  return 0;
}

void cHelicopter::Draw() {
  const int iState = GetState();
  if (iState == kHeliOutOfService) return;
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  if (m_Shadow.HasTexture()) DrawSpriteFrame(m_Shadow, pBatch, cObject::GetDrawPosition(), GetColor());
  cObject::Draw();
  // Update does not step the slow rotor in kHeliIdle, so on the heliport it is drawn standing
  // still.
  const bool bSlow = iState == kHeliIdle || iState == kHeliRotorStart || iState == kHeliRotorStop;
  const cAnimSprite& rotor = bSlow ? m_RotorSlow : m_RotorFast;
  if (rotor.HasTexture()) DrawSpriteFrame(rotor, pBatch, GetPosition(), GetColor());
}

void cHelicopter::DrawPass2() { cObject::Draw(); }
