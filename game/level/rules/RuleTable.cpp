#include "game/level/rules/RuleTable.h"

#include <array>

#include "game/level/rules/LevelAchievements.h"
#include "game/level/rules/LevelNames.h"

namespace {
struct tRuleRow {
  std::string_view m_sLevel;
  tLevelRule m_eRule;
};

// The rules by level name.
constexpr auto kRuleRows = std::to_array<tRuleRow>({
    {kLevel002, kRuleHouseGrantsBurger},
    {kLevel005, kRuleTapFeedsFireC},
    {kLevel103, kRuleDynamiteEarnsNothing},
    {kLevel211, kRuleTapFeedsFireB},
    {kLevel311, kRuleFinalDialogue},
    {kLevel403, kRuleBurningTakesNoClick},
    {kLevel617, kRulePersonsNeverCount},
    {kLevel619, kRuleMeteorsKindle},
    {kLevel619, kRuleAdditiveSprites},
    {kLevel619, kRuleTapFeedsFireA},
    {kLevel629, kRuleDarkness},
    {kLevel634, kRuleTapFeedsFireA},
    {kLevel636, kRuleDarkness},
    {kLevel640, kRuleMeteorsKindle},
    {kLevel640, kRuleAdditiveSprites},
    {kLevel649, kRulePersonsCountByTag},
    {kLevel649, kRuleUnlocksExtras},
    {kLevel655, kRuleDarkness},
    {kLevel659, kRulePersonsNeverCount},
    {kLevel661, kRulePersonsCountByTag},
    {kLevel669, kRuleCreditsAfterResults},
    {kLevel669, kRuleTapFeedsEveryBarrier},
});
}  // namespace

cLevelRules MakeLevelRules(std::string_view sLevel) {
  cLevelRules rules;
  for (const tRuleRow& row : kRuleRows) {
    if (row.m_sLevel == sLevel) rules.Set(row.m_eRule);
  }
  AddMomentAchievements(sLevel, rules);
  return rules;
}
