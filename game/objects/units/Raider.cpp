/*
 * Moves a raider through its states. Raid sends it from its den along a route, Process hands a
 * step to Creep or Dodge or leaves it to cMan, and a finished creep ends inside the building or on
 * the way home. The serving unit's work drives the rest: the start of the timer begins the
 * dodging, and the message that the work is finished sends the raider to its den. OnStateChange
 * starts the animations and tells the level when a raider leaves the road.
 */
#include "game/objects/units/Raider.h"

#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/units/Base.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr float kRaidPrice = 100.0f;

constexpr tRaiderClass kMarauderClass{kTypeMarauder,  "marauder",      "maroder", kTypeCop,
                                      kResourceMoney, "marauder_fear", true};
constexpr tRaiderClass kSnakeClass{kTypeSnake,    "snake", "snake", kTypeRescueDog,
                                   kResourceBone, "snake", false};
}  // namespace

cRaider::cRaider(cBaseWidget* pScene, const tRaiderClass& raiderClass) : cMan(pScene), m_Class(raiderClass) {
  SetBaseType(kTypeDen);
  SetWorkTime(kWorkTime);
}

cMarauder::cMarauder(cBaseWidget* pScene) : cRaider(pScene, kMarauderClass) {}

cSnake::cSnake(cBaseWidget* pScene) : cRaider(pScene, kSnakeClass) {}

void cRaider::SetKind(const std::string&) {
  cMan::SetKind(m_Class.m_pKind);
  SetWorkTime(kWorkTime);
  const std::string sStem = m_Class.m_pSprites;
  AddSpriteSeries("run", sStem + "_run", kDirectionCount);
  AddSpriteSeries("walk", sStem + "_walk", kDirectionCount);
  AddStateAnimation(kRaiderOnRoad, sStem + "_idle0", 0.5f);
  AddStateAnimation(kRaiderOnRoad, sStem + "_idle1", 0.25f);
  AddStateAnimation(kRaiderOnRoad, sStem + "_idle2", 0.25f);
  cGameObject::SetAnimation(sStem + "_idle0", cFrameAnim::kStopped);
}

bool cRaider::Raid(cBuild* pBuilding) {
  if (GetState() != kUnitInBase || !pBuilding || !pBuilding->CanBeOccupied() || !g_pLevelServices)
    return false;
  m_pTarget = pBuilding;
  const std::vector<vec2> vRoute = g_pLevelServices->FindRoute(this, pBuilding, false, false);
  if (vRoute.empty()) return false;
  // The path has to be in place before the state changes, since the walk series started for
  // creeping takes its sector from the path's direction.
  SetPath(vRoute);
  SetState(kRaiderCreeping);
  PlayObjectSound(qel::Format("marauder_out%i", DrawAppRandom15() & 1));
  return true;
}

float cRaider::GetSpeed() const { return GetState() == kRaiderCreeping ? kCreepSpeed : kRunSpeed; }

int cRaider::HitTest(vec2 point) const {
  const int iState = GetState();
  if (iState != kRaiderOnRoad && iState != kRaiderCreeping) return 0;
  const vec2 away = point - GetPosition();
  // The comparisons are strict: a point 23 pixels off on both axes hits, one exactly 24 off on
  // either axis misses.
  return away.x > -kHalfSide && away.x < kHalfSide && away.y > -kHalfSide && away.y < kHalfSide ? 1 : 0;
}

void cRaider::Draw() {
  if (GetState() != kRaiderInside) cMan::Draw();
}

int cRaider::UpdateTimer(float fSeconds) {
  const int iResult = cGameObject::UpdateTimer(fSeconds);
  if (iResult == kTimerStarted) SetState(kRaiderDodging);
  return iResult;
}

vec2 cRaider::GetDirection() const {
  // cMan would take the heading from the path or the target, but a dodging raider is moved by
  // m_Mover.
  return GetState() == kRaiderDodging ? m_Mover.GetHeading() : cMan::GetDirection();
}

int cRaider::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage == kMsgWorkFinished) {
    GoToBase();
    PlayObjectSound(m_Class.m_pFearSound);
  }
  return cMan::OnMessage(iMessage, param);
}

