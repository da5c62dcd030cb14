/*
 * Runs a building through its levels, from unbuilt at -1 up to the top level, and through fire and
 * occupation. The level and the kind's table row determine price, work time and yield, and
 * ResetPrices derives them again after each completed level. One finished-work message serves
 * construction, fire fighting and eviction, so the occupant and burning flags decide what the work
 * achieved. The same flags change the price, the unit that is called and the hint, and they stop
 * production.
 */
#include "game/objects/buildings/Build.h"

#include <array>
#include <string_view>

#include "engine/gui/Locale.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/items/Item.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/anim/SpriteAnimList.h"
#include "game/objects/items/Bonus.h"

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr vec2 kOverlayOffset{0.0f, -32.0f};
constexpr float kFirstShake = 0.2f;      // seconds of work already counted at the start
constexpr float kShakePeriod = 0.466667f;
constexpr vec2 kSaluteDrop{0.0f, 60.0f};  // the salute rises from below the building
constexpr float kSaluteRadius = 70.0f;
constexpr float kSaluteInterval = 0.65f;  // seconds between bursts

// One row holds what sets a production kind apart; the periods and yields by level are common to
// them all.
struct tProductionKind {
  const char* m_pKind;
  const char* m_pSprite;  // prefix of the six sprites
  const char* m_pStartSound;
  int m_iProduct;
  std::array<int, 3> m_aWoodPrice;  // at levels -1, 0, 1
  int m_iBonusKind;                 // the level's production bonus, or kBonusNone
};

constexpr std::array<tProductionKind, 5> kProductionKinds{{
    {"house", "house", "house_start", kResourceMoney, {60, 120, 180}, kBonusFastMoney},
    {"sawmill", "sawmill", "sawmill_start", kResourceWood, {40, 140, 160}, kBonusFastWood},
    {"burger", "burger", "burger_start", kResourceFood, {40, 80, 120}, kBonusFastFood},
    {"derrick", "gas", "derrick_start", kResourceGas, {80, 120, 180}, kBonusNone},
    {"dogfood", "dogfood", "dogfood_start", kResourceBone, {40, 80, 120}, kBonusNone},
}};
constexpr std::array<float, 3> kProductionPeriod{22.0f, 18.0f, 15.0f};  // seconds at levels 0, 1, 2
constexpr std::array<int, 3> kProductionYield{10, 15, 20};

// The production kind of a kind text; "gas" shares the derrick's row for prices and product.
const tProductionKind* FindProductionKind(std::string_view sKind, bool bWithGas) {
  // Only callers that ask for it get this alias. For sprites, bonuses and the destroy check, "gas"
  // is no production kind.
  if (bWithGas && sKind == "gas") sKind = "derrick";
  for (const tProductionKind& kind : kProductionKinds) {
    if (sKind == kind.m_pKind) return &kind;
  }
  return nullptr;
}
}  // namespace

int BonusKindOf(const std::string& sKind) {
  const tProductionKind* pKind = FindProductionKind(sKind, false);
  return pKind ? pKind->m_iBonusKind : kBonusNone;
}

const char* ProductNameOf(const std::string& sKind) {
  // The names are indexed by the product's resource number, so their order must follow the
  // resource numbering.
  static constexpr std::array<const char*, kResourceKindCount> kProducts{"food", "wood", "money", "gas", "bone"};
  const tProductionKind* pKind = FindProductionKind(sKind, true);
  return pKind ? kProducts[static_cast<size_t>(pKind->m_iProduct)] : nullptr;
}

cBuild::cBuild(cBaseWidget* pScene) : cGameObject(pScene) {}

int cBuild::GetType() const { return kTypeBuild; }

bool cBuild::IsKindOf(int iType) const { return iType == kTypeBuild || cGameObject::IsKindOf(iType); }

bool cBuild::WantsSalute() const { return true; }
bool cBuild::IsBuilt() const { return m_iLevel >= 0; }
bool cBuild::HasOccupant() const { return m_pOccupant != nullptr; }
bool cBuild::IsBurning() const { return m_bBurning; }
void cBuild::Resume() { m_bPaused = false; }
void cBuild::Pause() { m_bPaused = true; }

// Fire, running work and a pause each rule out an occupant, and so does a building that is not
// built yet.
bool cBuild::CanBeOccupied() const {
  return !m_bPaused && m_bOccupiable && IsBuilt() && !m_bBurning && !IsWorking();
}

bool cBuild::CanCatchFire() const { return !m_bPaused && m_bFlammable && IsBuilt() && !m_bBurning && !IsWorking(); }

bool cBuild::IsDestroyAllowed() const {
  return g_pLevelServices && g_pLevelServices->IsBuildDestroyEnabled() && FindProductionKind(GetKind(), false);
}

