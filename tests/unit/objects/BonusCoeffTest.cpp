// The shop coefficients: bought items and whole groups pick their script globals.
#include <gtest/gtest.h>

#include <string>

#include "engine/script/Script.h"
#include "game/objects/units/BonusCoeff.h"
#include "game/objects/units/Worker.h"
#include "game/shell/GameMode.h"
#include "game/shell/ProfileValue.h"
#include "game/shell/Profiles.h"
#include "tests/unit/objects/FakeLevel.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

// Checks which script global GetBonusCoeff picks for the purchases in the profile. An item counts
// as bought when its btBuyItem value is "yes". Kinds 0 to 8 form groups of three, and a full group
// switches its kinds from their item globals to the group's global. Anything not bought, or whose
// chosen global is missing or no number, gives 1.0. The last test follows these factors into a
// worker's speeds.
class BonusCoeffTest : public shelltest::cProfileFolderTest {
 protected:
  BonusCoeffTest() {
    m_Profiles.Start(kGameModeSingle);
    qel::CreateScript();
    // Item k gets 1.25 + k, so kind 1 reads 2.25. The last assignment must follow the loop,
    // because it replaces item 4's number with a text.
    qel::cScript::DoString(
        "bonus_group_coeff0 = 2.0 bonus_group_coeff1 = 3.0 bonus_group_coeff2 = 4.0 "
        "for k = 0, 9 do _G['bonus_item_coeff' .. k] = 1.25 + k end "
        "bonus_item_coeff4 = 'strong'");
  }
  ~BonusCoeffTest() override { qel::DestroyScript(); }
  static void Buy(int iKind) { GetProfileValue("btBuyItem" + std::to_string(iKind)).SetString("yes"); }

  cProfiles m_Profiles;
};

TEST_F(BonusCoeffTest, NothingBoughtGivesOneWhateverTheGlobalsSay) {
  for (int iKind = 0; iKind <= 9; ++iKind) EXPECT_EQ(GetBonusCoeff(iKind), 1.0f) << iKind;
  // Groups run from 0 to 2; -1 and 3 lie outside and must simply answer false.
  for (int iGroup = -1; iGroup <= 3; ++iGroup) EXPECT_FALSE(IsBonusGroupBought(iGroup)) << iGroup;
}

TEST_F(BonusCoeffTest, ABoughtItemReadsItsOwnGlobal) {
  Buy(1);
  EXPECT_EQ(GetBonusCoeff(1), 2.25f);
  EXPECT_EQ(GetBonusCoeff(0), 1.0f);
  EXPECT_EQ(GetBonusCoeff(2), 1.0f);
  Buy(4);  // its global is no number
  EXPECT_EQ(GetBonusCoeff(4), 1.0f);
  Buy(9);  // above the groups: only its own item
  EXPECT_EQ(GetBonusCoeff(9), 10.25f);
}

TEST_F(BonusCoeffTest, AFullGroupUsesTheGroupGlobalForAllThreeKinds) {
  for (int iKind : {6, 7, 8}) Buy(iKind);
  EXPECT_TRUE(IsBonusGroupBought(2));
  for (int iKind : {6, 7, 8}) EXPECT_EQ(GetBonusCoeff(iKind), 4.0f) << iKind;
  EXPECT_EQ(GetBonusCoeff(5), 1.0f);
  // One item taken back breaks the group, so kind 6 returns to its own global, 1.25 + 6 = 7.25.
  GetProfileValue("btBuyItem7").SetString("no");
  EXPECT_EQ(GetBonusCoeff(6), 7.25f);
}

TEST_F(BonusCoeffTest, AMissingGroupGlobalCountsAsOne) {
  qel::cScript::DoString("bonus_group_coeff0 = nil");
  for (int iKind : {0, 1, 2}) Buy(iKind);
  // The item globals 1.25, 2.25 and 3.25 still exist, but a full group does not fall back on them.
  for (int iKind : {0, 1, 2}) EXPECT_EQ(GetBonusCoeff(iKind), 1.0f) << iKind;
}

TEST_F(BonusCoeffTest, TheWorkerWalksAndWorksByItsCoefficientsAndTheSpeedBonus) {
  qel::test::cFakeLevel level;
  for (int iKind : {0, 1, 2}) Buy(iKind);
  qel::cScript::DoString("bonus_group_coeff0 = nil");
  auto* pWorker = new cWorker(&level);
  level.AddObject(pWorker, 0);
  // The worker already exists here, so its speed must follow the profile at the time of the call.
  // Item 0 alone then gives 220 * 1.25 = 275.
  GetProfileValue("btBuyItem1").SetString("no");  // items 0 and 2 alone
  EXPECT_FLOAT_EQ(pWorker->GetSpeed(), 220.0f * 1.25f);
  struct tRow {
    int m_iTargetType;
    float m_fRate;
  };
  // Only the barrier uses item 2, with 1.25 + 2 = 3.25; the other two targets stay at 1.0.
  for (const tRow& row : {tRow{kTypeBarrier, 3.25f}, tRow{kTypeItem, 1.0f}, tRow{kTypeBuild, 1.0f}}) {
    auto* pTarget = new qel::test::cTarget(&level, row.m_iTargetType);
    level.AddObject(pTarget, 0);
    pWorker->GoToTarget({{0, 0}}, &level.AddOrder(pTarget, kTypeWorker));
    EXPECT_FLOAT_EQ(pWorker->GetWorkSpeed(), row.m_fRate) << row.m_iTargetType;
  }
  Buy(1);  // the whole group, whose global is gone: 1.0 for all three
  // The people bonus multiplies both speeds by 1.6, so walking gives 352. The work speed is that
  // for the last target of the loop, the build.
  level.m_bPeopleBonus = true;
  EXPECT_FLOAT_EQ(pWorker->GetSpeed(), 220.0f * 1.6f);
  EXPECT_FLOAT_EQ(pWorker->GetWorkSpeed(), 1.6f);
}

}  // namespace
