// The rules room as the level and its objects see it: the rules and the moments' achievements of a
// level come from its name, a level without rows has none, and an object's moment earns the
// achievement of the level it is played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/rules/RuleTable.h"
#include "game/scene/LevelServices.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

// "6190" starts with "619", which does have rows, so it shows that a level's name is matched whole
// and not by its beginning. Every rule and every moment is asked, and a missing achievement is
// null.
TEST(LevelRulesTest, ALevelWithoutRowsOrWithoutALevelSceneHasNoRule) {
  for (const cLevelRules& rules : {MakeLevelRules("600"), MakeLevelRules(""), MakeLevelRules("6190")}) {
    for (int i = 0; i < kLevelRuleCount; ++i) EXPECT_FALSE(rules.Has(static_cast<tLevelRule>(i))) << i;
    for (int i = 0; i < kLevelMomentCount; ++i)
      EXPECT_EQ(rules.GetAchievement(static_cast<tLevelMoment>(i)), nullptr);
  }
  // CurrentLevelRules() must also answer when there is no level scene. The global pointer is put
  // back for the tests that follow, and the check between is an EXPECT, so a failure does not skip
  // that.
  cLevelServices* pSaved = g_pLevelServices;
  g_pLevelServices = nullptr;
  EXPECT_FALSE(CurrentLevelRules().Has(kRuleDarkness));
  g_pLevelServices = pSaved;
}

// Closing one tap and closing all of them are separate moments: 619 answers only the first, 604
// only the second. Three levels share one achievement for all taps.
TEST(LevelRulesTest, TapsRubbleAndDustAnswerByTheLevel) {
  struct tRow {
    const char* m_pLevel;
    tLevelMoment m_eMoment;
    const char* m_pAchievement;
  };
  const tRow kRows[] = {{"604", kMomentAllTapsClosed, "achieve_601"}, {"611", kMomentAllTapsClosed, "achieve_601"},
                        {"631", kMomentAllTapsClosed, "achieve_601"}, {"619", kMomentAllTapsClosed, nullptr},
                        {"619", kMomentTapClosed, "achieve_626"},     {"604", kMomentTapClosed, nullptr},
                        {"605", kMomentRubbleCleared, "achieve_603"}, {"606", kMomentRubbleCleared, nullptr}};
  for (const tRow& row : kRows) {
    const char* pId = MakeLevelRules(row.m_pLevel).GetAchievement(row.m_eMoment);
    // Null becomes an empty string on both sides, since a std::string must not be made from null.
    EXPECT_EQ(pId ? std::string(pId) : "", row.m_pAchievement ? row.m_pAchievement : "") << row.m_pLevel;
  }
  struct tDust {
    const char* m_pLevel;
    std::uint32_t m_uColour;
  };
  // A level without a dust colour answers 0, as 205 and 632 do.
  for (const tDust& row : {tDust{"200", 0xFF505050u}, tDust{"412", 0xFFFFFFFFu}, tDust{"105", 0xFFC26A25u},
                           tDust{"205", 0u}, tDust{"632", 0u}})
    EXPECT_EQ(MakeLevelRules(row.m_pLevel).GetDustColour(), row.m_uColour) << row.m_pLevel;
}

struct tMomentCase {
  const char* m_pLevel;
  int m_iFrom;  // the unit's state before and after
  int m_iTo;
  const char* m_pAchievement;  // the level's achievement the change earns; null for none
};

class LevelMomentTest : public ::testing::TestWithParam<tMomentCase>,
                        public cLevelShell,
                        public cLevelPlayFixture {};

// The level is initialised first, because its name decides which achievements a moment can earn.
// The unit then starts in the state before the change, and SetState() makes the one change under
// test.
TEST_P(LevelMomentTest, AUnitsMomentEarnsTheAchievementOfItsLevel) {
  const tMomentCase& c = GetParam();
  m_pLevel->InitLevel(c.m_pLevel);
  m_pLevel->SetMode(kModePlay);
  cTestUnit* pUnit = AddUnit(kTypePerson, 0, c.m_iFrom);
  // Emptied after the setup, so that only what the change itself earns is counted.
  m_Garden.m_vAchievements.clear();
  pUnit->SetState(c.m_iTo);
  const std::vector<std::string>& vEarned = m_Garden.m_vAchievements;
  // All three ids are checked in each case, so an achievement that belongs to another level fails
  // the test, and so does one earned twice.
  for (const char* pId : {"achieve_027", "achieve_608", "achieve_627"}) {
    const bool bWanted = c.m_pAchievement && std::string(c.m_pAchievement) == pId;
    EXPECT_EQ(std::count(vEarned.begin(), vEarned.end(), pId), bWanted ? 1 : 0) << pId;
  }
}

// The cases work as contrasts: going from kUnitWaitMedic to kUnitIdle earns on 611 but not on 612,
// and on 611 the change from kUnitIdle to kUnitWaitHeli earns none of the three.
INSTANTIATE_TEST_SUITE_P(Levels, LevelMomentTest,
                         testing::Values(tMomentCase{"611", kUnitWaitMedic, kUnitIdle, "achieve_608"},
                                         tMomentCase{"612", kUnitWaitMedic, kUnitIdle, nullptr},
                                         tMomentCase{"303", kUnitIdle, kUnitWaitHeli, "achieve_027"},
                                         tMomentCase{"644", kUnitIdle, kUnitWaitOffroad, "achieve_627"},
                                         tMomentCase{"611", kUnitIdle, kUnitWaitHeli, nullptr}));

class LevelStockMomentTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {};

// 199 is one short of the mark and must earn nothing; 1 more makes 200 and earns it on 601. The
// whole list is compared, so the achievement has to come once and alone.
TEST_F(LevelStockMomentTest, MoneyInStockEarnsTheAchievementOnlyOnItsLevel) {
  for (const char* pLevel : {"601", "602"}) {
    m_pLevel->InitLevel(pLevel);
    m_Garden.m_vAchievements.clear();
    m_pLevel->AddResources(cResources{0, 0, 199, 0, 0});
    EXPECT_TRUE(m_Garden.m_vAchievements.empty()) << pLevel;
    m_pLevel->AddResources(cResources{0, 0, 1, 0, 0});
    const bool bEarned = m_Garden.m_vAchievements == std::vector<std::string>{"achieve_003"};
    EXPECT_EQ(bEarned, std::string(pLevel) == "601") << pLevel;
  }
}

}  // namespace
}  // namespace qel::test
