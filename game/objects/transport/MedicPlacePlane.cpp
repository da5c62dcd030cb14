/*
 * Counts down the time the sick persons have left and lets a dropped package start the count
 * again. Update is the hub: it collects the persons, steps the gauge's blend and the package, and
 * then either leaves early or advances the clock, the alarm and the gauge value. The plane's
 * arrival message starts the package, and its landing restarts the timer. Once m_bSettled is set
 * it stays set, and the clock no longer advances.
 */
#include "game/objects/transport/MedicPlacePlane.h"

#include <algorithm>

#include "engine/gui/Locale.h"
#include "engine/platform/api/FixedStep.h"
#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/objects/units/Man.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr const char* kLife = "life";
constexpr vec2 kLargeGauge{683.0f, 718.0f};  // the gauge's place at the top of the screen
constexpr vec2 kSmallGauge{512.0f, 350.0f};  // until SetKind puts it beside the place
constexpr vec2 kGaugeOffset{50.0f, 5.0f};    // of the small gauge from the place
constexpr int kSecondsPerMinute = 60;
}  // namespace

std::string TimeLeftText(float fSeconds) {
  // Fractions are cut off and negative times count as zero: 75.9 s shows as 01:15.
  const int iSeconds = std::max(static_cast<int>(fSeconds), 0);
  return qel::GetLocaleString("TimeLeft") +
         qel::Format(" %02i:%02i", iSeconds / kSecondsPerMinute, iSeconds % kSecondsPerMinute);
}

cMedicPlacePlane::cMedicPlacePlane(cBaseWidget* pScene) : cGameObject(pScene) {
  m_Gauge.Load("thermo0_big", kLargeGauge.x, kLargeGauge.y, "thermo0_small", kSmallGauge.x, kSmallGauge.y);
}

void cMedicPlacePlane::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  AddSprite(kLife, "base3");
  SetAnimation(kLife, cFrameAnim::kLoop);
  m_Price.Set(kResourceGas, kPrice);
  m_Package.SetUp(this);
  // The base SetKind runs before the group is read here as seconds, so group 90 gives a cure time
  // of 90 s.
  RestartCureTimer(static_cast<float>(GetGroup()));
  m_Gauge.m_fValue = kGaugeRest;
  const vec2 small = GetPosition() + kGaugeOffset;
  // The gauge is loaded a second time because the small look's place depends on the object's
  // position.
  m_Gauge.Load("thermo0_big", kLargeGauge.x, kLargeGauge.y, "thermo0_small", small.x, small.y);
}

void cMedicPlacePlane::RestartCureTimer(float fSeconds) {
  m_fCureTime = fSeconds;
  m_CureTimer.Reset(fSeconds);
  m_CureTimer.SetTarget(0.0f);  // a run under the tween's snap time has expired at once
}

int cMedicPlacePlane::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage == kMsgPlaneArrived && param) m_Package.Start(*reinterpret_cast<const cPlane*>(param));
  return cGameObject::OnMessage(iMessage, param);
}

void cMedicPlacePlane::FindSickPersons() {
  // The list is filled once: after a hit or a settled result the scene is not searched again, so
  // persons who appear later do not join.
  if (!m_vSick.empty() || m_bSettled || !GetScene()) return;
  for (cObject* pObject : GetScene()->FindObjectsByKind(kTypeMan, -1)) {
    if (pObject->GetName() == kSickName) m_vSick.push_back(static_cast<cMan*>(pObject));
  }
  if (m_vSick.empty()) m_bSettled = true;
}

// True while a paid order still waits for a plane. It becomes false as soon as some plane has this
// place as its drop target. The caller must have checked the scene.
bool cMedicPlacePlane::IsOrderPending() const {
  if (GetQueuedOrders() <= 0) return false;
  for (cObject* pObject : GetScene()->FindObjectsByType(kTypePlane, -1)) {
    if (static_cast<const cPlane*>(pObject)->GetDropTarget() == this) return false;  // a plane took it
  }
  return true;
}

