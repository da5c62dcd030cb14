// The level's fixed step: the objects, highlights and the finish celebration always; while no
// dialogue or finish holds the screen also the clock with its stars, the production cycle, the bonus
// timers, the fades and at the end the dispatch of units. Also the measures of the level (time,
// stars, score) and the small rules of the step's neighbours.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/SendMessage.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/level/MagicWidget.h"
#include "game/objects/animals/Animal.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/items/Item.h"
#include "game/objects/units/Man.h"
#include "game/scene/GameObject.h"
#include "game/scene/SegmentGeometry.h"
#include "game/scene/overlays/BonusGauge.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/shell/Middle.h"

namespace {
constexpr const char* kSender = "cMagicWidget";
constexpr float kTwoStarShare = 0.6666667f;  // elapsed / T past which the third star is lost
constexpr float kCycleSeconds = 10.0f;       // the production cycle
constexpr std::array<float, 3> kBonusMoments = {2.5f, 5.0f, 7.5f};  // production bonus extras in a cycle
constexpr float kBonusSeconds = 30.0f;                              // a timed bonus runs this long
constexpr float kRespawnSparkRate = 10.0f;
constexpr float kRespawnSparkRadius = 16.0f;
constexpr std::uint32_t kRespawnSparkColour = 0xFFFFFFFF;
// The score: points per whole second played, per star, per person and building on the level, and per
// resource unit gained.
constexpr int kScorePerSecond = 10;
constexpr int kScorePerStar = 1000;
constexpr int kScorePerPerson = 100;
constexpr int kScorePerBuilding = 100;
constexpr int kScorePerIncome = 10;
constexpr int kMoneyToStock = 200;  // money in stock after an income that earns the level's achievement

struct tProductionBonus {
  int m_iKind;
  const char* m_pBuilding;
};
constexpr std::array<tProductionBonus, 3> kProductionBonuses = {
    {{kBonusFastFood, "burger"}, {kBonusFastWood, "sawmill"}, {kBonusFastMoney, "house"}}};

}  // namespace

void cMagicWidget::UpdateObjects() {
  cLevelWidget::UpdateObjects();
  // The level's own lightning never strikes (the menu's does): there is no lighting step.
  UpdateHighlights();
  Salute(kFixedStep);
  if ((GetInputFlags() & kDialogueBits) == kDialogueBits) return;
  UpdateClock();
  UpdateProduction();
  UpdateBonusTimers();
  m_Training.Update();
  UpdateEarthquakePhase();
  m_TrembleSmoke.Update(kFixedStep);
  // A meteor shower's warning holds everything after it, the dispatch of units too.
  if (!UpdateMeteorPhases()) return;
  UpdateFades();
  UpdateLevelScript();
  UpdateDisasterRules();
  UpdateNight();
  DispatchUnits();
  cAnimal::ArmVoice();
}

void cMagicWidget::UpdateHighlights() {
  m_Highlights.Update(kFixedStep);
  for (tTimedHighlight& entry : m_vTimedHighlights) {
    entry.m_fSeconds -= kFixedStep;
    if (entry.m_fSeconds > 0.0f) continue;
    if (cHighlightPulse* pPulse = m_Highlights.Find(entry.m_iId)) pPulse->m_bStopped = true;
  }
  std::erase_if(m_vTimedHighlights, [](const tTimedHighlight& entry) { return entry.m_fSeconds <= 0.0f; });
}

void cMagicWidget::UpdateClock() {
  if (IsRelaxMode() || IsNoOrderYet()) return;
  m_fElapsed += kFixedStep;
  if (m_fTimeLimit <= 0.0f) return;
  if (m_fElapsed / m_fTimeLimit > kTwoStarShare && !m_bTwoStarFlag) {
    m_bTwoStarFlag = true;
    qel::PlaySoundOnce("alarm");
  } else if (m_fElapsed > m_fTimeLimit && !m_bOneStarFlag) {
    m_bOneStarFlag = true;
    qel::PlaySoundOnce("alarm");
  }
}

