// The behaviour of the named levels on their steps: the first step that a fire record takes away,
// the fog of 644, the tree meteors of 619, the food that comes back after a tap on 604 but not on
// 611, the gas that sends the evacuation train of 617, and the water rescue of 654.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
  cObject* pFirstFog = Add(kTypeBarrier, "fog0");
  cObject* pSecondFog = Add(kTypeBarrier, "fog1", 500.0f);
  pFirstFog->SetState(kBarrierStanding);
  pSecondFog->SetState(kBarrierStanding);
  Steps(1);
  EXPECT_EQ(m_pLevel->GetFadeCount(), 1);  // fog0 lifts from the start
  Steps(60 * kStepsPerSecond);             // no order yet: the fog waits
  EXPECT_EQ(m_pLevel->GetCaseState().m_iFogPhase, 0);
  EXPECT_EQ(pFirstFog->GetState(), kBarrierCleared);
  StartClock();
  struct tPhase {
    int m_iSeconds;  // of running clock
    int m_iPhase;
    int m_iSmoke;
    int m_iFirstFog;  // each fog's state: a fog that moves takes its 5 s fade first
    int m_iSecondFog;
  };
  const tPhase kPhases[] = {
      {49, 0, 1, kBarrierCleared, kBarrierStanding},  {51, 1, 2, kBarrierCleared, kBarrierStanding},
      {56, 1, 2, kBarrierStanding, kBarrierCleared},  {101, 0, 1, kBarrierStanding, kBarrierCleared},
      {106, 0, 1, kBarrierCleared, kBarrierStanding},
  };
  int iSeconds = 0;
  for (const tPhase& phase : kPhases) {
    Steps((phase.m_iSeconds - iSeconds) * kStepsPerSecond);
    iSeconds = phase.m_iSeconds;
    SCOPED_TRACE(qel::Format("%i s of running clock", iSeconds));
    EXPECT_EQ(m_pLevel->GetCaseState().m_iFogPhase, phase.m_iPhase);
    EXPECT_EQ(pSmoke->GetState(), phase.m_iSmoke);
    EXPECT_EQ(pFirstFog->GetState(), phase.m_iFirstFog);
    EXPECT_EQ(pSecondFog->GetState(), phase.m_iSecondFog);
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

TEST_F(LevelCasesTest, TheWaterRescueAchievementComesOnlyWhenNoPersonIsLeftInTheWater) {
  struct tRow {
    const char* m_pLevel;
    std::vector<std::string> m_vTags;  // of the level's persons
    bool m_bUnlocked;
  };
  const tRow kRows[] = {
      {"654", {"rescuedogwater", "rescuedogwater"}, false},
      {"654", {"", "rescuedogwater"}, false},  // one brought ashore, one still out
      {"654", {"", ""}, true},                 // both ashore: their tags are cleared
      {"654", {"sick", "heli"}, true},         // waiting, but not in the water
      {"654", {}, true},
      {"634", {"", ""}, false},  // the dog's rescues earn it on its own level only
  };
  for (const tRow& row : kRows) {
    m_Garden.m_vAchievements.clear();
    Name(row.m_pLevel);
    for (const std::string& sTag : row.m_vTags) Add(kTypePerson, "")->SetTag(sTag);
    Add(kTypeNode, "rescuedogwater")->SetTag("rescuedogwater");  // the beach point is no person
    Steps(2);
    const auto& vUnlocked = m_Garden.m_vAchievements;
    const bool bUnlocked = std::find(vUnlocked.begin(), vUnlocked.end(), "achieve_654") != vUnlocked.end();
    EXPECT_EQ(bUnlocked, row.m_bUnlocked) << row.m_pLevel << " with " << row.m_vTags.size() << " persons";
  }
}

}  // namespace
}  // namespace qel::test
