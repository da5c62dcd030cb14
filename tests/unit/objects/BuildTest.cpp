// Buildings: levels and prices, the upgrade work, production of the yield and the items, fire and
// burning down, occupation and eviction, earthquakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/buildings/Build.h"
#include "game/objects/items/Item.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Man.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Takes buildings through their life: built, upgraded, producing, burning, occupied and shaken to
// ruins. The level number ties these together: -1 means nothing stands, and the price is always
// that of the next job, be it building, firefighting or eviction. Timer calls advance a unit's
// work, while Update advances burning and item production. The fake level collects the stock,
// events and respawned items that the tests compare.
class BuildTest : public cObjectLevelTest {
 protected:
  BuildTest() {
    // Each level has a plain area and a "_br" one, with four frames each, which the earthquake
    // test counts through.
    for (const char* pArea : {"house0_br", "house0", "house1_br", "house1", "house2_br", "house2"})
      m_Sprites.DefineArea(pArea, {80, 80}, 4);
    m_Level.m_iBuildMaxUp = 2;
  }
  cBuild* AddBuild(const std::string& sKind, const std::string& sTag = "") {
    auto* pBuild = Add<cBuild>({180, 100});
    // The tag carries the starting level and must be set before the kind; an empty tag leaves the
    // building at level -1.
    pBuild->SetTag(sTag);
    pBuild->SetKind(sKind);
    m_Level.AttachToRoad(pBuild);
    return pBuild;
  }
  // A worker's whole work on the building at the given work speed.
  static void WorkOn(cBuild* pBuild, float fSpeed = 1.0f) {
    pBuild->OnMessage(kMsgWorkStarted, 0);
    // The loop ends when the timer reports idle. It serves whatever job is due, so on a burning
    // building it puts out the fire instead of raising the level.
    while (pBuild->UpdateTimer(fSpeed * kFixedStep) != kTimerIdle) {
    }
  }
};

// One row of expected values for a house at a given level, where -1 is a house not yet built.
struct tLevelRow {
  int m_iLevel;
  int m_iWood;
  float m_fPeriod;
  int m_iMoney;
};

TEST_F(BuildTest, AHouseCostsWoodPerLevelAndPaysMoreMoneyFaster) {
  // The wood is the price of the next level, 60 * (level + 2): level 0 asks 120 for level 1. At
  // the top level, 2, there is nothing left to buy and the price is zero.
  const std::vector<tLevelRow> vRows = {{-1, 60, 0.0f, 0}, {0, 120, 22.0f, 10}, {1, 180, 18.0f, 15}, {2, 0, 15.0f, 20}};
  for (const tLevelRow& row : vRows) {
    cBuild* pHouse = AddBuild("house", row.m_iLevel < 0 ? "" : std::to_string(row.m_iLevel));
    ASSERT_EQ(pHouse->GetLevel(), row.m_iLevel);
    EXPECT_EQ(pHouse->GetPrice(), (cResources{0, row.m_iWood, 0, 0, 0})) << row.m_iLevel;
    EXPECT_EQ(pHouse->GetProductionPeriod(), row.m_fPeriod) << row.m_iLevel;
    EXPECT_EQ(pHouse->GetYield(), (cResources{0, 0, row.m_iMoney, 0, 0})) << row.m_iLevel;
    EXPECT_EQ(pHouse->GetWorkTime(), 6.0f);
    EXPECT_EQ(pHouse->GetServiceType(), 104);
  }
}

TEST_F(BuildTest, AHouseTaggedTwoWhereTheLevelAllowsOneStaysAtOne) {
  m_Level.m_iBuildMaxUp = 1;
  // The tag asks for more than the level allows, so it is cut down to the maximum.
  cBuild* pHouse = AddBuild("house", "2");
  EXPECT_EQ(pHouse->GetLevel(), 1);
  EXPECT_EQ(pHouse->GetMaxLevel(), 1);
  EXPECT_EQ(pHouse->GetAnimationName(), "1");
}

TEST_F(BuildTest, GasTakesTheDerricksPricesButNoSpritesOrProduction) {
  cBuild* pGas = AddBuild("gas", "0");
  EXPECT_EQ(pGas->GetPrice(), (cResources{0, 120, 0, 0, 0}));
  EXPECT_EQ(pGas->GetYield(), (cResources{0, 0, 0, 10, 0}));
  EXPECT_FALSE(pGas->IsFlammable());
  EXPECT_FALSE(pGas->IsOccupiable());
  // Gas has prices and a yield but no upgrade, so its highest level is 0.
  EXPECT_EQ(pGas->GetMaxLevel(), 0);
}

