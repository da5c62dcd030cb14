#pragma once
// The achievements a level earns by its name: at moments of play, which objects and the level scene
// report (tLevelMoment), and at the finish of a won level, under a condition on the level's tallies.
#include <string_view>
#include <vector>

#include "game/scene/LevelRules.h"

// What the level's tallies must show at the finish for the achievement.
enum tFinishCondition : int {
  kFinishNoBoatSent,        // no boat set off to a work target
  kFinishThreeStarFlag,     // the three-star achievement flag is set
  kFinishNoBarrierStands,   // no barrier of the level stands
  kFinishBonfireKept,       // no lit bonfire went out
  kFinishLandingEachNight,  // the plane came to a stop as often as night began
  kFinishFullCrowd,         // the level's crowd holds ten or more people
};

struct tFinishAchievement {
  std::string_view m_sLevel;
  const char* m_pId;
  tFinishCondition m_eCondition;
  bool m_bThreeStars;  // the level must also have been won with three stars
};

// Gives each moment the achievement it earns on the level (the first row of the level and moment).
void AddMomentAchievements(std::string_view sLevel, cLevelRules& rules);
// The finish achievements of the level, in the order they are tested.
std::vector<const tFinishAchievement*> FindFinishAchievements(std::string_view sLevel);
