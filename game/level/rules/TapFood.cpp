// Taps that foul the water: closing a tap clears its dirty water, and on the levels whose taps also
// spoil the food, its barriers of water open, its decoration fades out and the food comes back.
#include <algorithm>
#include <array>

#include "engine/platform/api/FixedStep.h"
#include "game/level/MagicWidget.h"
#include "game/level/rules/LevelNames.h"
#include "game/level/rules/SceneScan.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "game/objects/places/DirtyWater.h"

namespace {
constexpr float kFoodBackSeconds = 3.0f;  // from the closing of a tap to its food coming back
constexpr float kTapFadeRate = -1.0f;     // alpha per second of a closed tap's decoration: 1 s
constexpr std::uint32_t kAlphaMask = 0xFF000000u;
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

struct tTapLevel {
  std::string_view m_sLevel;
  bool m_bFoodToo;       // the tap's "...water" patches and barriers, its decoration and its food
  float m_fFoodSeconds;  // 0: the food never comes back
};

constexpr auto kTapLevels = std::to_array<tTapLevel>({
    {kLevel002, false, 0.0f},
    {kLevel014, false, 0.0f},
    {kLevel604, true, kFoodBackSeconds},
    {kLevel611, true, 0.0f},
    {kLevel631, true, kFoodBackSeconds},
});

// The taps whose decorations fade and the food each one spoils.
struct tFoodTap {
  const char* m_pTap;
  const char* m_pFood;
};
constexpr std::array<tFoodTap, kTapFadeCount> kFoodTaps = {{{"tap1", "food1"}, {"tap2", "food2"}}};

void HideDirtyWater(cObject* pObject) {
  if (pObject->IsKindOf(kTypeDirtyWater)) static_cast<cDirtyWater*>(pObject)->Show(false);
}
}  // namespace

void cMagicWidget::OnTapClosedByLevel(const std::string& sTap) {
  const std::string& sLevel = GetLevelName();
  const tTapLevel* pLevel = nullptr;
  for (const tTapLevel& row : kTapLevels)
    if (row.m_sLevel == sLevel) pLevel = &row;
  if (!pLevel || sTap.empty()) return;
  if (!pLevel->m_bFoodToo) {
    for (cObject* pObject : FindObjectsByName(sTap, -1)) HideDirtyWater(pObject);
    return;
  }
  for (cObject* pObject : FindObjectsByName(sTap + "water", -1)) {
    HideDirtyWater(pObject);
    // The barrier's cleared actions without its state changed: the road opens under the water.
    if (pObject->IsKindOf(kTypeBarrier)) static_cast<cBarrier*>(pObject)->OnStateChange(-1, 1);
  }
  if (pLevel->m_fFoodSeconds > 0.0f) m_Case.m_fRespawnCountdown = pLevel->m_fFoodSeconds;
  for (size_t i = 0; i < kFoodTaps.size(); ++i) {
    if (sTap != kFoodTaps[i].m_pTap) continue;
    m_Case.m_sRespawnName = kFoodTaps[i].m_pFood;
    m_Case.m_afTapRates[i] = kTapFadeRate;
  }
}

void cMagicWidget::UpdateTapFood() {
  if (TakeFirstStep()) {
    ForEachSceneObject(*this, [](cObject* pObject) {
      if (pObject->GetType() != kTypeItem) return;
      if (pObject->GetName() == kFoodTaps[0].m_pFood || pObject->GetName() == kFoodTaps[1].m_pFood)
        static_cast<cItem*>(pObject)->SetPresent(false);
    });
    m_Case.m_afTapAlphas.fill(1.0f);
    return;
  }
  if (m_Case.m_fRespawnCountdown > 0.0f) {
    m_Case.m_fRespawnCountdown -= kFixedStep;
    if (m_Case.m_fRespawnCountdown <= 0.0f) {
      ForEachSceneObject(*this, [this](cObject* pObject) {
        if (pObject->GetName() == m_Case.m_sRespawnName && pObject->IsKindOf(kTypeItem))
          Respawn(static_cast<cGameObject*>(pObject));
      });
      m_Case.m_sRespawnName.clear();
    }
  }
  for (size_t i = 0; i < kFoodTaps.size(); ++i) {
    float& fRate = m_Case.m_afTapRates[i];
    if (fRate == 0.0f) continue;
    float& fAlpha = m_Case.m_afTapAlphas[i];
    fAlpha += fRate * kFixedStep;
    const auto uAlpha = static_cast<std::uint32_t>(static_cast<int>(std::max(fAlpha, 0.0f) * 255.0f));
    ForEachSceneObject(*this, [&](cObject* pObject) {
      if (pObject->IsKindOf(kTypeDecor) && pObject->GetName() == kFoodTaps[i].m_pTap)
        pObject->SetColor((uAlpha << 24) | kWhite, kAlphaMask);
    });
    if (fAlpha <= 0.0f) fAlpha = fRate = 0.0f;
  }
}