TEST_F(BuildTest, FinishedBuildingWorkRaisesTheLevelOnceAndTellsTheLevel) {
  m_Level.InitLevel("002");
  cBuild* pHouse = AddBuild("house");
  WorkOn(pHouse);
  EXPECT_EQ(pHouse->GetLevel(), 0);
  EXPECT_EQ(m_Level.m_iBuildCount, 1);
  EXPECT_EQ(pHouse->GetPrice(), (cResources{0, 120, 0, 0, 0}));
  EXPECT_EQ(m_Level.CountPosted(kEventRecount), 1);
  EXPECT_EQ(m_Level.CountPosted(kEventBuildingChanged), 1);
  // The mask picks out one flag, so other granted flags do not disturb the check.
  EXPECT_EQ(m_Level.m_iGranted & kGrantedBurger, kGrantedBurger);
  EXPECT_EQ(m_Level.m_SpriteEffects.GetSaluteCount(), 1);
  WorkOn(pHouse);  // an upgrade is no new building
  EXPECT_EQ(pHouse->GetLevel(), 1);
  EXPECT_EQ(m_Level.m_iBuildCount, 1);
}

TEST_F(BuildTest, TheYieldTickPaysNothingWhileTheHouseIsWorkedOnOrBurns) {
  cBuild* pHouse = AddBuild("house", "0");
  // One call is enough to put the house under work, and the tick must then pay nothing. Once the
  // upgrade ends the house is at level 1, so the next tick pays 15.
  pHouse->UpdateTimer(kFixedStep);  // an upgrade begins
  pHouse->OnMessage(kMsgYieldTick, 0);
  EXPECT_TRUE(m_Level.GetStock().IsZero());
  while (pHouse->UpdateTimer(kFixedStep) != kTimerIdle) {
  }
  pHouse->OnMessage(kMsgYieldTick, 0);
  EXPECT_EQ(m_Level.GetStock().Get(kResourceMoney), 15);
  pHouse->SetOnFire();
  pHouse->OnMessage(kMsgYieldTick, 0);
  EXPECT_EQ(m_Level.GetStock().Get(kResourceMoney), 15);
}

TEST_F(BuildTest, ABurntDownBuildingStillBurnsAndCostsAFirefighterAHundredMoney) {
  cBuild* pHouse = AddBuild("house", "1");
  ASSERT_TRUE(pHouse->CanCatchFire());
  pHouse->SetOnFire();
  EXPECT_FALSE(pHouse->CanCatchFire());
  // 100 s of burning at 30 steps a second, with two steps to spare for rounding.
  for (int i = 0; i < 30 * 100 + 2; ++i) pHouse->Update();
  EXPECT_EQ(pHouse->GetLevel(), -1);
  EXPECT_TRUE(pHouse->IsBurning());
  EXPECT_EQ(pHouse->GetPrice(), (cResources{0, 0, 100, 0, 0}));
  EXPECT_EQ(pHouse->GetServiceType(), 125);
  WorkOn(pHouse);  // the firefighter puts it out
  EXPECT_FALSE(pHouse->IsBurning());
  // Putting out the fire does not bring the level back: the house has to be built again from 60
  // wood.
  EXPECT_EQ(pHouse->GetLevel(), -1);
  EXPECT_EQ(pHouse->GetPrice(), (cResources{0, 60, 0, 0, 0}));
}

TEST_F(BuildTest, ABurningBuildingNeverBurnsDownWhileTheFirefighterWorks) {
  cBuild* pHouse = AddBuild("house", "0");
  pHouse->SetOnFire();
  pHouse->UpdateTimer(kFixedStep);
  const float fBefore = pHouse->GetBurnTimer();
  for (int i = 0; i < 30 * 5; ++i) pHouse->Update();
  // The burn timer stands still during the work, so 5 s of updates leave it exactly equal.
  EXPECT_EQ(pHouse->GetBurnTimer(), fBefore);
  EXPECT_EQ(pHouse->GetLevel(), 0);
}

TEST_F(BuildTest, BasesNeverCatchFire) {
  cBase* pBase = NewBase(kTypeWorkerBase, &m_Level);
  m_Level.AddObject(pBase, 0);
  pBase->SetKind("");
  EXPECT_FALSE(pBase->CanCatchFire());
  EXPECT_EQ(pBase->GetBurnTime(), 0.0f);
}

TEST_F(BuildTest, SettingAnOccupiedBuildingOnFireSendsTheMarauderHomeFirst) {
  cBuild* pHouse = AddBuild("house", "0");
  ASSERT_TRUE(pHouse->CanBeOccupied());
  auto* pMarauder = Add<cMan>({180, 100});
  // The level has no den, so being sent home ends in kUnitNoBase, which shows that the marauder
  // was really sent off.
  pMarauder->SetBaseType(kTypeDen);
  pHouse->SetOccupant(pMarauder);
  EXPECT_EQ(pHouse->GetServiceType(), 123);
  EXPECT_EQ(pHouse->GetPrice(), (cResources{0, 0, 100, 0, 0}));
  pHouse->SetOnFire();
  EXPECT_FALSE(pHouse->HasOccupant());
  EXPECT_EQ(pMarauder->GetState(), kUnitNoBase);  // it looked for its den: there is none
}

