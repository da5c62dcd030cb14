// The behaviour of the named levels on their steps: the first step that a fire record takes away,
// the fog of 644, the tree meteors of 619 and the trees they kindle, the food that comes back after a
// tap on 604 but not on 611, the gas that sends the evacuation train of 617, the bases 622 shows and
// the people near the fire that 623 highlights.
#include <gtest/gtest.h>

#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/items/Item.h"
#include "game/objects/transport/Train.h"
#include "game/scene/ObjectMessages.h"
#include "game/shell/LevelSetup.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

constexpr int kStepsPerSecond = 30;

class LevelCasesTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  LevelCasesTest() {
    DefineArea("bar_tree00", {40.0f, 40.0f}, {20.0f, 0.0f});
    DefineArea("bar_stone00", {40.0f, 40.0f}, {20.0f, 0.0f});
    m_pLevel->GetMeteorShower().SetSoundPlayer(nullptr);
  }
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
    Add(kTypeNode, "base0");
    Add(kTypeNode, "base1");
    GetLevelSetup().m_FireSpread = {static_cast<std::uint8_t>(bFire), 0.0f, 0, 0};
    Steps(1);
    EXPECT_NEAR(pBonfire->GetTemperature(), bFire ? 1.0f : 0.45f, 0.01f) << bFire;
    EXPECT_EQ(m_pLevel->GetHighlights().GetCount(), bFire ? 0 : 2) << "both bases shown";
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
    EXPECT_EQ(m_pLevel->GetMeteorShower().GetCount(), static_cast<int>(row.m_iTargets)) << row.m_iTrees;
    if (row.m_iTargets == 2) {
      EXPECT_NE(m_pLevel->GetMeteorTargets()[0], m_pLevel->GetMeteorTargets()[1]);
    }
  }
}

// A burning tree and one a worker is on his way to are no targets; the next pair comes 80 s later.
TEST_F(LevelCasesTest, TreeMeteorsPassOverTreesThatBurnOrAreOrderedAndComeAgainAfterEightySeconds) {
  Name("619");
  auto* pBurning = static_cast<cBarrier*>(Add(kTypeBarrier, "", 100.0f));
  pBurning->SetKind("tree00");
  pBurning->SetOnFire();
  cObject* pOrdered = Add(kTypeBarrier, "", 300.0f);
  pOrdered->SetKind("tree00");
  static_cast<cGameObject*>(pOrdered)->SetQueuedOrders(1);
  cObject* pFree = Add(kTypeBarrier, "", 500.0f);
  pFree->SetKind("tree00");
  StartClock();
  for (int iPair = 0; iPair < 2; ++iPair) {
    Steps(81 * kStepsPerSecond - (iPair == 0 ? 0 : kStepsPerSecond));
    ASSERT_EQ(m_pLevel->GetMeteorTargets().size(), 1u) << iPair;
    EXPECT_EQ(m_pLevel->GetMeteorTargets()[0], pFree) << iPair;
  }
}

// Where meteors kindle, a strike sets a standing tree alight and leaves nothing else behind; elsewhere
// it leaves a stone on open ground and passes over a tree.
TEST_F(LevelCasesTest, AKindlingMeteorSetsATreeAlightAndLeavesNoStone) {
  struct tRow {
    const char* m_pLevel;
    const char* m_pKind;  // the barrier struck; empty: open ground
    bool m_bBurns;
    size_t m_iBarriers;  // after the strike
  };
  for (const tRow& row :
       {tRow{"619", "tree00", true, 1}, tRow{"619", "stone00", false, 1}, tRow{"619", "", false, 0},
        tRow{"627", "", false, 1}, tRow{"627", "tree00", false, 1}}) {
    Name(row.m_pLevel);
    cBarrier* pStruck = nullptr;
    if (*row.m_pKind) {
      pStruck = static_cast<cBarrier*>(Add(kTypeBarrier, ""));
      pStruck->SetKind(row.m_pKind);
    }
    m_pLevel->MeteorImpact({300.0f, 210.0f});
    const std::string sRow = std::string(row.m_pLevel) + " " + row.m_pKind;
    if (pStruck) {
      EXPECT_EQ(pStruck->IsBurning(), row.m_bBurns) << sRow;
    }
    EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeBarrier, -1).size(), row.m_iBarriers) << sRow;
  }
}

// On 623 a new fire warns of the trees it reaches next: a person waiting there for the helicopter
// glows. Someone waiting for another help does not, nor does anyone on another level of deadly fire.
TEST_F(LevelCasesTest, DeadlyFireHighlightsOnlyThoseWaitingForTheHelicopterBesideItsNextTrees) {
  struct tRow {
    const char* m_pLevel;
    int m_iWaiting;
    int m_iHighlights;
  };
  for (const tRow& row :
       {tRow{"623", kUnitWaitHeli, 1}, tRow{"623", kUnitWaitMedic, 0}, tRow{"613", kUnitWaitHeli, 0}}) {
    Name(row.m_pLevel);
    if (std::string(row.m_pLevel) != "623") GetLevelSetup().m_FireSpread = {1, 27.5f, 0, 1};
    Add(kTypeBarrier, "fire1", 300.0f)->SetKind("tree00");
    Add(kTypeBarrier, "", 340.0f)->SetKind("tree00");  // catches fire on the first spread
    Add(kTypeBarrier, "", 380.0f)->SetKind("tree00");  // and this one on the next
    Add(kTypePerson, "", 400.0f)->SetState(row.m_iWaiting);
    StartClock();
    Steps(kStepsPerSecond);
    const int iBefore = m_pLevel->GetHighlights().GetCount();  // the start alarms
    Steps(27 * kStepsPerSecond);
    ASSERT_FALSE(m_pLevel->IsLost()) << row.m_pLevel;
    EXPECT_EQ(m_pLevel->GetHighlights().GetCount() - iBefore, row.m_iHighlights)
        << row.m_pLevel << " " << row.m_iWaiting;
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
