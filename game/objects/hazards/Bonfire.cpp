/*
 * Runs a fire that burns the player's wood to keep waiting people warm or, when its group is not
 * zero, serves only as a light. UpdateTimer lights it and charges the wood; Update turns the
 * working flag left by it into heat or cooling, and from the temperature come the gauge, the alarm
 * and the lost game. The fire is stopped through the count of working units: once that is zero,
 * the next Update puts it out. Whether it is lit is read from the flame's emitter, not from a
 * stored flag.
 */
#include "game/objects/hazards/Bonfire.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Locale.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/objects/units/Man.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr float kGaugeSide = 35.0f;      // the small gauge stands this far right of the fire
constexpr float kPaidTextRise = 110.0f;  // the paid wood rises from this far above the fire
constexpr vec2 kBigGauge{683.0f, 718.0f};
constexpr vec2 kSmallGauge{512.0f, 350.0f};
constexpr const char* kPeopleName = "bonfire";  // the waiting people the fire keeps warm
constexpr int kColdCoefficient = 3;             // the shop's kind that slows the cooling
constexpr int kLevelFinished = 1;               // bit of the level's finish flags
constexpr std::uint32_t kGlowColour = 0xC08020;

bool Emits(const cParticleEmitterInfo* pEmitter) {
  if (!pEmitter) return false;
  const float fRate = pEmitter->GetEmitRate();
  // A rate that is infinite or not a number counts as no emission.
  return fRate != 0.0f && std::isfinite(fRate);
}
}  // namespace

cBonfire::cBonfire(cBaseWidget* pScene) : cGameObject(pScene) {
  m_Gauge.Load("thermo1_big", kBigGauge.x, kBigGauge.y, "thermo1_small", kSmallGauge.x, kSmallGauge.y);
}

// Ignores the text it is given. The position and the group are read here once for the effects, the
// gauge and the glow, so both must be set before this call.
void cBonfire::SetKind(const std::string&) {
  cGameObject::SetKind("bonfire");
  AddSprite("life", "bonfire");
  SetAnimation("life", 0);
  m_fLightRadius = kDefaultLightRadius;
  m_fWoodRate = 1.0f;
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  m_Smoke.Create(pBatch, "smoke", "");
  m_Fire.Create(pBatch, "fire", "");
  const vec2 position = GetDrawPosition();
  m_Smoke.SetPosition(position);
  m_Fire.SetPosition(position);
  m_Smoke.Stop();
  m_Fire.Stop();
  m_Gauge.m_fValue = std::clamp(0.5f, m_Gauge.m_fMinimum, m_Gauge.m_fMaximum);
  // Loaded again, as the constructor could not yet place the small gauge beside the fire.
  m_Gauge.Load("thermo1_big", kBigGauge.x, kBigGauge.y, "thermo1_small", position.x + kGaugeSide, position.y);
  if (GetGroup() != 0) {
    m_bLightOnly = true;
    // The group doubles as the radius: group 200 makes a light of radius 200, which GetLightRadius
    // then scales by kLightReach.
    m_fLightRadius = static_cast<float>(GetGroup());
    if (g_pLevelServices) {
      m_iGlowIndex = g_pLevelServices->AddGlowSpot("effect_fire", position, m_fLightRadius, kGlowColour);
      g_pLevelServices->SwitchGlowSpot(m_iGlowIndex, false);
    }
  }
  SetState(0);
}

// Only drops the units; the next Update sees a working fire with none and calls Extinguish.
void cBonfire::StopFeeding() { SetWorkingUnits(0); }

void cBonfire::Light() {
  m_Fire.Restart();
  m_Smoke.Restart();
  if (m_bLightOnly && g_pLevelServices) g_pLevelServices->SwitchGlowSpot(m_iGlowIndex, true);
}

void cBonfire::Extinguish() {
  SetState(0);
  m_Fire.Stop();
  m_Smoke.Stop();
  SetWorkingUnits(0);
  SetWorking(false);
  if (m_bLightOnly && g_pLevelServices) g_pLevelServices->SwitchGlowSpot(m_iGlowIndex, false);
}

bool cBonfire::IsLit() const { return Emits(m_Fire.GetMainEmitter()); }

float cBonfire::GetLightRadius() const { return kLightReach * m_fLightRadius; }

// A lit fire accepts the order without asking the base class, in line with the hint that offers to
// stop it.
int cBonfire::CanSendUnit() { return IsLit() ? kSendOk : cGameObject::CanSendUnit(); }

cResources cBonfire::GetPrice() const { return cResources{0, 1, 0, 0, 0}; }

std::string cBonfire::GetHint() const {
  if (IsLit()) return qel::GetLocaleString("stop_bonfire");
  const cResources price = GetPrice();
  std::string sHint = qel::GetLocaleString(GetKind());
  if (!price.IsZero()) sHint += "\n" + qel::GetLocaleString("Price") + ": " + price.ToTextEx(true);
  return sHint;
}