TEST_F(BuildTest, TheCopsWorkShakesTheBuildingAndFreesIt) {
  cBuild* pHouse = AddBuild("house", "0");
  auto* pMarauder = Add<cMan>({180, 100});
  pHouse->SetOccupant(pMarauder);
  pHouse->SetWorkTime(2.0f);
  int iSteps = 0;
  bool bShaken = false;
  while (pHouse->UpdateTimer(kFixedStep) != kTimerIdle) {
    pHouse->Update();
    // The flag remembers a swing from any step, since the angle may be near zero again when the
    // work ends.
    bShaken = bShaken || std::abs(pHouse->GetShakeAngle()) > 0.05f;
    ++iSteps;
  }
  EXPECT_TRUE(bShaken);
  pHouse->OnMessage(kMsgWorkFinished, 0);  // as the timer sends it
  EXPECT_FALSE(pHouse->HasOccupant());
}

TEST_F(BuildTest, AnEarthquakeLeavesTheBuildingARuinOnlyAtItsEnd) {
  cBuild* pHouse = AddBuild("house", "1");
  pHouse->OnEarthquake(0.0f);
  // The argument is the progress from 0 to 1. The frames of the broken animation run backwards,
  // from 3 at the start to 2 halfway, and the level is lost only at exactly 1.0.
  EXPECT_EQ(pHouse->GetAnimationName(), "0_br");
  EXPECT_EQ(pHouse->GetFrame(), 3);
  pHouse->OnEarthquake(0.5f);
  EXPECT_EQ(pHouse->GetFrame(), 2);
  pHouse->OnEarthquake(0.99f);
  EXPECT_EQ(pHouse->GetLevel(), 1);
  pHouse->OnEarthquake(1.0f);
  EXPECT_EQ(pHouse->GetLevel(), -1);
  EXPECT_EQ(pHouse->GetPrice(), (cResources{0, 60, 0, 0, 0}));
  cBuild* pRuin = AddBuild("house");
  pRuin->OnEarthquake(1.0f);  // a ruin has nothing to lose
  EXPECT_EQ(pRuin->GetLevel(), -1);
}

TEST_F(BuildTest, ItemsComeBackAfterTheProductionPeriodOnlyOnceTheFirstIsCollected) {
  cBuild* pHouse = AddBuild("house", "0");
  auto* pFirst = Add<cItem>({170, 60});
  auto* pSecond = Add<cItem>({190, 60});
  pFirst->SetKind("food1");
  pSecond->SetKind("food1");
  pHouse->AddItem(pFirst);
  pHouse->AddItem(pSecond);
  pSecond->SetPresent(false);
  // 30 s is longer than the 22 s period of a level 0 house, so only the uncollected first item can
  // be holding the production back.
  for (int i = 0; i < 30 * 30; ++i) pHouse->Update();
  EXPECT_TRUE(m_Level.m_vRespawned.empty());  // the first still lies there
  pFirst->SetPresent(false);
  // Allows one full period and a step for rounding, and stops at the respawn so that the items are
  // checked as they came back.
  for (int i = 0; i < 30 * 22 + 1 && m_Level.m_vRespawned.empty(); ++i) pHouse->Update();
  ASSERT_EQ(m_Level.m_vRespawned.size(), 2u);
  EXPECT_TRUE(pFirst->IsPresent());
  EXPECT_EQ(pFirst->GetKind(), "money");  // the house's product
  // Both items return together, and their old kind gives way to what the house makes.
  EXPECT_EQ(pFirst->GetProfit(), (cResources{0, 0, 20, 0, 0}));
}

TEST_F(BuildTest, AHouseAtItsTopLevelIsHitOnlyWhenItMayBeDestroyed) {
  cBuild* pHouse = AddBuild("house", "2");
  EXPECT_NE(pHouse->HitTest({180, 140}), 0);
  m_Level.m_bDestroyEnabled = false;
  EXPECT_EQ(pHouse->HitTest({180, 140}), 0);
}

TEST_F(BuildTest, AUnitWorksAtTheNearestRedMarkerOfTheSprite) {
  // The red markers at -30 and 30 put the working points of a house at x = 180 on 150 and 210. A
  // unit from x = 300 takes 210 and one from 0 takes 150.
  m_Sprites.DefineArea("house0", {80, 80}, 4)->SetMarkers({{0xFFFF0000, 0xFF00FF00, 0xFFFF0000}, {{-30, 0}, {0, 0}, {30, 0}}});
  cBuild* pHouse = AddBuild("house", "0");
  EXPECT_EQ(pHouse->FindNearest({300, 100}), (vec2{210, 100}));
  EXPECT_EQ(pHouse->FindNearest({0, 100}), (vec2{150, 100}));
  cBuild* pGas = AddBuild("gas", "0");  // no sprite, no markers: its own position
  EXPECT_EQ(pGas->FindNearest({0, 100}), (vec2{180, 100}));
}

}  // namespace
}  // namespace qel::test