void cBuild::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  SetBlendTime(1.0f);
  SetProgressBarOffset(kOverlayOffset);
  m_RepairIcon.Set("icon_repair", cFrameAnim::kLoop, false);
  m_StarIcon.Set("icon_star", cFrameAnim::kLoop, false);
  m_fPulseAngle = kHalfPi;
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  CreateFires(m_aFires, *this);
  m_BuildSmoke.Create(pBatch, "build_smoke", "radius=32");
  m_BuildSmoke.Stop();
  // Only the first character counts: "2" gives level 2. An empty tag leaves the level as it was,
  // so the tag must be set before the kind.
  if (!GetTag().empty()) m_iLevel = GetTag()[0] - '0';
  ResetPrices();
  if (const tProductionKind* pKind = FindProductionKind(sKind, false)) {
    for (int i = 0; i <= kBuildTopLevel; ++i) {
      AddSprite(qel::Format("%i_br", i), qel::Format("%s%i_br", pKind->m_pSprite, i));
      AddSprite(std::to_string(i), qel::Format("%s%i", pKind->m_pSprite, i));
    }
    m_sStartSound = pKind->m_pStartSound;
    m_OccupantIcon.Set("icon_marauder", cFrameAnim::kLoop, false);
    m_bOccupiable = true;
    m_bFlammable = true;
    m_fBurnTime = kBurnTime;
    m_iMaxLevel = g_pLevelServices ? g_pLevelServices->GetBuildMaxUp() : 0;
    if (m_iLevel > m_iMaxLevel) m_iLevel = m_iMaxLevel;
  }
  PlayLevelAnimation();
}

void cBuild::PlayLevelAnimation() {
  if (m_iLevel < 0) {
    // An unbuilt building holds the construction sprite of level 0 stopped; UpdateTimer then moves
    // its frames with the work.
    SetAnimation("0_br", cFrameAnim::kStopped);
  } else {
    SetAnimation(std::to_string(m_iLevel), cFrameAnim::kLoop);
  }
}

void cBuild::ClearPrices() {
  SetWorkTime(0.0f);
  m_Price.Clear();
  m_Yield.Clear();
  m_fProductionPeriod = 0.0f;
}

void cBuild::ResetPrices() {
  // Everything is cleared first, so a level outside the range ends up with no work time, price or
  // yield.
  ClearPrices();
  const tProductionKind* pKind = FindProductionKind(GetKind(), true);
  // The price is for the next level, hence the index one higher: a house at level 0 pays 120 wood
  // for level 1. The top level has no next one and stays without a price.
  if (pKind && m_iLevel >= kBuildNotBuilt && m_iLevel < kBuildTopLevel)
    m_Price.Set(kResourceWood, pKind->m_aWoodPrice[static_cast<size_t>(m_iLevel + 1)]);
  if (m_iLevel < kBuildNotBuilt || m_iLevel > kBuildTopLevel) return;
  SetWorkTime(kWorkTime);
  // An unbuilt building needs the work time but produces nothing; stopping here also keeps -1 from
  // being used as an index below.
  if (m_iLevel == kBuildNotBuilt) return;
  m_fProductionPeriod = kProductionPeriod[static_cast<size_t>(m_iLevel)];
  // A house at level 1 gives 15 money with a period of 18 s. A kind outside the table yields food.
  m_Yield.Set(pKind ? pKind->m_iProduct : kResourceFood, kProductionYield[static_cast<size_t>(m_iLevel)]);
}

int cBuild::UpdateTimer(float fSeconds) {
  const int iResult = cGameObject::UpdateTimer(fSeconds);
  // Work against an occupant or a fire is not construction, so both cases return before the smoke
  // and the construction frames.
  if (m_pOccupant) {
    // The cop's work shakes the building: first after 0.27 s of work, then every 0.47 s.
    if (iResult == kTimerStarted) {
      m_fShakeTimer = kFirstShake;
    } else if (iResult == kTimerRunning && (m_fShakeTimer += fSeconds) >= kShakePeriod) {
      m_fShakeTimer = 0.0f;
      Shake();
    }
    return iResult;
  }
  if (m_bBurning) return iResult;
  if (iResult == kTimerStarted) {
    m_BuildSmoke.SetPosition(GetPosition());
    m_BuildSmoke.Restart();
    // An upgrade shows the next level's construction sprite. An unbuilt building already has
    // "0_br" from PlayLevelAnimation.
    if (IsBuilt() && m_iLevel < kBuildTopLevel)
      SetAnimation(qel::Format("%i_br", m_iLevel + 1), cFrameAnim::kStopped);
    OnMessage(kMsgHoverPart, 0);
  } else if (iResult == kTimerRunning) {
    // The frame follows the work, not time: halfway through, a 10-frame sprite shows frame 5.
    SetFrame(static_cast<int>(GetWorkProgress() * static_cast<float>(GetFrameCount())));
  } else {
    m_BuildSmoke.Stop();
  }
  return iResult;
}

