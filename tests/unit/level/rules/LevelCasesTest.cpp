// The behaviour of the named levels on their steps: the first step that a fire record takes away,
// the fog of 644, the tree meteors of 619, the food that comes back after a tap on 604 but not on
// 611, the gas that sends the evacuation train of 617, the fires of 617 and 659 that burn from the
// start, the 32 s medicine race of 618 and 658, and the night flight of 649 and 661.
#include <gtest/gtest.h>

#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/items/Item.h"
#include "game/objects/transport/MedicPlacePlane.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/transport/Train.h"
#include "game/objects/units/Man.h"
#include "game/scene/ObjectMessages.h"
#include "game/shell/LevelSetup.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

constexpr int kStepsPerSecond = 30;
constexpr int kPlaceSeconds = 60;  // a medicine drop place's group number

class LevelCasesTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  LevelCasesTest() { DefineArea("bar_tree00", {40.0f, 40.0f}, {20.0f, 0.0f}); }
  ~LevelCasesTest() override { GetLevelSetup().Reset(); }

  // A fresh level of the name: its rules and its own behaviour, no script, the clock waiting for the
  // first order.
  void Name(const std::string& sLevel) {
    m_pLevel->Clear();
    m_pLevel->SetNoAutoFinish(true);
    m_pLevel->InitLevel(sLevel);
    m_pLevel->SetNoOrderYet(true);
    m_pLevel->SetMode(kModePlay);
  }
  cObject* Add(int iType, const std::string& sName, float x = 300.0f) {
    cObject* pObject = m_pLevel->CreateObject(iType, ++m_iLastId);
    pObject->SetName(sName);
    pObject->SetPosition(x, 200.0f);
    return pObject;
  }
  void Steps(int iSteps) {
    for (int i = 0; i < iSteps; ++i) m_pLevel->Tick();
  }
  void StartClock() { m_pLevel->SetNoOrderYet(false); }
  int m_iLastId = 100;
};

TEST_F(LevelCasesTest, AFireRecordTakesTheFirstStepBeforeTheLevelsOwnCase) {
  for (const bool bFire : {false, true}) {
    Name("622");
    auto* pBonfire = static_cast<cBonfire*>(Add(kTypeBonfire, "bonfire"));
    GetLevelSetup().m_FireSpread = {static_cast<std::uint8_t>(bFire), 0.0f, 0, 0};
    Steps(1);
    EXPECT_NEAR(pBonfire->GetTemperature(), bFire ? 1.0f : 0.45f, 0.01f) << bFire;
    EXPECT_FALSE(m_pLevel->IsFirstStep());
  }
}

TEST_F(LevelCasesTest, FogMovesEveryFiftySecondsOfRunningClock) {
  Name("644");
  cObject* pSmoke = Add(kTypeParticlesDecor, "smoke1");
  pSmoke->SetState(1);
  Steps(1);
  EXPECT_EQ(m_pLevel->GetFadeCount(), 1);  // fog0 lifts from the start
  Steps(60 * kStepsPerSecond);             // no order yet: the fog waits
  EXPECT_EQ(m_pLevel->GetCaseState().m_iFogPhase, 0);
  StartClock();
  struct tPhase {
    int m_iSteps;
    int m_iPhase;
    int m_iSmoke;
  };
  // 49 s, 51 s and 101 s of running clock.
  const tPhase kPhases[] = {
      {49 * kStepsPerSecond, 0, 1}, {2 * kStepsPerSecond, 1, 2}, {50 * kStepsPerSecond, 0, 1}};
  for (const tPhase& phase : kPhases) {
    Steps(phase.m_iSteps);
    EXPECT_EQ(m_pLevel->GetCaseState().m_iFogPhase, phase.m_iPhase) << phase.m_iSteps;
    EXPECT_EQ(pSmoke->GetState(), phase.m_iSmoke) << phase.m_iSteps;
  }
}

TEST_F(LevelCasesTest, TreeMeteorsFallInPairsOnBurnableTreesOnly) {
  struct tRow {
    int m_iTrees;
    int m_iOthers;  // barriers of another kind
    size_t m_iTargets;
  };
  for (const tRow& row : {tRow{0, 2, 0}, tRow{1, 3, 1}, tRow{4, 1, 2}}) {
    Name("619");
    for (int i = 0; i < row.m_iTrees; ++i) Add(kTypeBarrier, "", 100.0f * i)->SetKind("tree00");
    for (int i = 0; i < row.m_iOthers; ++i) Add(kTypeBarrier, "", 100.0f * i)->SetKind("stone");
    StartClock();
    Steps(79 * kStepsPerSecond);
    EXPECT_EQ(m_pLevel->GetMeteorTargets().size(), 0u) << row.m_iTrees;
    Steps(2 * kStepsPerSecond);
    ASSERT_EQ(m_pLevel->GetMeteorTargets().size(), row.m_iTargets) << row.m_iTrees;
    for (const cObject* pTarget : m_pLevel->GetMeteorTargets()) EXPECT_EQ(pTarget->GetKind(), "tree00");
    if (row.m_iTargets == 2) {
      EXPECT_NE(m_pLevel->GetMeteorTargets()[0], m_pLevel->GetMeteorTargets()[1]);
    }
  }
}

