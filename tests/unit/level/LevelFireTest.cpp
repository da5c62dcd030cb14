// Fire on a level: the first fires of the objects named "fire...", the spread at the period of the
// level's fire record once the player has ordered, and the units the fire reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/Format.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/shell/LevelSetup.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

constexpr float kTree = 40.0f;  // side of a tree's frame: fire radius 20, reach 48 between two trees

class LevelFireTest : public ::testing::Test, public cLevelPlayFixture, public cLevelShell {
 protected:
  LevelFireTest() {
    DefineArea("bar_tree00", {kTree, kTree}, {kTree * 0.5f, 0.0f});
    DefineArea("house0", {kTree, kTree}, {kTree * 0.5f, 0.0f});
    DefineArea("house0_br", {kTree, kTree}, {kTree * 0.5f, 0.0f});
    DefineArea("build_place", {kTree, kTree}, {kTree * 0.5f, 0.0f});
  }
  ~LevelFireTest() override { GetLevelSetup().m_FireSpread = tFireSpread(); }

  cBarrier* AddTree(float x, const std::string& sName = "") {
    auto* pTree = static_cast<cBarrier*>(m_pLevel->CreateObject(kTypeBarrier, 0));
    pTree->SetName(sName);
    pTree->SetKind("tree00");
    pTree->SetPosition(x, 200.0f);
    return pTree;
  }
  cBuild* AddHouse(float x) {
    auto* pHouse = static_cast<cBuild*>(m_pLevel->CreateObject(kTypeBuild, 0));
    pHouse->SetTag("0");  // built
    pHouse->SetKind("house");
    pHouse->SetPosition(x, 200.0f);
    return pHouse;
  }
  // The level's script asked for this fire.
  void SetFireRecord(float fPeriod, bool bBuildings, bool bDeadly) {
    GetLevelSetup().m_FireSpread = {1, fPeriod, static_cast<std::uint8_t>(bBuildings),
                                    static_cast<std::uint8_t>(bDeadly)};
  }
  void Steps(int iSteps) {
    for (int i = 0; i < iSteps; ++i) m_pLevel->Tick();
  }
};

TEST_F(LevelFireTest, AFireRecordWithPeriodZeroLightsTheNamedFiresAndNeverSpreads) {
  cBarrier* pFirst = AddTree(300.0f, "fire1");
  cBarrier* pNext = AddTree(340.0f);
  SetFireRecord(0.0f, false, false);
  Steps(1);
  EXPECT_TRUE(pFirst->IsBurning());
  Steps(600);
  EXPECT_FALSE(pNext->IsBurning());
}

TEST_F(LevelFireTest, FireWaitsForThePlayersFirstOrderAndThenSpreadsOncePerPeriod) {
  cBarrier* pFirst = AddTree(300.0f, "fire1");
  cBarrier* pNext = AddTree(340.0f);
  cBarrier* pLast = AddTree(380.0f);
  cBarrier* pFar = AddTree(440.0f);
  SetFireRecord(1.0f, false, false);
  m_pLevel->SetNoOrderYet(true);
  Steps(1);  // the first step lights the fire and starts the period
  Steps(300);
  EXPECT_TRUE(pFirst->IsBurning());
  EXPECT_FALSE(pNext->IsBurning());
  m_pLevel->SetNoOrderYet(false);
  Steps(29);
  EXPECT_FALSE(pNext->IsBurning());
  Steps(1);  // one second of running level time
  EXPECT_TRUE(pNext->IsBurning());
  EXPECT_FALSE(pLast->IsBurning());
  Steps(30);
  EXPECT_TRUE(pLast->IsBurning());
  Steps(300);
  EXPECT_FALSE(pFar->IsBurning());  // 60 apart: out of reach
}

TEST_F(LevelFireTest, ABurningObjectThatAFirefighterWorksOnSpreadsNothing) {
  cBarrier* pFirst = AddTree(300.0f, "fire1");
  cBarrier* pNext = AddTree(340.0f);
  SetFireRecord(1.0f, false, false);
  Steps(1);
  ASSERT_EQ(pFirst->UpdateTimer(1.0f / 30.0f), kTimerStarted);  // the work on the fire began
  Steps(30);
  EXPECT_FALSE(pNext->IsBurning());
}