int cBuild::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage == kMsgWorkFinished) {
    SetState(0);
    // One finished job settles one thing: the occupant leaves, or the fire goes out, or the level
    // rises.
    if (m_pOccupant) {
      SetOccupant(nullptr);
    } else if (m_bBurning) {
      Extinguish();
    } else {
      CompleteWork();
    }
    if (GetScene()) GetScene()->PostGameEvent(kEventBuildingChanged, reinterpret_cast<tMessageParam>(this));
  } else if (iMessage == kMsgWorkStarted) {
    // The worker starts on a building put on a place: the place hides under it.
    if (m_pBuildPlace) {
      m_pBuildPlace->SetStarted(true);
      m_bPaused = false;
    }
  } else if (iMessage == kMsgOrderWithdrawn) {
    // Still paused means that no worker has started, since the start message lifts the pause. Only
    // then does a withdrawn order remove the building; later it stays on its place.
    if (m_pBuildPlace && m_bPaused && g_pLevelServices) g_pLevelServices->DestroyBuild(this);
  } else if (iMessage == kMsgYieldTick) {
    // A tick pays only for a built building at rest: a pause, an occupant, a fire or work left to
    // do skips the yield.
    if (!m_bPaused && !m_pOccupant && !m_bBurning && IsBuilt() && GetRemainingWork() <= 0.0f && !m_Yield.IsZero() &&
        g_pLevelServices) {
      g_pLevelServices->AddResources(m_Yield);
      if (GetScene()) GetScene()->AddFloatingText(m_Yield.ToTextEx(false), GetScene()->GetPopupAnchor(this));
    }
  }
  return cGameObject::OnMessage(iMessage, param);
}

void cBuild::CompleteWork() {
  // The count must be raised before the level is, because the test needs the old -1; upgrades do
  // not count again.
  if (m_iLevel == kBuildNotBuilt && g_pLevelServices) g_pLevelServices->IncreaseBuildCount();
  ++m_iLevel;
  if (!m_sStartSound.empty()) PlayObjectSound(m_sStartSound);
  // This has to follow the level change: a house that has just reached level 1 now asks 180 wood
  // for level 2.
  ResetPrices();
  SetAnimation(std::to_string(m_iLevel), cFrameAnim::kPingPong);
  if (WantsSalute() && g_pLevelServices)
    g_pLevelServices->GetSpriteEffects().AddSalute(GetPosition() - kSaluteDrop, kSaluteRadius, kSaluteInterval, "salute", 0);
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypeBuild);
  if (!m_vItems.empty()) m_fProductionTimer = IsItemAbsent(m_vItems.front()) ? 0.0f : m_fProductionPeriod;
  const int iBonus = BonusKindOf(GetKind());
  // Kinds without a bonus are left out; the others pick up a bonus that was already active when
  // they were finished.
  if (iBonus >= 0 && g_pLevelServices) SetBonusEffect(g_pLevelServices->IsBonusActive(iBonus));
  UnlockLevelAchievement(kMomentBuildingRaised);
  UnlockObjectAchievement("achieve_002");
  if (IsKindOf(kTypeSeaport)) UnlockObjectAchievement("achieve_005");
  // The burger bit is added to the mask, so earlier grants are kept.
  if (CurrentLevelRules().Has(kRuleHouseGrantsBurger) && GetKind() == "house" && g_pLevelServices)
    g_pLevelServices->SetGrantedMask(g_pLevelServices->GetGrantedMask() | kGrantedBurger);
}

int cBuild::HitTest(vec2 point) const {
  if (m_bPaused || IsWorking()) return 0;
  if (m_bBurning || m_pOccupant) {
    if (CurrentLevelRules().Has(kRuleBurningTakesNoClick)) return 0;
    return cGameObject::HitTest(point);
  }
  // A building at its highest allowed level takes clicks only where it may be destroyed.
  if (m_iLevel >= m_iMaxLevel && !IsDestroyAllowed()) return 0;
  return cGameObject::HitTest(point);
}

int cBuild::CanSendUnit() {
  if (m_bBurning || m_pOccupant) {
    // A rescue takes one unit at a time: a queued order or unfinished work turns further ones
    // away.
    if (GetQueuedOrders() > 0 || GetRemainingWork() > 0.0f) return kSendPlacesTaken;
    return cGameObject::CanSendUnit();
  }
  // There is nothing left to build here, so the base class's checks are skipped.
  if (IsBuilt() && m_iLevel >= m_iMaxLevel) return kSendOk;
  return cGameObject::CanSendUnit();
}

cResources cBuild::GetPrice() const { return CurrentPrice(); }

// The reference is to a static price or to m_Price, which ResetPrices rewrites; GetPrice hands out
// a copy instead.
const cResources& cBuild::CurrentPrice() const { return m_bBurning || m_pOccupant ? RescuePrice() : m_Price; }

int cBuild::GetServiceType() const {
  if (m_bBurning) return kTypeFirefighter;
  if (m_pOccupant) return kTypeCop;
  return kTypeWorker;
}

std::string cBuild::GetHint() const {
  if (GetRemainingWork() > 0.0f) return {};
  if (m_pOccupant) return PriceHint("free_build", GetPrice());
  if (m_bBurning) return PriceHint("fire", GetPrice());
  if (IsBuilt() && m_iLevel >= m_iMaxLevel) return {};
  // An unbuilt house uses the key "house", a built one that can still rise uses "house_up".
  return PriceHint(IsBuilt() ? GetKind() + "_up" : GetKind(), GetPrice());
}
