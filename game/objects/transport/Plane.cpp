/*
 * Moves a plane through its flight as a state machine. UpdateBlend calls StepFlight with the frame
 * time; StepFlight moves the ground point, sets height and nose angle, and picks the next state,
 * while OnStateChange does the one-time work of entering it, such as sounds, accelerations and
 * events. FlyOver and FlyWithLanding start a flight from the left edge, and TakeOff resumes it
 * from the runway. The drawn position is derived from the ground point and the height, so flight
 * code changes those two and not the position.
 */
#include "game/objects/transport/Plane.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/Mixer.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Log.h"
#include "engine/util/MathConstants.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/transport/Beacon.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/particles/Effect.h"

namespace {
constexpr const char* kSender = "cPlane::FlyWithLanding";
constexpr const char* kLife = "life";
constexpr float kDegree = qel::kPi / 180.0f;
constexpr float kLandingNose = 10.0f * kDegree;      // nose up before touchdown
constexpr float kLandingNoseRate = 12.0f * kDegree;  // per second, up on the descent and down on the roll
constexpr float kTakeOffNose = 12.0f * kDegree;
constexpr float kTakeOffNoseRate = 15.0f * kDegree;
constexpr float kClimbNoseRate = 10.0f * kDegree;
constexpr float kDescentFlare = 0.5f;   // fraction of the descent after which the nose rises
constexpr float kClimbLevelOff = 0.4f;  // fraction of the climb after which the nose falls
constexpr int kPlaneSpeedCoeff = 6;     // shop coefficient kind of the plane's speed

// Moves the value towards the target by at most one step and stops exactly on it, so the nose
// angle cannot overshoot and tremble.
float Approach(float fValue, float fTarget, float fStep) {
  return fValue < fTarget ? std::min(fValue + fStep, fTarget) : std::max(fValue - fStep, fTarget);
}
}  // namespace

cPlane::cPlane(cBaseWidget* pScene)
    : cGameObject(pScene), m_pEngine(std::make_unique<qel::cSound>("plane_fly")) {
  m_pEngine->SetLoop();
}

// Defined here because the header only declares cSound and cEffect, and their unique_ptr members
// need the full types for deletion.
cPlane::~cPlane() = default;

void cPlane::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  AddSprite(kLife, "plane");
  SetAnimationKey(kLife);
  SetState(kPlaneAway);
  m_Shadow.Set("plane_shadow", cFrameAnim::kStopped, false);
}

// Steps back along the transport line rather than straight left, so the plane later passes through
// the given point. The loop needs a line that runs towards greater x and the sprite's width, so
// the sprite must be set before.
void cPlane::SetStartPoint(vec2 point) {
  m_GroundPoint = point;
  const float fWidth = GetFrameRect().w;
  while (m_GroundPoint.x + fWidth > 0.0f) m_GroundPoint -= kTransportLine * kStartStep;
}

void cPlane::FlyOver(cGameObject* pTarget) {
  m_pDropTarget = pTarget;
  if (pTarget) SetStartPoint(pTarget->GetPosition());
  SetState(kPlaneCruising);
}

void cPlane::FlyWithLanding() {
  const cBaseWidget* pScene = GetScene();
  auto first = [pScene](const char* pName) -> cObject* {
    if (!pScene) return nullptr;
    const tObjectList vFound = pScene->FindObjectsByName(pName, -1);
    return vFound.empty() ? nullptr : vFound.front();
  };
  m_pLandingPoint = first("landing");
  // The take-off point is optional: without it the default runway length is used. Without a
  // landing point the state stays as it was.
  m_pTakeOffPoint = first("takeoffing");
  if (!m_pLandingPoint) {
    qel::LogWarning(kSender, "landing point is not defined");
    return;
  }
  SetStartPoint(m_pLandingPoint->GetPosition());
  SetState(kPlaneCruising);
}

int cPlane::OnMessage(int iMessage, tMessageParam param) {
  // The order is copied, so the sender's object need not outlive the message.
  if (iMessage == kMsgOrderGiven && param) m_Order = *reinterpret_cast<const cWorkOrder*>(param);
  return cGameObject::OnMessage(iMessage, param);
}

void cPlane::TakeOff() { SetState(kPlaneWaiting); }

// Only half the distance is used for braking, which leaves the other half for the take-off roll:
// points 600 px apart give 300 px.
float cPlane::RunwayLength() const {
  if (m_pLandingPoint && m_pTakeOffPoint)
    return (m_pTakeOffPoint->GetPosition() - m_pLandingPoint->GetPosition()).Length() * 0.5f;
  return kDefaultRunway;
}