void cMagicWidget::UpdateProduction() {
  if (IsNoOrderYet()) return;
  const float fBefore = m_fCycle;
  m_fCycle += kFixedStep;
  if (m_fCycle >= kCycleSeconds) {
    m_fCycle = 0.0f;
    for (cObject* pObject : FindObjectsByKind(kGameObjectTypeId, -1)) pObject->OnMessage(kMsgYieldTick, 0);
    return;
  }
  const bool bMoment = std::any_of(kBonusMoments.begin(), kBonusMoments.end(),
                                   [&](float fMoment) { return fBefore < fMoment && m_fCycle >= fMoment; });
  if (!bMoment) return;
  for (const tProductionBonus& bonus : kProductionBonuses) {
    if (!IsBonusActive(bonus.m_iKind)) continue;
    for (cObject* pObject : FindObjectsByType(kTypeBuild, -1)) {
      if (!pObject->GetKind().starts_with(bonus.m_pBuilding)) continue;
      const cResources& yield = static_cast<cBuild*>(pObject)->GetYield();
      cResources half;
      for (int i = 0; i < yield.GetCount(); ++i) half.Set(i, yield.Get(i) / 2);
      if (half.IsZero()) continue;  // a building not built yields nothing: no extra, no empty text
      AddResources(half);
      AddFloatingText(half.ToTextEx(false), GetPopupAnchor(pObject));
    }
  }
}

void cMagicWidget::UpdateBonusTimers() {
  for (float& fTimer : m_afBonusTimers) {
    if (fTimer < 0.0f) continue;
    fTimer -= kFixedStep;
    if (fTimer <= 0.0f) StopBonus(static_cast<int>(&fTimer - m_afBonusTimers.data()));
  }
}

void cMagicWidget::StartBonus(int iKind, const std::string& sIcon) {
  if (iKind < 0 || iKind >= kBonusKindCount - 1) return;  // the sticker (7) has no timer
  m_afBonusTimers[static_cast<size_t>(iKind)] = kBonusSeconds;
  qel::PlaySoundOnce("bonus_start");
  ShowBonusEffect(iKind, true);
  CountBonus(sIcon, kBonusSeconds);
}

void cMagicWidget::CountBonus(const std::string& sIcon, float fSeconds) {
  std::array<cBonusGauge*, kBonusGaugeCount> apGauges{};
  for (int i = 0; i < kBonusGaugeCount; ++i)
    apGauges[static_cast<size_t>(i)] =
        dynamic_cast<cBonusGauge*>(FindControl(kLevelWindow, qel::Format("bonus%i", i), true));
  auto it = std::find_if(apGauges.begin(), apGauges.end(),
                         [&](const cBonusGauge* p) { return p && p->GetIcon() == sIcon; });
  if (it == apGauges.end())
    it =
        std::find_if(apGauges.begin(), apGauges.end(), [](const cBonusGauge* p) { return p && p->IsIdle(); });
  if (it != apGauges.end()) (*it)->Start(sIcon, fSeconds);
}

void cMagicWidget::StopBonus(int iKind) {
  if (iKind < 0 || iKind >= kBonusKindCount) return;
  m_afBonusTimers[static_cast<size_t>(iKind)] = -1.0f;
  qel::PlaySoundOnce("bonus_stop");
  ShowBonusEffect(iKind, false);
}

void cMagicWidget::ShowBonusEffect(int iKind, bool bOn) {
  if (iKind == kBonusFastPeople) {  // units leave trails
    for (cObject* pObject : FindObjectsByKind(kTypeMan, -1)) {
      if (pObject->GetType() != kTypeBoat && pObject->GetType() != kTypeOffroad)
        static_cast<cMan*>(pObject)->SetTrail(bOn);
    }
    return;
  }
  for (const tProductionBonus& bonus : kProductionBonuses) {
    if (bonus.m_iKind != iKind) continue;
    for (cObject* pObject : FindObjectsByType(kTypeBuild, -1)) {
      if (pObject->GetKind().starts_with(bonus.m_pBuilding))
        static_cast<cBuild*>(pObject)->SetBonusEffect(bOn);
    }
  }
}