int cBonfire::UpdateTimer(float fSeconds) {
  if (GetWorkingUnits() == 0) return kTimerIdle;
  if (!IsWorking()) {
    // The first call with a unit present only lights the fire; wood is charged from the next call
    // on.
    SetWorking(true);
    Light();
    return kTimerStarted;
  }
  m_fSecondTimer += fSeconds;
  if (m_fSecondTimer < 1.0f) return kTimerRunning;
  m_fSecondTimer = 0.0f;
  // The rate may be a fraction, with the rest carried over: at 0.75 the first second pays nothing,
  // the second reaches 1.5, pays 1 and keeps 0.5.
  m_fWoodOwed += m_fWoodRate;
  if (m_fWoodOwed < 1.0f) return kTimerRunning;
  const float fWhole = std::floor(m_fWoodOwed);
  m_fWoodOwed -= fWhole;
  const cResources cost{0, static_cast<int>(fWhole), 0, 0, 0};
  // Without the wood the worker stops feeding instead of running the stock below zero.
  if (!g_pLevelServices || !g_pLevelServices->HasResources(cost)) {
    // With no units left, the next Update puts the fire out. The unpaid wood has already left
    // m_fWoodOwed, so it is not charged later.
    SetWorkingUnits(0);
    return kTimerIdle;
  }
  g_pLevelServices->SpendResources(cost);
  if (GetScene())
    GetScene()->AddFloatingText(std::string("-").append(cost.ToTextEx(false)),
                                GetDrawPosition() + vec2{0.0f, kPaidTextRise});
  return kTimerRunning;
}

void cBonfire::GatherPeople() {
  // The search is made once: it either fills the list or marks the people as gone, and both end it
  // here on later steps.
  if (m_bLightOnly || m_bPeopleGone || !m_vPeople.empty() || !GetScene()) return;
  for (cObject* pUnit : GetScene()->FindObjectsByKind(kTypeMan, -1))
    if (pUnit->GetName() == kPeopleName) m_vPeople.push_back(static_cast<cGameObject*>(pUnit));
  if (m_vPeople.empty()) m_bPeopleGone = true;
}

void cBonfire::Update() {
  cGameObject::Update();
  GatherPeople();
  m_Gauge.m_fBlend += m_Gauge.m_fBlendSpeed * kFixedStep;
  // Tested after the move: a gauge resting at 0 that was just given a positive speed is already
  // past the end and keeps it.
  if (m_Gauge.m_fBlend <= 0.0f || m_Gauge.m_fBlend >= 1.0f) m_Gauge.m_fBlendSpeed = 0.0f;
  m_Gauge.m_fBlend = std::clamp(m_Gauge.m_fBlend, 0.0f, 1.0f);
  const bool bFinished = g_pLevelServices && (g_pLevelServices->GetFinishFlags() & kLevelFinished) != 0;
  if (IsWorking()) {
    if (GetWorkingUnits() == 0 && IsLit()) {
      SetWorking(false);
      Extinguish();
      if (g_pLevelServices) g_pLevelServices->ClearBonfireFlag();
    }
    // While working, the fire warms at one of two rates, chosen by whether the temperature is
    // still below the alarm mark, and stops at 1.
    m_fTemperature = std::min(m_fTemperature + (m_fTemperature < kAlarm ? kHeatCold : kHeatWarm), 1.0f);
  } else if (!m_bLightOnly && !bFinished) {
    // The cold waits for the player's first order, as the clock does.
    if (!g_pLevelServices || !g_pLevelServices->IsNoOrderYet()) {
      // A larger coefficient divides the loss, so a value of 2 halves the cooling.
      m_fTemperature -= kCooling / GetBonusCoeff(kColdCoefficient);
      if (!m_bPeopleGone)
        m_bPeopleGone = std::all_of(m_vPeople.begin(), m_vPeople.end(), [](const cGameObject* pPerson) {
          return static_cast<const cMan*>(pPerson)->CanTakeOrder();
        });
    }
    if (m_fTemperature < 0.0f && !m_bPeopleGone) {
      if (g_pLevelServices) g_pLevelServices->GameOver("GameOver_PeopleFreezed");
      m_fTemperature = 0.0f;
    }
  }
  UpdateGauge();
  m_Fire.Update(kFixedStep);
  m_Smoke.Update(kFixedStep);
}

void cBonfire::UpdateGauge() {
  if (m_bLightOnly) return;
  m_Gauge.m_fValue = std::clamp(m_fTemperature, 0.0f, 1.0f);
  const bool bAlarm = !m_bPeopleGone && m_fTemperature < kAlarm;
  // The highlight's id doubles as the alarm flag, with a negative id meaning off, so SetAlarm and
  // its sounds run on the change and not on every step.
  if (bAlarm && m_iHighlightId < 0) SetAlarm(true);
  if (!bAlarm && m_iHighlightId >= 0) SetAlarm(false);
}

void cBonfire::SetAlarm(bool bOn) {
  if (bOn) {
    m_Gauge.m_fBlendSpeed = kGaugeFly;
    m_iHighlightId =
        g_pLevelServices ? g_pLevelServices->AddPulseHighlight("highlight", GetDrawPosition()) : 0;
    PlayObjectSound("temperature_start");
    PlayObjectSound("thermometer_fly");
    return;
  }
  m_Gauge.m_fBlendSpeed = -kGaugeFly;
  if (g_pLevelServices) g_pLevelServices->StopPulseHighlight(m_iHighlightId);
  m_iHighlightId = -1;
}

void cBonfire::Draw() {
  cGameObject::Draw();
  if (!GetScene()) return;
  const qel::Matrix4& camera = GetScene()->GetCamera().GetMatrix();
  m_Smoke.Draw(camera);
  m_Fire.Draw(camera);
}

void cBonfire::DrawPass2() { Draw(); }

void cBonfire::DrawOverlay() {
  cGameObject::DrawOverlay();
  if (!m_bLightOnly && GetScene()) m_Gauge.Draw(GetScene()->GetSpriteBatch());
}