cResources cRaider::GetPrice() const {
  cResources price;
  price.Set(m_Class.m_iPriceKind, static_cast<int>(kRaidPrice));
  return price;
}

int cRaider::OnStateChange(int iOldState, int iNewState) {
  const int iAnswer = cMan::OnStateChange(iOldState, iNewState);
  cBaseWidget* pScene = GetScene();
  if (iOldState == kRaiderOnRoad) {
    // Whatever state follows, leaving the road ends its part as an obstacle, so a raider that
    // starts dodging is no longer a road object.
    SetRoadObject(false);
    if (g_pLevelServices) g_pLevelServices->RemoveRoadObject(this);
    if (pScene) {
      pScene->PostGameEvent(kEventObjectFreed, reinterpret_cast<tMessageParam>(this));
      pScene->PostGameEvent(kEventRecount, m_Class.m_iType);
    }
  } else if (iOldState == kRaiderInside) {
    if (pScene) pScene->PostGameEvent(kEventRecount, m_Class.m_iType);
    if (m_Class.m_bOccupies) {
      UnlockLevelAchievement(kMomentMarauderDriven);
      UnlockObjectAchievement("achieve_024");
    }
  }
  switch (iNewState) {
    case kRaiderOnRoad:
      PlayStateAnimation(kRaiderOnRoad);
      break;
    case kRaiderCreeping:
      SetAnimation("walk", cFrameAnim::kLoop);
      break;
    case kRaiderInside:
      SetWorkingUnits(0);
      SetQueuedOrders(0);
      break;
    case kRaiderDodging:
      SetAnimation("run", cFrameAnim::kLoop);
      m_DodgeCentre = g_pLevelServices ? g_pLevelServices->GetNearestNodePoint(GetPosition()) : GetPosition();
      // Zero makes the first call of Dodge choose a target before the mover is stepped toward an
      // old one.
      m_fDodgeTimer = 0.0f;
      break;
    default:
      break;
  }
  return iAnswer;
}

void cRaider::Process() {
  switch (GetState()) {
    case kUnitIdle:
    case kRaiderInside:
      return;
    case kUnitNoBase:
      // Without a way home it stays on the road.
      SetState(kRaiderOnRoad);
      break;
    case kRaiderCreeping:
      // Creeping does its own walking and skips cMan::Process; dodging goes on to it.
      Creep();
      return;
    case kRaiderDodging:
      Dodge();
      break;
    default:
      break;
  }
  cMan::Process();
}

void cRaider::Creep() {
  if (WalkStep(GetSpeed())) return;
  // The building is asked again on arrival, because its answer may have changed during the walk.
  // The member is cleared first, so the target is forgotten whichever way the creep ends. A class
  // that does not occupy goes inside without becoming the occupant.
  cBuild* pTarget = m_pTarget;
  m_pTarget = nullptr;
  if (pTarget && pTarget->CanBeOccupied()) {
    if (m_Class.m_bOccupies) pTarget->SetOccupant(this);
    SetState(kRaiderInside);
  } else {
    GoToBase();
  }
}

void cRaider::Dodge() {
  m_fDodgeTimer -= kFixedStep;
  if (m_fDodgeTimer <= 0.0f) {
    m_fDodgeTimer = kDodgeSeconds;
    const float r1 = DrawAppFraction();
    const float r2 = DrawAppFraction();
    // Starting from the present position lets an unfinished dodge change course without a jump.
    // Such dodges happen: 0.5 seconds at 100 pixels a second cover 50 pixels, less than the
    // square's diagonal of about 68. A fraction of 0.25 puts the target at 48 * 0.25 - 24 = -12
    // from the centre, 0.75 at 12.
    m_Mover.SetStart(GetPosition());
    m_Mover.SetTarget(m_DodgeCentre +
                      vec2{2.0f * kHalfSide * r1 - kHalfSide, 2.0f * kHalfSide * r2 - kHalfSide});
    UpdateAnimationDirection();
    return;
  }
  m_Mover.Step(kFixedStep);
  SetPositionV(m_Mover.GetPoint());
}