void cMagicWidget::Respawn(cGameObject* pObject) {
  if (!pObject || !pObject->IsKindOf(kTypeItem)) return;
  auto* pItem = static_cast<cItem*>(pObject);
  if (pItem->IsPresent()) return;
  pItem->SetPresent(true);
  qel::PlaySoundOnce("respawn");
  if (cScreenEffects* pEffects = GetScreenEffects())
    pEffects->AddStarSpark(kRespawnSparkRate, pItem->GetPosition(), kRespawnSparkColour, kRespawnSparkRadius);
}

bool cMagicWidget::IsBonusActive(int iKind) const {
  return iKind >= 0 && iKind < kBonusKindCount && m_afBonusTimers[static_cast<size_t>(iKind)] >= 0.0f;
}

int cMagicWidget::GetStars() const {
  if (m_bOneStarFlag) return 1;
  return m_bTwoStarFlag ? 2 : 3;
}

int cMagicWidget::GetScore() const {
  return static_cast<int>(m_fElapsed) * kScorePerSecond + GetStars() * kScorePerStar +
         m_iPeopleCount * kScorePerPerson + m_iBuildCount * kScorePerBuilding + m_iIncome * kScorePerIncome;
}

void cMagicWidget::GameOver(const std::string& sReasonKey) {
  // A level already won stays won: a timer that runs out during the celebration loses nothing.
  if (m_iFinishFlags & kFinishedBit) {
    qel::LogInfo(kSender, "GameOver: the level is already finished, '%s' is ignored", sReasonKey);
    return;
  }
  // The loss does not hang on the text: a reason the text table lacks still loses the level.
  m_bLost = true;
  m_sLostReason = sReasonKey;
  m_sGameOverText = qel::GetLocaleString(sReasonKey);
  PostGameEvent(kEventLevelFinished, 0);
}

bool cMagicWidget::SpendResources(const cResources& cost) {
  const bool bPaid = cLevelWidget::SpendResources(cost);
  PostGameEvent(kEventRecount, kTypeItem);
  return bPaid;
}

void cMagicWidget::AddResources(const cResources& amounts) {
  cLevelWidget::AddResources(amounts);
  PostGameEvent(kEventRecount, kTypeItem);
  m_iIncome += amounts.GetTotal();
  ShowAmounts(amounts, false);
  qel::PlaySoundOnce("res_income");
  const char* pStocked = GetRules().GetAchievement(kMomentMoneyStocked);
  if (pStocked && GetStock().Get(kResourceMoney) >= kMoneyToStock && g_pMiddle)
    g_pMiddle->UnlockAchievement(pStocked);
}

bool cMagicWidget::IsBarrierTarget(const cGameObject* pObject) const {
  if (!pObject) return false;
  if (pObject->IsKindOf(kTypeBarrier)) return true;
  // A unit sick on the road or blocking it stands on the road graph like a barrier.
  return pObject->IsKindOf(kTypeMan) && static_cast<const cMan*>(pObject)->IsRoadObject();
}

bool cMagicWidget::IsBridge(const cObject* pObject) const {
  return pObject && pObject->IsKindOf(kTypeBarrier) &&
         (pObject->GetKind().starts_with("bridge") || pObject->GetKind().starts_with("bigbridge"));
}

bool cMagicWidget::SegmentHitsRect(vec2 a, vec2 b, const rect& area) const {
  return ::SegmentHitsRect(a, b, area);
}

void cMagicWidget::HighlightObjects(const std::string& sName, float fSeconds) {
  const cObject* pObject = FindObjectByName(sName, -1);
  if (!pObject) return;
  const vec2 position = pObject->GetPosition();
  m_vTimedHighlights.push_back({m_Highlights.Add("highlight", 0, position.x, position.y), fSeconds});
}

void cMagicWidget::ShowAmounts(const cResources& amounts, bool bLacking) {
  // A window message carries no vector: the level window reads it here.
  m_WindowAmounts = amounts;
  SendMessage(kLevelWindow, kLevelWindowIncome, bLacking ? 0 : kAmountsAddedParam,
              bLacking ? kAmountsLackingData : 0);
}
