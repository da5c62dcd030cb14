#pragma once
// What a level does by its name, as a question with no level name in it. The level objects and the
// level scene ask the level for its rules (`g_pLevelServices->GetRules()`, `CurrentLevelRules()`),
// and the level answers from the tables of its rules room, game/level/rules/: no code outside that
// room compares a level's name.
#include <array>
#include <bitset>

// A behaviour some levels switch on. Which levels have it: the rule table of game/level/rules/.
enum tLevelRule : int {
  kRuleDarkness,              // the level has darkness at all: night, lights, orders only under light
  kRuleFinalDialogue,         // the first finish only brings in the dialogue panel
  kRuleCreditsAfterResults,   // the results window leads on to the credits
  kRuleUnlocksExtras,         // winning unlocks the extra campaign
  kRuleMeteorsKindle,         // meteors set burnable trees and buildings on fire instead of breaking
  kRuleAdditiveSprites,       // the sprite layer blends additively
  kRulePersonsNeverCount,     // the people task counts no person
  kRulePersonsCountByTag,     // the people task counts only the persons tagged "sick" or "heli"
  kRuleBurningTakesNoClick,   // burning or occupied buildings and burning build places take no click
  kRuleHouseGrantsBurger,     // a finished house grants the burger stand
  kRuleDynamiteEarnsNothing,  // an exploding dynamite stone earns no achievement
  // An open gas tap feeds the fire of the barriers tagged with its name: cBarrier::IsTapOpenA asks
  // for burning effect-only barriers (A) or for every barrier (every), IsTapOpenB and IsTapOpenC for
  // burning effect-only barriers.
  kRuleTapFeedsFireA,
  kRuleTapFeedsEveryBarrier,
  kRuleTapFeedsFireB,
  kRuleTapFeedsFireC,
  kLevelRuleCount
};

// A moment of play that earns an achievement on some levels. Which achievement on which level: the
// achievement tables of game/level/rules/.
enum tLevelMoment : int {
  kMomentInNeed,              // a unit came to need help (no base, waiting for a medic or a vehicle)
  kMomentMedicDone,           // a unit stopped waiting for the medic
  kMomentWorkersOutTogether,  // two workers are out at once from two different bases
  kMomentAutoBridgeWork,      // a worker works on an automatic bridge
  kMomentBuildingRaised,      // a building reached its next level
  kMomentMoneyStocked,        // the stock holds enough money after an income
  kLevelMomentCount
};

// The answers for one level: the rules it has and the achievement each moment earns on it.
class cLevelRules {
 public:
  bool Has(tLevelRule eRule) const { return m_Rules.test(static_cast<size_t>(eRule)); }
  // The achievement id the moment earns on this level; null when it earns none here.
  const char* GetAchievement(tLevelMoment eMoment) const {
    return m_apAchievements[static_cast<size_t>(eMoment)];
  }

  void Set(tLevelRule eRule) { m_Rules.set(static_cast<size_t>(eRule)); }
  void SetAchievement(tLevelMoment eMoment, const char* pId) {
    m_apAchievements[static_cast<size_t>(eMoment)] = pId;
  }

 private:
  std::bitset<kLevelRuleCount> m_Rules;
  std::array<const char*, kLevelMomentCount> m_apAchievements{};
};
