// The behaviour of the levels by their names: which of the level cases runs on a level's step and
// which levels hear the level events.
#include <algorithm>
#include <array>

#include "game/level/MagicWidget.h"
#include "game/level/rules/LevelNames.h"

namespace {
using tStep = void (cMagicWidget::*)();

struct tLevelCase {
  std::string_view m_sLevel;
  tStep m_pStep;
};
}  // namespace

void cMagicWidget::RunLevelCases() {
  // Every matching row of these runs before the level's own case.
  static constexpr auto kBeforeCase = std::to_array<tLevelCase>({
      {kLevel623, &cMagicWidget::CountHelicoptersInAir},
      {kLevel669, &cMagicWidget::UpdateHeliportEnding},
      {kLevel654, &cMagicWidget::UpdateDogWaterAchievement},
  });
  // The level's own case: the first matching row.
  static constexpr auto kCases = std::to_array<tLevelCase>({
      {kLevel600, &cMagicWidget::UpdateRescueDogArrival},
      {kLevel604, &cMagicWidget::UpdateTapFood},
      {kLevel611, &cMagicWidget::UpdateTapFood},
      {kLevel631, &cMagicWidget::UpdateTapFood},
      {kLevel658, &cMagicWidget::StartMedicineRace},
      {kLevel618, &cMagicWidget::StartMedicineRace},
      {kLevel623, &cMagicWidget::UpdateDeadlyFire},
      {kLevel644, &cMagicWidget::UpdateFogPhases},
      {kLevel619, &cMagicWidget::UpdateTreeMeteors},
      {kLevel640, &cMagicWidget::UpdateTreeMeteors},
      {kLevel622, &cMagicWidget::StartColdLevel},
      {kLevel661, &cMagicWidget::UpdatePlaneEvacuation},
      {kLevel649, &cMagicWidget::UpdatePlaneEvacuation},
  });
  const std::string& sLevel = GetLevelName();
  for (const tLevelCase& row : kBeforeCase)
    if (row.m_sLevel == sLevel) (this->*row.m_pStep)();
  for (const tLevelCase& row : kCases) {
    if (row.m_sLevel != sLevel) continue;
    (this->*row.m_pStep)();
    return;
  }
}

bool cMagicWidget::IsNightEvacuationLevel() const {
  static constexpr auto kLevels = std::to_array<std::string_view>({kLevel661, kLevel649});
  const std::string& sLevel = GetLevelName();
  return std::find(kLevels.begin(), kLevels.end(), sLevel) != kLevels.end();
}

void cMagicWidget::OnLevelEvent(int iEvent, tMessageParam param) {
  if (IsNightEvacuationLevel()) OnPlaneEvacuationEvent(iEvent, param);
}
