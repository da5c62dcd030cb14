/*
 * A level's name is turned here into one rules object, which is filled step by step and returned
 * by value. Switches and the evacuation group come from tables matched by the full name, the
 * moments' achievements are added by a helper from their own table, and the dust colour depends
 * mainly on the first digit of the name. The steps don't read each other's results.
 */
#include "game/level/rules/RuleTable.h"

#include <array>

#include "game/level/rules/LevelAchievements.h"
#include "game/level/rules/LevelNames.h"

namespace {
// Each row switches on one rule for one level, so a level with several rules repeats its name: 649
// has five rows.
struct tRuleRow {
  std::string_view m_sLevel;
  tLevelRule m_eRule;
};

// The rules by level name.
constexpr auto kRuleRows = std::to_array<tRuleRow>({
    {kLevel002, kRuleHouseGrantsBurger},
    {kLevel003, kRulePierForNamedPeople},
    {kLevel005, kRuleTapFeedsFireC},
    {kLevel103, kRuleDynamiteEarnsNothing},
    {kLevel110, kRulePierForNamedPeople},
    {kLevel211, kRuleTapFeedsFireB},
    {kLevel311, kRuleFinalDialogue},
    {kLevel403, kRuleBurningTakesNoClick},
    {kLevel404, kRuleGeneratorAtNight},
    {kLevel404, kRulePlaneBoarding},
    {kLevel404, kRuleLandingNeedsBeacon},
    {kLevel616, kRulePierForNamedPeople},
    {kLevel617, kRulePersonsNeverCount},
    {kLevel617, kRuleTrainEvacuation},
    {kLevel617, kRuleFiresFromStart},
    {kLevel619, kRuleMeteorsKindle},
    {kLevel619, kRuleAdditiveSprites},
    {kLevel619, kRuleTapFeedsFireA},
    {kLevel623, kRuleHighlightsPeopleNearFire},
    {kLevel626, kRuleEarthquakes},
    {kLevel627, kRuleMeteorShowers},
    {kLevel629, kRuleDarkness},
    {kLevel631, kRulePierForNamedPeople},
    {kLevel634, kRuleTapFeedsFireA},
    {kLevel636, kRuleDarkness},
    {kLevel640, kRuleMeteorsKindle},
    {kLevel640, kRuleAdditiveSprites},
    {kLevel646, kRuleTrainEvacuation},
    {kLevel648, kRuleTrainEvacuation},
    {kLevel649, kRulePersonsCountByTag},
    {kLevel649, kRuleUnlocksExtras},
    {kLevel649, kRuleGeneratorAtNight},
    {kLevel649, kRulePlaneBoarding},
    {kLevel649, kRuleLandingNeedsBeacon},
    {kLevel655, kRuleDarkness},
    {kLevel656, kRuleEarthquakes},
    {kLevel657, kRulePierForNamedPeople},
    {kLevel659, kRulePersonsNeverCount},
    {kLevel659, kRuleTrainEvacuation},
    {kLevel659, kRuleFiresFromStart},
    {kLevel661, kRulePersonsCountByTag},
    {kLevel661, kRuleGeneratorAtNight},
    {kLevel661, kRulePlaneBoarding},
    {kLevel661, kRuleLandingNeedsBeacon},
    {kLevel663, kRuleMeteorShowers},
    {kLevel663, kRuleMeteorsKindle},
    {kLevel669, kRuleCreditsAfterResults},
    {kLevel669, kRuleTapFeedsEveryBarrier},
});

// The group usually equals the level's number but is stored separately because it need not: 659
// uses 617.
struct tEvacuationRow {
  std::string_view m_sLevel;
  int m_iGroup;
};

// The group of the people a level's crowd sends away by train.
constexpr auto kEvacuationRows = std::to_array<tEvacuationRow>({
    {kLevel107, 107},
    {kLevel209, 209},
    {kLevel408, 408},
    {kLevel617, 617},
    {kLevel646, 646},
    {kLevel648, 648},
    {kLevel659, 617},
});
// The top byte is alpha, so FF makes the dust opaque; the other bytes are red, green and blue.
constexpr std::uint32_t kGreyDust = 0xFF505050u;  // the dust of the off-road vehicle, ARGB
constexpr std::uint32_t kSnowDust = 0xFFFFFFFFu;
constexpr std::uint32_t kSandDust = 0xFFC26A25u;

// The dust by the level's chapter (its first digit), the grey road of one level apart.
std::uint32_t DustColourOf(std::string_view sLevel) {
  // Without this test "200" would fall through to 0, as its first digit is neither 4 nor 1.
  if (sLevel == kLevel200) return kGreyDust;
  if (sLevel.starts_with('4')) return kSnowDust;
  if (sLevel.starts_with('1')) return kSandDust;
  // Other names, the empty one included, get 0, which differs from all three dust colours because
  // even its alpha is zero.
  return 0;
}
}  // namespace

// A name without table rows can still get a dust colour: any name starting with 4, such as "450",
// gets kSnowDust.
cLevelRules MakeLevelRules(std::string_view sLevel) {
  cLevelRules rules;
  // There is no early exit after a match, because the rows of one level must all be applied.
  for (const tRuleRow& row : kRuleRows) {
    if (row.m_sLevel == sLevel) rules.Set(row.m_eRule);
  }
  // Each level has at most one row here, so the group is set once or not at all; a second row for
  // a level would call the setter again.
  for (const tEvacuationRow& row : kEvacuationRows) {
    if (row.m_sLevel == sLevel) rules.SetEvacuationGroup(row.m_iGroup);
  }
  // The helper skips moments that already have an achievement; the object is new here, so only
  // repeated rows of its own table are affected.
  AddMomentAchievements(sLevel, rules);
  rules.SetDustColour(DustColourOf(sLevel));
  return rules;
}