TEST_F(LevelCasesTest, AClosedTapFadesItsDecorationAndBringsItsFoodBackOnlyWhereTheLevelSaysSo) {
  struct tRow {
    const char* m_pLevel;
    bool m_bFoodBack;
  };
  for (const tRow& row : {tRow{"604", true}, tRow{"611", false}, tRow{"631", true}}) {
    Name(row.m_pLevel);
    auto* pFood = static_cast<cItem*>(Add(kTypeItem, "food1"));
    auto* pOtherFood = static_cast<cItem*>(Add(kTypeItem, "food2"));
    cObject* pTap = Add(kTypeTap, "tap1");
    cObject* pDecor = Add(kTypeDecor, "tap1");
    Steps(1);
    EXPECT_FALSE(pFood->IsPresent());
    m_pLevel->OnPlayEvent(kEventTapClosed, static_cast<tMessageParam>(pTap->GetId()));
    Steps(3 * kStepsPerSecond - 2);
    EXPECT_FALSE(pFood->IsPresent()) << row.m_pLevel;
    Steps(3);
    EXPECT_EQ(pFood->IsPresent(), row.m_bFoodBack) << row.m_pLevel;
    EXPECT_FALSE(pOtherFood->IsPresent()) << row.m_pLevel;
    EXPECT_EQ(pDecor->GetColor() >> 24, 0u) << row.m_pLevel;  // faded out in 1 s
  }
}

TEST_F(LevelCasesTest, TheEvacuationTrainLeavesOnceTheStockHoldsTheSourcesGroupInGas) {
  Name("617");
  cObject* pSource = Add(kTypeNode, "source_person");
  pSource->SetGroup(30);
  pSource->SetTag("5");
  auto* pTrain = static_cast<cTrain*>(Add(kTypeTrain, "train"));
  Add(kTypeCrowd, "");
  pTrain->SetState(cTrain::kTrainOff);
  m_pLevel->AddResources(cResources{0, 0, 0, 29, 0});
  Steps(2);
  EXPECT_EQ(pTrain->GetState(), cTrain::kTrainOff);
  m_pLevel->AddResources(cResources{0, 0, 0, 1, 0});
  Steps(1);
  EXPECT_NE(pTrain->GetState(), cTrain::kTrainOff);
  EXPECT_EQ(m_pLevel->GetStock().Get(kResourceGas), 0);
}

struct tRaceRow {
  const char* m_pLevel;
  int m_iSeconds;  // the cure time the sick get
};

// One level a case, each on a fresh level scene: a lost level holds its scene's input.
class MedicineRaceTest : public LevelCasesTest, public ::testing::WithParamInterface<tRaceRow> {};

// The race's 32 s replace the drop place's own time; a level without the race keeps the place's group
// number. The time waits for the first order, and the level is lost as it runs out, not before.
TEST_P(MedicineRaceTest, TheSickGetTheLevelsTimeAndTheLevelIsLostWhenItRunsOut) {
  const tRaceRow& row = GetParam();
  Name(row.m_pLevel);
  auto* pPlace = static_cast<cMedicPlacePlane*>(Add(kTypeMedicPlacePlane, ""));
  pPlace->SetGroup(kPlaceSeconds);
  pPlace->SetKind("");
  cObject* pSick = Add(kTypePerson, cMedicPlacePlane::kSickName, 500.0f);
  pSick->SetState(kUnitWaitMedic);
  Steps(1);
  EXPECT_FLOAT_EQ(pPlace->GetCureTime(), static_cast<float>(row.m_iSeconds));
  Steps(10 * kStepsPerSecond);  // no order yet: the time waits
  EXPECT_FLOAT_EQ(pPlace->GetTimeLeft(), static_cast<float>(row.m_iSeconds));
  StartClock();
  Steps(row.m_iSeconds * kStepsPerSecond - 2);
  EXPECT_FALSE(m_pLevel->IsLost());
  EXPECT_TRUE(pPlace->HasAlarm());  // under 30 s left
  Steps(4);                         // the steps' sum of 1/30 s may fall a hair short of the whole seconds
  EXPECT_TRUE(m_pLevel->IsLost());
  EXPECT_EQ(m_pLevel->GetLostReason(), "GameOver_TimerCure");
}

