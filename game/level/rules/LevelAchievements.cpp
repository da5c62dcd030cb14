/*
 * Two constant tables turn a level's name into its achievements. The rows for moments are entered
 * in the level's rules object passed in by the caller, while the finish rows are handed out as
 * pointers, their conditions still to be tested. Both lookups scan their whole table, so a level
 * can have several rows, and a name without rows adds nothing.
 */
#include "game/level/rules/LevelAchievements.h"

#include <array>

#include "game/level/rules/LevelNames.h"

namespace {
// A level may take several rows as long as the moments differ: 611 has one for kMomentMedicDone
// and another for kMomentAllTapsClosed, and both are entered.
struct tMomentAchievement {
  std::string_view m_sLevel;
  tLevelMoment m_eMoment;
  const char* m_pId;
};

// The moments' achievements by level name.
constexpr auto kMomentAchievements = std::to_array<tMomentAchievement>({
    {kLevel105, kMomentPlaneDrop, "achieve_014"},
    {kLevel303, kMomentInNeed, "achieve_027"},
    {kLevel601, kMomentMoneyStocked, "achieve_003"},
    {kLevel611, kMomentMedicDone, "achieve_608"},
    {kLevel613, kMomentPackageLanded, "achieve_631"},
    {kLevel618, kMomentPlaneDrop, "achieve_614"},
    {kLevel624, kMomentMarauderDriven, "achieve_624"},
    {kLevel630, kMomentAnimalSaved, "achieve_620"},
    {kLevel631, kMomentWorkersOutTogether, "achieve_609"},
    {kLevel644, kMomentInNeed, "achieve_627"},
    {kLevel647, kMomentBuildingRaised, "achieve_604"},
    {kLevel664, kMomentAutoBridgeWork, "achieve_664"},
    {kLevel605, kMomentRubbleCleared, "achieve_603"},
    {kLevel619, kMomentTapClosed, "achieve_626"},
    {kLevel604, kMomentAllTapsClosed, "achieve_601"},
    {kLevel611, kMomentAllTapsClosed, "achieve_601"},
    {kLevel631, kMomentAllTapsClosed, "achieve_601"},
});

// The finish achievements by level name.
constexpr auto kFinishAchievements = std::to_array<tFinishAchievement>({
    {kLevel101, "achieve_022", kFinishNoBarrierStands, true},
    {kLevel207, "achieve_015", kFinishThreeStarFlag, true},
    {kLevel209, "achieve_017", kFinishFullCrowd, true},
    {kLevel308, "achieve_010", kFinishNoBoatSent, true},
    {kLevel401, "achieve_029", kFinishBonfireKept, false},
    {kLevel404, "achieve_030", kFinishLandingEachNight, false},
    {kLevel617, "achieve_617", kFinishFullCrowd, true},
    {kLevel623, "achieve_615", kFinishThreeStarFlag, true},
    {kLevel635, "achieve_622", kFinishNoBarrierStands, true},
    {kLevel642, "achieve_629", kFinishBonfireKept, false},
    {kLevel649, "achieve_630", kFinishLandingEachNight, false},
});
}  // namespace

void AddMomentAchievements(std::string_view sLevel, cLevelRules& rules) {
  for (const tMomentAchievement& row : kMomentAchievements) {
    // The check for an achievement already set lets the first row win if level and moment repeat,
    // and keeps what the caller had set before the call.
    if (row.m_sLevel == sLevel && !rules.GetAchievement(row.m_eMoment))
      rules.SetAchievement(row.m_eMoment, row.m_pId);
  }
}

// The pointers lead into the constant table, so they stay valid for the whole run and the caller
// must not delete them.
std::vector<const tFinishAchievement*> FindFinishAchievements(std::string_view sLevel) {
  std::vector<const tFinishAchievement*> vFound;
  // The row must be bound by reference: with a copy, the stored address would dangle after each
  // turn of the loop.
  for (const tFinishAchievement& row : kFinishAchievements) {
    if (row.m_sLevel == sLevel) vFound.push_back(&row);
  }
  return vFound;
}