void cMedicPlacePlane::Update() {
  cGameObject::Update();
  FindSickPersons();
  m_Gauge.m_fBlend = std::clamp(m_Gauge.m_fBlend + m_Gauge.m_fBlendSpeed * kFixedStep, 0.0f, 1.0f);
  // The speed is cleared after the step, not before it. A speed that UpdateAlarm sets while the
  // blend rests at 0 or 1 thus moves it off the end first.
  if (m_Gauge.m_fBlend <= 0.0f || m_Gauge.m_fBlend >= 1.0f) m_Gauge.m_fBlendSpeed = 0.0f;
  if (m_Package.Fall()) {
    m_CureTimer.Restart();
    m_Gauge.m_fValue = kGaugeRest;
    ClearServiceCounts();
    PlayObjectSound("temperature_stop");
    PlayObjectSound("thermometer_fly");
  }
  // The clock, alarm and gauge value stand still while the package falls or the order waits for a
  // plane. They run on while a plane is on its way here.
  if (m_Package.IsFalling() || (GetScene() && IsOrderPending())) return;
  if (!m_bSettled) {
    m_bSettled = std::all_of(m_vSick.begin(), m_vSick.end(), [](const cMan* pPerson) {
      return pPerson->CanTakeOrder() || pPerson->GetState() == kUnitCarried;
    });
  }
  // The level's clock: it waits for the first paid order and stands still once the level is over.
  const bool bClockRuns = g_pLevelServices && !g_pLevelServices->IsNoOrderYet() &&
                          (g_pLevelServices->GetFinishFlags() & kFinishedBit) == 0;
  if (!m_bSettled && bClockRuns && !m_bLost) {
    // A coefficient of 2 halves the step, so 60 s on the timer last 120 s. The lower bound keeps
    // the division away from zero.
    const float fCoeff = std::max(GetBonusCoeff(kCureCoeff), 0.0001f);
    // The idle test catches a timer that had already expired when it was set. m_bLost keeps the
    // game over from being raised again on later steps.
    if (m_CureTimer.Step(kFixedStep / fCoeff) == tween::kReached || m_CureTimer.IsIdle()) {
      m_bLost = true;
      g_pLevelServices->GameOver("GameOver_TimerCure");
    }
  }
  UpdateAlarm();
  // With 15 of 60 s left the elapsed share is 0.75 and the gauge shows 0.3 + 0.7 * 0.75 = 0.825. A
  // cure time of zero counts as fully elapsed.
  const float fElapsed = m_fCureTime > 0.0f ? 1.0f - GetTimeLeft() / m_fCureTime : 1.0f;
  m_Gauge.m_fValue =
      std::clamp(kGaugeFloor + (1.0f - kGaugeFloor) * fElapsed, m_Gauge.m_fMinimum, m_Gauge.m_fMaximum);
}

void cMedicPlacePlane::UpdateAlarm() {
  // The alarm acts only on a change of this condition, so the sounds and the pulse start once.
  // Both a restarted timer and a settled place end it.
  const bool bShort = !m_bSettled && GetTimeLeft() < kAlarmTime;
  if (bShort && !m_bAlarm) {
    m_bAlarm = true;
    m_Gauge.m_fBlendSpeed = kGaugeRate;
    m_iHighlight = g_pLevelServices ? g_pLevelServices->AddPulseHighlight("highlight", GetPosition()) : -1;
    PlayObjectSound("temperature_start");
    PlayObjectSound("thermometer_fly");
  } else if (!bShort && m_bAlarm) {
    m_bAlarm = false;
    m_Gauge.m_fBlendSpeed = -kGaugeRate;
    if (g_pLevelServices) g_pLevelServices->StopPulseHighlight(m_iHighlight);
    m_iHighlight = -1;
  }
}

void cMedicPlacePlane::Draw() {
  cObject::Draw();
  m_Package.Draw();
}

void cMedicPlacePlane::DrawOverlay() {
  cGameObject::DrawOverlay();
  if (GetScene()) m_Gauge.Draw(GetScene()->GetSpriteBatch());
}

std::string cMedicPlacePlane::GetHint() const {
  return PriceHint("DeliveryCure", m_Price) + "\n" + TimeLeftText(GetTimeLeft());
}