// With the buildings flag the fire also takes buildings and build places; without it they neither
// catch fire nor count, and barriers still spread among themselves.
TEST_F(LevelFireTest, TheBuildingsFlagDecidesWhetherBuildingsAndBuildPlacesBurn) {
  for (bool bBuildings : {false, true}) {
    SCOPED_TRACE(bBuildings ? "buildings burn" : "buildings do not burn");
    m_pLevel->Clear();
    m_pLevel->SetMode(kModePlay);
    m_pLevel->SetNoAutoFinish(true);
    AddTree(300.0f, "fire1");
    cBarrier* pTree = AddTree(260.0f);
    cBuild* pHouse = AddHouse(340.0f);
    auto* pPlace = static_cast<cBuildPlace*>(m_pLevel->CreateObject(kTypeBuildPlace, 0));
    pPlace->SetKind("");
    pPlace->SetPosition(380.0f, 200.0f);
    SetFireRecord(1.0f, bBuildings, false);
    Steps(31);
    EXPECT_TRUE(pTree->IsBurning());
    EXPECT_EQ(pHouse->IsBurning(), bBuildings);
    Steps(30);
    EXPECT_EQ(pPlace->IsBurning(), bBuildings);  // reached through the house
  }
}

TEST_F(LevelFireTest, ANamedBuildingBurnsFromTheStartOnlyWithTheBuildingsFlag) {
  for (bool bBuildings : {false, true}) {
    m_pLevel->Clear();
    m_pLevel->SetNoAutoFinish(true);
    cBuild* pHouse = AddHouse(340.0f);
    pHouse->SetName("fire_house");
    SetFireRecord(0.0f, bBuildings, false);
    Steps(1);
    EXPECT_EQ(pHouse->IsBurning(), bBuildings);
  }
}

// Deadly fire ends the level when it starts beside a unit on foot; people carried in a vehicle, and
// units inside their base, are safe.
TEST_F(LevelFireTest, DeadlyFireLosesTheLevelForAUnitBesideANewFire) {
  struct tRow {
    int m_iUnitState;
    bool m_bDeadly;
    bool m_bLost;
  };
  const std::vector<tRow> vTable = {
      {kUnitIdle, true, true},     {kUnitWaitMedic, true, true}, {kUnitToTarget, true, true},
      {kUnitCarried, true, false}, {kUnitInBase, true, false},   {kUnitIdle, false, false},
  };
  for (const tRow& row : vTable) {
    SCOPED_TRACE(qel::Format("state %i deadly %i", row.m_iUnitState, row.m_bDeadly ? 1 : 0));
    m_pLevel->Clear();
    m_pLevel->SetMode(kModePlay);
    m_pLevel->SetNoAutoFinish(true);
    AddTree(300.0f, "fire1");
    AddTree(340.0f);
    cTestUnit* pUnit = new cTestUnit(m_pLevel.get(), kTypePerson);
    pUnit->AddSprite("idle", "box");
    pUnit->SetAnimation("idle", 0);
    pUnit->SetPosition(360.0f, 210.0f);
    m_pLevel->AddObject(pUnit, 0);
    pUnit->SetState(row.m_iUnitState);
    SetFireRecord(1.0f, false, row.m_bDeadly);
    Steps(29);
    EXPECT_FALSE(m_pLevel->IsLost());  // the fire beside it was not new
    Steps(2);
    EXPECT_EQ(m_pLevel->IsLost(), row.m_bLost);
    if (row.m_bLost) {
      EXPECT_EQ(m_pLevel->GetLostReason(), "GameOver_PeopleInFire");
    }
  }
}

TEST_F(LevelFireTest, AUnitBesideAnOldFireIsSafe) {
  AddTree(300.0f, "fire1");
  cTestUnit* pUnit = new cTestUnit(m_pLevel.get(), kTypePerson);
  pUnit->SetPosition(310.0f, 200.0f);
  m_pLevel->AddObject(pUnit, 0);
  pUnit->SetState(kUnitIdle);
  SetFireRecord(1.0f, false, true);
  Steps(200);
  EXPECT_FALSE(m_pLevel->IsLost());
}

}  // namespace
}  // namespace qel::test
