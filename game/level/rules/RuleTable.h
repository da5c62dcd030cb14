#pragma once
// The rules room: everything a level does because of its name lives in the files of this folder,
// and nothing outside it compares a level's name. The level scene makes the answers for its level
// when the level is set up (MakeLevelRules) and hands them out through cLevelServices::GetRules;
// objects read them with CurrentLevelRules().
//
// To add a rule:
// - a level name the rules did not use yet: a constant in LevelNames.h;
// - a behaviour that some levels switch on: a tLevelRule (game/scene/LevelRules.h, where objects can
//   see it) and one row per level in kRuleRows (RuleTable.cpp); the code asks
//   GetRules().Has(kRule...);
// - a value that differs by level (a period, a limit, a group number): a field of cLevelRules and a
//   table of this room that fills it by level name, beside kRuleRows;
// - an achievement earned at a moment of play: a tLevelMoment and a row per level in
//   kMomentAchievements (LevelAchievements.cpp); objects call UnlockLevelAchievement(kMoment...);
// - an achievement of the finish: a row of kFinishAchievements with its condition;
// - a level's own behaviour on the level's step: a member of cMagicWidget in a file of this room
//   (one file per behaviour), chosen by its level names from a table of this room.
#include <string_view>

#include "game/scene/LevelRules.h"

// The rules and the moments' achievements of the level of this name; none for a name without rows.
cLevelRules MakeLevelRules(std::string_view sLevel);