int cPlane::OnStateChange(int iOldState, int iNewState) {
  switch (iNewState) {
    case kPlaneAway:
      // Only a real departure fades the engine and posts the recount; the away state set in
      // SetKind does not come from cruising.
      if (iOldState == kPlaneCruising) {
        qel::SlideChannel(qel::GetSoundMixer(), m_pEngine->GetChannel(), 0.0f, kEngineFadeOut);
        if (cBaseWidget* pScene = GetScene()) pScene->PostGameEvent(kEventRecount, kTaskPlaneAway);
      }
      m_pDropTarget = nullptr;
      // The level has to drop the order before the plane's copy is cleared, since the copy
      // identifies it.
      if (m_Order.m_pTarget && g_pLevelServices) g_pLevelServices->RemoveWorkOrder(m_Order);
      m_Order = {};
      break;
    case kPlaneCruising:
      // Entering from the climb also passes here, which brings the shop's speed coefficient back
      // after the climb's plain limit.
      m_fSpeed = kCruiseSpeed * GetBonusCoeff(kPlaneSpeedCoeff);
      // After a climb the engine is already running from the run-up, so it is started only for a
      // flight from the away state.
      if (iOldState == kPlaneAway) {
        m_pEngine->Fade(kEngineFadeIn, true);
        m_pEngine->Play(false);
      }
      break;
    case kPlaneDescent:
    case kPlaneClimb:
      // Descent and climb measure their progress from this x.
      m_SegmentStart = GetPosition();
      break;
    case kPlaneRollOut: {
      const float fRunway = RunwayLength();
      // Braking from speed v to rest over s needs v * v / (2 * s): 80 px/s over 300 px gives 10.67
      // px/s per second and a stop after 7.5 s.
      m_fAcceleration = m_fSpeed * m_fSpeed / (2.0f * fRunway);
      PlayObjectSound("plane_landed");
      PlayObjectSound("plane_stop");
      if (qel::cMixer* pMixer = qel::GetSoundMixer()) pMixer->Pause(m_pEngine->GetChannel());
      m_pSmoke = std::make_unique<cEffect>();
      m_pSmoke->Create(GetScene() ? GetScene()->GetSpriteBatch() : nullptr, "plane_smoke", "");
      m_pSmoke->SetPosition(GetPosition());
      break;
    }
    case kPlaneStanding:
      if (cBaseWidget* pScene = GetScene())
        pScene->PostGameEvent(kEventPlane, reinterpret_cast<tMessageParam>(this));
      if (g_pLevelServices) g_pLevelServices->AddPlaneLanding();
      break;
    case kPlaneWaiting:
      m_WaitTimer.Reset(0.0f);
      m_WaitTimer.SetTarget(kTakeOffWait);
      PlayObjectSound("plane_start");
      m_pEngine->Fade(kEngineRunUp, true);
      m_pEngine->Play(true);
      break;
    case kPlaneTakeOff: {
      const float fRunway =
          m_pTakeOffPoint ? (m_pTakeOffPoint->GetPosition() - m_GroundPoint).Length() : kDefaultRunway;
      m_fAcceleration = kTakeOffSpeed * kTakeOffSpeed / (2.0f * std::max(fRunway, 1.0f));
      break;
    }
    default:
      break;
  }
  return cGameObject::OnStateChange(iOldState, iNewState);
}

void cPlane::UpdateBlend(float fSeconds) {
  cObject::UpdateBlend(fSeconds);
  if (m_pSmoke) {
    m_pSmoke->Update(fSeconds);
    if (m_pSmoke->IsEmpty()) m_pSmoke.reset();
  }
  StepFlight(fSeconds);
  // In the editor the position is left alone; otherwise it would be overwritten on each frame.
  const bool bEditor = GetScene() && GetScene()->IsEditorMode();
  if (!bEditor) SetPosition(m_GroundPoint.x, m_GroundPoint.y + m_fHeight);
}

void cPlane::StepCruise() {
  // This test comes before the landing test, so a plane past the edge cannot begin a descent.
  if (m_GroundPoint.x > kAwayX) {
    SetState(kPlaneAway);
    return;
  }
  if (m_pDropTarget) {
    if (m_GroundPoint.x >= m_pDropTarget->GetPosition().x) {
      cGameObject* pTarget = m_pDropTarget;
      // The target is cleared before the message goes out, so one flight drops one package.
      m_pDropTarget = nullptr;
      pTarget->OnMessage(kMsgPlaneArrived, reinterpret_cast<tMessageParam>(this));
      UnlockLevelAchievement(kMomentPlaneDrop);
    }
    return;
  }
  // The reach counts on both sides of the landing point. A full climb covers 600 px, more than
  // this reach, so a plane that has just taken off does not descend again.
  if (!m_pLandingPoint || std::fabs(m_GroundPoint.x - m_pLandingPoint->GetPosition().x) >= kLandingReach)
    return;
  if (CurrentLevelRules().Has(kRuleLandingNeedsBeacon)) {
    const auto* pBeacon = static_cast<const cBeacon*>(FirstObjectOfType(GetScene(), kTypeBeacon));
    const bool bDark = g_pLevelServices && g_pLevelServices->IsDark();
    // Under this rule a landing needs darkness and a lit beacon, and only the first beacon found
    // is asked. If either is lacking, the landing is given up for this flight.
    if (!bDark || !pBeacon || pBeacon->GetState() != cBeacon::kBeaconLit) {
      m_pLandingPoint = nullptr;  // no light on the runway: fly on
      return;
    }
  }
  SetState(kPlaneDescent);
}

