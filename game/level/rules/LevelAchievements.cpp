#include "game/level/rules/LevelAchievements.h"

#include <array>

#include "game/level/rules/LevelNames.h"

namespace {
struct tMomentAchievement {
  std::string_view m_sLevel;
  tLevelMoment m_eMoment;
  const char* m_pId;
};

// The moments' achievements by level name.
constexpr auto kMomentAchievements = std::to_array<tMomentAchievement>({
    {kLevel303, kMomentInNeed, "achieve_027"},
    {kLevel601, kMomentMoneyStocked, "achieve_003"},
    {kLevel611, kMomentMedicDone, "achieve_608"},
    {kLevel631, kMomentWorkersOutTogether, "achieve_609"},
    {kLevel644, kMomentInNeed, "achieve_627"},
    {kLevel647, kMomentBuildingRaised, "achieve_604"},
    {kLevel664, kMomentAutoBridgeWork, "achieve_664"},
});

// The finish achievements by level name. Stand-in until the crowds are built: the crowd
// achievements of "209" and "617" need a crowd of 10.
constexpr auto kFinishAchievements = std::to_array<tFinishAchievement>({
    {kLevel101, "achieve_022", kFinishNoBarrierStands, true},
    {kLevel207, "achieve_015", kFinishThreeStarFlag, true},
    {kLevel308, "achieve_010", kFinishNoBoatSent, true},
    {kLevel401, "achieve_029", kFinishBonfireKept, false},
    {kLevel404, "achieve_030", kFinishLandingEachNight, false},
    {kLevel623, "achieve_615", kFinishThreeStarFlag, true},
    {kLevel635, "achieve_622", kFinishNoBarrierStands, true},
    {kLevel642, "achieve_629", kFinishBonfireKept, false},
    {kLevel649, "achieve_630", kFinishLandingEachNight, false},
});
}  // namespace

void AddMomentAchievements(std::string_view sLevel, cLevelRules& rules) {
  for (const tMomentAchievement& row : kMomentAchievements) {
    if (row.m_sLevel == sLevel && !rules.GetAchievement(row.m_eMoment))
      rules.SetAchievement(row.m_eMoment, row.m_pId);
  }
}

std::vector<const tFinishAchievement*> FindFinishAchievements(std::string_view sLevel) {
  std::vector<const tFinishAchievement*> vFound;
  for (const tFinishAchievement& row : kFinishAchievements) {
    if (row.m_sLevel == sLevel) vFound.push_back(&row);
  }
  return vFound;
}
