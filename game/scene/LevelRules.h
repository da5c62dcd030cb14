#pragma once
// What a level does by its name, as a question with no level name in it. The level objects and the
// level scene ask the level for its rules (`g_pLevelServices->GetRules()`, `CurrentLevelRules()`),
// and the level answers from the tables of its rules room, game/level/rules/: no code outside that
// room compares a level's name.
#include <array>
#include <bitset>
#include <cstdint>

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
  kRulePierForNamedPeople,        // a named person on a roof walks to the pier first and takes no order
  kRulePlaneBoarding,             // the people of the plane's group board it, crowd or not
  kRuleHighlightsPeopleNearFire,  // people waiting for the helicopter near the fire's next targets glow
  kRuleLandingNeedsBeacon,        // the plane lands only in the dark with the beacon lit
  kRuleGeneratorAtNight,          // a stopped generator is switched on only at night
  kRuleMeteorShowers,             // meteor showers fall on the level's meteor points while the clock runs
  kRuleEarthquakes,               // the ground shakes now and then while the clock runs
  // People come from the spawn source to the crowd while the clock runs, and the stock's gas calls
  // the train that takes them away.
  kRuleTrainEvacuation,
  kRuleFiresFromStart,  // the barriers named "fire..." burn from the start, and their fire never spreads
  kLevelRuleCount
};

inline constexpr int kPlaneBoardingGroup = 404;  // the people who board the plane

// A moment of play that earns an achievement on some levels. Which achievement on which level: the
// achievement tables of game/level/rules/.
enum tLevelMoment : int {
  kMomentInNeed,              // a unit came to need help (no base, waiting for a medic or a vehicle)
  kMomentMedicDone,           // a unit stopped waiting for the medic
  kMomentWorkersOutTogether,  // two workers are out at once from two different bases
  kMomentAutoBridgeWork,      // a worker works on an automatic bridge
  kMomentBuildingRaised,      // a building reached its next level
  kMomentMoneyStocked,        // the stock holds enough money after an income
  kMomentRubbleCleared,       // a rescue dog cleared the last rubble site with somebody under it
  kMomentTapClosed,           // a gas tap was closed
  kMomentAllTapsClosed,       // the last open gas tap of the level was closed
  kMomentPlaneDrop,           // a plane passed over its drop target
  kMomentPackageLanded,       // a package dropped by plane landed on its delivery place
  kMomentAnimalSaved,         // an animal was saved
  kMomentMarauderDriven,      // a marauder was driven out of a building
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

  // The group of the people that the level's crowd sends away by train; 0 for none.
  int GetEvacuationGroup() const { return m_iEvacuationGroup; }
  // The ARGB colour of the dust an off-road vehicle raises in the level's trigger areas.
  std::uint32_t GetDustColour() const { return m_uDustColour; }

  void Set(tLevelRule eRule) { m_Rules.set(static_cast<size_t>(eRule)); }
  void SetEvacuationGroup(int iGroup) { m_iEvacuationGroup = iGroup; }
  void SetDustColour(std::uint32_t uColour) { m_uDustColour = uColour; }
  void SetAchievement(tLevelMoment eMoment, const char* pId) {
    m_apAchievements[static_cast<size_t>(eMoment)] = pId;
  }

 private:
  std::bitset<kLevelRuleCount> m_Rules;
  std::array<const char*, kLevelMomentCount> m_apAchievements{};
  int m_iEvacuationGroup = 0;
  std::uint32_t m_uDustColour = 0;
};