void cPlane::StepFlight(float fSeconds) {
  switch (GetState()) {
    case kPlaneCruising:
      Move(fSeconds);
      StepCruise();
      break;
    case kPlaneDescent: {
      m_fSpeed = std::max(m_fSpeed - kSpeedRate * fSeconds, kMinDescentSpeed);
      Move(fSeconds);
      const float fLandingX = m_pLandingPoint ? m_pLandingPoint->GetPosition().x : m_GroundPoint.x;
      const float fSpan = fLandingX - m_SegmentStart.x;
      // u is the share of the descent flown, from 0 to 1; a span of zero counts as finished.
      const float u = fSpan != 0.0f ? (m_GroundPoint.x - m_SegmentStart.x) / fSpan : 1.0f;
      // The sine bends the straight slope: a quarter of the way in, the height is 187.5 + 30 =
      // 217.5 px, and at three quarters it is 62.5 - 30 = 32.5 px.
      m_fHeight = std::clamp(kCruiseHeight - kCruiseHeight * u + kBounce * std::sin(qel::kFullTurn * u), 0.0f,
                             kCruiseHeight);
      if (u > kDescentFlare) SetAngle(Approach(GetAngle(), kLandingNose, kLandingNoseRate * fSeconds));
      if (m_GroundPoint.x >= fLandingX) SetState(kPlaneRollOut);
      break;
    }
    case kPlaneRollOut:
      m_fSpeed -= m_fAcceleration * fSeconds;
      // The speed is zeroed before the move, so the plane never rolls backwards.
      if (m_fSpeed < 0.0f) {
        m_fSpeed = 0.0f;
        SetState(kPlaneStanding);
        break;
      }
      Move(fSeconds);
      SetAngle(Approach(GetAngle(), 0.0f, kLandingNoseRate * fSeconds));
      break;
    case kPlaneWaiting:
      if (m_WaitTimer.Step(fSeconds) == tween::kReached) SetState(kPlaneTakeOff);
      break;
    case kPlaneTakeOff:
      m_fSpeed += m_fAcceleration * fSeconds;
      Move(fSeconds);
      if (m_fSpeed > kTakeOffSpeed) {
        m_fSpeed = kTakeOffSpeed;
        SetState(kPlaneClimb);
      } else if (m_fSpeed > kNoseUpSpeed) {
        SetAngle(Approach(GetAngle(), kTakeOffNose, kTakeOffNoseRate * fSeconds));
      }
      break;
    case kPlaneClimb: {
      m_fSpeed = std::min(m_fSpeed + kSpeedRate * fSeconds, kCruiseSpeed);
      Move(fSeconds);
      const float u = (m_GroundPoint.x - m_SegmentStart.x) / kClimbLength;
      // The descent's curve mirrored: slow to rise at first, 32.5 px after a quarter of the
      // length, then steeper.
      m_fHeight = std::clamp(kCruiseHeight * u - kBounce * std::sin(qel::kFullTurn * u), 0.0f, kCruiseHeight);
      if (u > kClimbLevelOff) SetAngle(Approach(GetAngle(), 0.0f, kClimbNoseRate * fSeconds));
      // The x limit ends a climb that begins far to the right; the next cruise step then finds the
      // plane past kAwayX.
      if (m_fHeight >= kCruiseHeight || GetPosition().x > kClimbOutX) {
        m_fHeight = kCruiseHeight;
        SetState(kPlaneCruising);
      }
      break;
    }
    default:
      break;
  }
}

void cPlane::Draw() {
  if (GetState() == kPlaneAway) return;
  cBaseWidget* pScene = GetScene();
  qel::cSpriteBatch* pBatch = pScene ? pScene->GetSpriteBatch() : nullptr;
  if (pBatch && m_Shadow.HasTexture()) DrawSpriteFrame(m_Shadow, pBatch, m_GroundPoint, 0xFFFFFFFF);
  if (m_pSmoke) m_pSmoke->Draw(qel::Matrix4());
  if (GetState() == kPlaneCruising) {
    cObject::Draw();
  } else {
    cObject::DrawBatched();
  }
}
