// The behaviour of the named levels on their steps: the first step that a fire record takes away,
// the fog of 644, the tree meteors of 619 and the trees meteors kindle there and on 663, the food
// that comes back after a tap on 604 but not on 611, the gas that sends the evacuation train of 617,
// the fires of 617 and 659 that burn from the start, the 32 s medicine race of 618 and 658, the night
// flight of 649 and 661, the bases 622 shows, the people near the fire that 623 highlights, and the
// water rescue of 654.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
        tRow{"663", "tree00", true, 1}, tRow{"663", "", false, 0}, tRow{"627", "", false, 1},
        tRow{"627", "tree00", false, 1}}) {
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
