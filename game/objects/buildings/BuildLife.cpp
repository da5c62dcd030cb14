// What happens to a building from outside and over time: its step (production of its items, the
// bonus pulse), fire and burning down, occupation and the shaking eviction, and earthquakes.
#include <algorithm>
#include <cmath>

#include "engine/util/MathConstants.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "game/objects/units/Man.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr float kPulseBuilt = 3.5f;     // radians per second of the repair icon's bob, built
constexpr float kPulseNotBuilt = 1.5f;  // and not built
constexpr float kSwingDecay = 0.9f;
constexpr float kSwing = 0.3f;  // radians either side
constexpr float kSwingSpeed = 6.0f;
constexpr float kBonusStep = 0.16666667f;  // radians per step of the bonus pulse
constexpr float kBonusScale = 0.1f;
constexpr float kMinProgress = qel::kFloatEpsilon;
}  // namespace

bool IsItemAbsent(const cItem* pItem) { return pItem && !pItem->IsPresent(); }

void cBuild::AddItem(cItem* pItem) { m_vItems.push_back(pItem); }

void cBuild::Update() {
  cGameObject::Update();
  if (m_bPaused) return;
  // The bob angle advances only while the stock covers the next order, so the repair icon stands
  // still when the player cannot pay.
  if (g_pLevelServices && g_pLevelServices->HasResources(CurrentPrice())) {
    m_fPulseAngle += (IsBuilt() ? kPulseBuilt : kPulseNotBuilt) * kFixedStep;
    if (m_fPulseAngle >= qel::kFullTurn) m_fPulseAngle = 0.0f;
  }
  UpdateFires(m_aFires);
  m_BuildSmoke.Update(kFixedStep);
  UpdateSwing();
  // Darkening comes before the early return below, so a burning building reaches its dark shade
  // even when the level is finishing.
  if (m_bBurning) StepShade(m_fShade, true);
  // A finishing level or an occupant halts the burn timer, the production and the bonus pulse,
  // while the effects and the swing above keep running.
  if ((g_pLevelServices && g_pLevelServices->GetFinishFlags() != 0) || m_pOccupant) return;
  if (m_bBurning) {
    UpdateFire();
    return;
  }
  StepShade(m_fShade, false);
  if (IsBuilt()) UpdateProduction();
  UpdateBonusPulse();
}

void cBuild::UpdateFire() {
  // A burn time of 0 means the fire never destroys the building, and work in progress holds the
  // countdown. Once the timer has reached 0 this test also keeps BurnDown from running again on
  // the next step.
  if (m_fBurnTime <= 0.0f || m_fBurnTimer <= 0.0f || GetRemainingWork() > 0.0f) return;
  m_fBurnTimer -= kFixedStep;
  if (m_fBurnTimer > 0.0f) return;
  m_fBurnTimer = 0.0f;
  BurnDown();
}

void cBuild::UpdateProduction() {
  // The timer runs only while the first item is collected.
  if (m_fProductionPeriod <= 0.0f || m_vItems.empty() || !IsItemAbsent(m_vItems.front())) return;
  // Counting starts from whatever was left when the first item was last absent. The first expiry
  // after a timer of 0 therefore comes at once, and later ones a full period apart.
  m_fProductionTimer -= kFixedStep;
  if (m_fProductionTimer > 0.0f) return;
  m_fProductionTimer = m_fProductionPeriod;
  const char* pProduct = ProductNameOf(GetKind());
  // Every item is passed on for respawning, but only absent ones are renamed to the product. Kinds
  // without a product leave the names as they are.
  for (cItem* pItem : m_vItems) {
    if (pProduct && IsItemAbsent(pItem)) pItem->SetKind(pProduct);
    if (g_pLevelServices) g_pLevelServices->Respawn(pItem);
  }
}

void cBuild::UpdateBonusPulse() {
  if (!m_bBonusEffect) return;
  m_fBonusAngle += kBonusStep;
  if (m_fBonusAngle >= qel::kFullTurn) m_fBonusAngle = 0.0f;
  // Width and height run a quarter turn apart: 1.1 by 1.0 at angle 0, 1.0 by 1.1 at a quarter
  // turn. One round takes 38 steps.
  SetScaleXY(1.0f + kBonusScale * std::cos(m_fBonusAngle), 1.0f + kBonusScale * std::sin(m_fBonusAngle));
}

void cBuild::SetBonusEffect(bool bOn) { m_bBonusEffect = bOn; }

void cBuild::SetOnFire() {
  // Update returns before UpdateFire while there is an occupant, so one left inside would stop the
  // building from burning down.
  if (m_pOccupant) SetOccupant(nullptr);
  m_fBurnTimer = m_fBurnTime;
  m_bBurning = true;
  StartFires(m_aFires, *this);
  PlayObjectSound("fire_start");
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kRecountFires);
  MarkRouteCheck();
}

void cBuild::BurnDown() {
  // The level must change first, because ResetPrices works from it. The burning flag stays set, so
  // the ruin still needs a firefighter.
  m_iLevel = kBuildNotBuilt;
  ResetPrices();
  SetAnimation("0_br", cFrameAnim::kStopped);
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypeBuild);
}

void cBuild::Extinguish() {
  m_bBurning = false;
  StopFires(m_aFires);
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kRecountFires);
}

void cBuild::SetOccupant(cMan* pUnit) {
  if (m_pOccupant) m_pOccupant->GoToBase();
  MarkRouteCheck();
  m_pOccupant = pUnit;
}

bool cBuild::Shake() {
  m_fShakeA = -kSwing;
  m_fShakeB = kSwing;
  m_fShakeSpeed = kSwingSpeed;
  // The toggle makes successive shakes start on opposite sides: phase 1 gives +0.3 radians, the
  // next shake's phase 0 gives -0.3.
  m_fShakePhase = m_bShakeToggle ? 0.0f : 1.0f;
  m_bShakeToggle = !m_bShakeToggle;
  return m_bShakeToggle;
}

void cBuild::UpdateSwing() {
  m_fShakePhase += m_fShakeSpeed * kFixedStep;
  if (m_fShakePhase > 1.0f || m_fShakePhase < 0.0f) {
    // Clamping to the end passed before reversing keeps the phase within 0 to 1, so the angle
    // never leaves the range from a to b.
    m_fShakePhase = std::clamp(m_fShakePhase, 0.0f, 1.0f);
    m_fShakeSpeed = -m_fShakeSpeed;
  }
  // Both ends shrink by the same factor, so the swing stays centred on 0 while it dies away.
  m_fShakeA *= kSwingDecay;
  m_fShakeB *= kSwingDecay;
}

float cBuild::GetShakeAngle() const { return (m_fShakeB - m_fShakeA) * m_fShakePhase + m_fShakeA; }

void cBuild::OnEarthquake(float fProgress) {
  if (!IsBuilt()) return;
  // A progress of practically 0 marks the start of the quake; only then are the ruin animation and
  // the smoke set going.
  if (fProgress < kMinProgress) {
    SetAnimation("0_br", cFrameAnim::kStopped);
    m_BuildSmoke.SetPosition(GetPosition());
    m_BuildSmoke.Restart();
  }
  // Progress 0.25 of a 20-frame animation shows frame 15, and progress 1 shows frame 0.
  SetFrame(static_cast<int>(static_cast<float>(GetFrameCount()) * (1.0f - fProgress)));
  if (fProgress < 1.0f) return;
  m_iLevel = kBuildNotBuilt;
  ResetPrices();
  m_BuildSmoke.Stop();
  // The tasks that count buildings follow the collapse, as they follow a fire's.
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypeBuild);
}
