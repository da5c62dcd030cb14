// What levels do by their name: one table of the rules and the levels that have them. Objects and
// the level's own steps ask the level for a rule; none of them compares level names.
#include <algorithm>
#include <array>

#include "game/level/MagicWidget.h"

namespace {
struct tNamedRule {
  tLevelRule m_eRule;
  std::array<const char*, 3> m_aLevels;  // exact names; null ends the list
};

constexpr std::array<tNamedRule, 7> kNamedRules = {{
    {kRuleDarkness, {"655", "629", "636"}},
    {kRuleGeneratorAtNight, {"649", "661", "404"}},
    {kRuleAnimalAchievement, {"630", nullptr, nullptr}},
    {kRuleMarauderAchievement, {"624", nullptr, nullptr}},
    {kRuleMeteorShowers, {"627", nullptr, nullptr}},
    {kRuleEarthquakes, {"626", nullptr, nullptr}},
    {kRuleMeteorFire, {"619", "640", nullptr}},
}};
}  // namespace

bool cMagicWidget::HasLevelRule(tLevelRule eRule) const {
  const std::string& sName = GetLevelName();
  return std::any_of(kNamedRules.begin(), kNamedRules.end(), [&](const tNamedRule& rule) {
    return rule.m_eRule == eRule && std::any_of(rule.m_aLevels.begin(), rule.m_aLevels.end(),
                                                [&](const char* p) { return p && sName == p; });
  });
}