std::string RaceLevelName(const ::testing::TestParamInfo<tRaceRow>& race) {
  return std::string("Level") + race.param.m_pLevel;
}

INSTANTIATE_TEST_SUITE_P(Levels, MedicineRaceTest,
                         ::testing::Values(tRaceRow{"658", 32}, tRaceRow{"618", 32},
                                           tRaceRow{"642", kPlaceSeconds}),
                         RaceLevelName);

// On the train evacuations of 617 and 659 the barriers named "fire..." burn from the first step and
// the fire never spreads to the tree beside them; another evacuation level lights nothing.
TEST_F(LevelCasesTest, TheEvacuationFiresBurnFromTheStartAndNeverSpread) {
  struct tRow {
    const char* m_pLevel;
    bool m_bLit;
  };
  for (const tRow& row : {tRow{"659", true}, tRow{"617", true}, tRow{"646", false}}) {
    Name(row.m_pLevel);
    cObject* pSource = Add(kTypeNode, "source_person");
    pSource->SetTag("5");
    Add(kTypeCrowd, "");
    auto* pFire = static_cast<cBarrier*>(Add(kTypeBarrier, "fire1"));
    pFire->SetKind("tree00");
    auto* pTree = static_cast<cBarrier*>(Add(kTypeBarrier, "", 320.0f));
    pTree->SetKind("tree00");
    Steps(1);
    EXPECT_EQ(pFire->IsBurning(), row.m_bLit) << row.m_pLevel;
    EXPECT_FALSE(m_pLevel->IsFirstStep()) << row.m_pLevel;
    StartClock();
    Steps(60 * kStepsPerSecond);
    EXPECT_FALSE(pTree->IsBurning()) << row.m_pLevel;
  }
}

// The night flight's plane is called down only in the dark and with the beacon lit (an unnamed beacon
// is lit for good, a named one waits for its generator), on both levels of the flight and on no other.
TEST_F(LevelCasesTest, TheNightFlightsPlaneComesDownOnlyInTheDarkByALitBeacon) {
  struct tRow {
    const char* m_pLevel;
    bool m_bDark;
    const char* m_pBeacon;  // the beacon's name
    bool m_bLands;
  };
  for (const tRow& row :
       {tRow{"661", true, "", true}, tRow{"649", true, "", true}, tRow{"661", false, "", false},
        tRow{"661", true, "beacon", false}, tRow{"659", true, "", false}}) {
    const std::string sRow = std::string(row.m_pLevel) + (row.m_bDark ? " dark " : " day ") + row.m_pBeacon;
    Name(row.m_pLevel);
    Add(kTypeNode, "source_person")->SetTag("3");
    Add(kTypeCrowd, "");
    Add(kTypeNode, "landing", 200.0f);
    cObject* pBeacon = Add(kTypeBeacon, row.m_pBeacon);
    pBeacon->SetKind("");
    auto* pPlane = static_cast<cPlane*>(Add(kTypePlane, ""));
    pPlane->SetKind("");
    Steps(1);
    ASSERT_EQ(pPlane->GetState(), cPlane::kPlaneAway) << sRow;
    m_pLevel->SetNight(row.m_bDark);
    Steps(1);
    EXPECT_EQ(pPlane->GetState() == cPlane::kPlaneCruising, row.m_bLands) << sRow;
  }
}

TEST_F(LevelCasesTest, TheRescueDogArrivesWithTheLevelsFirstOrderWhileTheTutorialWaits) {
  for (const bool bFirstOrder : {true, false}) {
    Name("600");
    cObject* pCarrier = Add(kTypeNode, "heliwithdog");
    pCarrier->SetState(0);
    cObject* pTarget = nullptr;
    if (bFirstOrder) {
      pTarget = AddTarget(2, kTypeWorker);
      pTarget->SetName("lvl600");
    }
    Steps(2);
    EXPECT_TRUE(GetLevelSetup().m_bTrainingPause);
    EXPECT_TRUE(m_pLevel->FindObjectsByType(kTypeRescueDog, -1).empty());
    pCarrier->SetState(1);
    Steps(1);
    EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeRescueDog, -1).size(), 1u) << bFirstOrder;
    EXPECT_EQ(GetLevelSetup().m_bTrainingPause, !bFirstOrder);
    EXPECT_EQ(m_pLevel->GetWorkOrders().size(), bFirstOrder ? 1u : 0u);
    EXPECT_TRUE(m_pLevel->IsNoOrderYet());  // the level's own order leaves the clock waiting
    Steps(1);
    EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeRescueDog, -1).size(), 1u) << "one dog only";
  }
}

}  // namespace
}  // namespace qel::test
