// The level's earthquake and meteor shower: an earthquake waits for a worker at home, cancels the
// orders and shakes for its steps; a shower picks the meteor points a strike can change, warns, falls
// under an endless earthquake and ends with a last tremor; the named levels' disasters on the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/objects/buildings/Build.h"
#include "game/objects/hazards/Barrier.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

class LevelDisastersTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  LevelDisastersTest() { m_pLevel->GetMeteorShower().SetSoundPlayer(nullptr); }

  // A meteor point of the level (a node tagged "meteor").
  cObject* AddMeteorPoint(vec2 point) {
    cObject* pNode = m_pLevel->CreateObject(kTypeNode, 0);
    pNode->SetTag("meteor");
    pNode->SetPosition(point.x, point.y);
    return pNode;
  }
  template <class tObject>
  tObject* Make(int iType, const std::string& sKind, vec2 position) {
    auto* pObject = static_cast<tObject*>(m_pLevel->CreateObject(iType, 0));
    pObject->SetPosition(position.x, position.y);
    pObject->SetKind(sKind);
    return pObject;
  }
  // The points the shower's meteors aim at.
  std::set<std::pair<float, float>> Aims() const {
    std::set<std::pair<float, float>> aims;
    const cMeteorShower& shower = m_pLevel->GetMeteorShower();
    for (int i = 0; i < shower.GetCount(); ++i)
      aims.insert({shower.GetMeteor(i).m_Target.x, shower.GetMeteor(i).m_Target.y});
    return aims;
  }
  vec2 Offset() const { return m_pLevel->GetCamera().GetOffset(); }
  void Steps(int iSteps) {
    for (int i = 0; i < iSteps; ++i) m_pLevel->Tick();
  }
};

struct tShowerCase {
  int m_iOpenPoints;  // meteor points on open ground
  int m_iAsked;
  int m_iLaunched;
};

class LevelShowerTest : public LevelDisastersTest, public ::testing::WithParamInterface<tShowerCase> {};

// A point on a stone, on a broken bridge or on an unbuilt building is never a target.
TEST_P(LevelShowerTest, AShowerFallsOnAsManyUsablePointsAsAskedOrAsThereAre) {
  const tShowerCase& c = GetParam();
  for (int i = 0; i < c.m_iOpenPoints; ++i) AddMeteorPoint({100.0f + 100.0f * static_cast<float>(i), 400.0f});
  Make<cBarrier>(kTypeBarrier, "stone00", {600.0f, 600.0f});
  AddMeteorPoint({600.0f, 600.0f});
  Make<cBarrier>(kTypeBarrier, "bridge_wood00", {800.0f, 600.0f});  // broken: state 0
  AddMeteorPoint({800.0f, 600.0f});
  Make<cBuild>(kTypeBuild, "house", {1000.0f, 600.0f});  // a ruin
  AddMeteorPoint({1000.0f, 600.0f});
  m_pLevel->Start();
  ASSERT_EQ(m_pLevel->GetMeteorTargets().size(), static_cast<size_t>(c.m_iOpenPoints + 3));
  m_pLevel->StartMeteor(c.m_iAsked);
  const auto aims = Aims();
  EXPECT_EQ(static_cast<int>(aims.size()), c.m_iLaunched);
  for (const auto& aim : aims) EXPECT_EQ(aim.second, 400.0f);
  EXPECT_EQ(m_pLevel->IsMeteorWarning(), c.m_iLaunched > 0);
  EXPECT_FALSE(m_pLevel->IsMeteorFalling());  // the warning first
}

INSTANTIATE_TEST_SUITE_P(Targets, LevelShowerTest,
                         ::testing::Values(tShowerCase{5, 3, 3}, tShowerCase{2, 3, 2}, tShowerCase{0, 3, 0},
                                           tShowerCase{5, 0, 0}));

TEST_F(LevelDisastersTest, AMeteorBreaksAnIntactBridgeAndAPointOnItStaysATarget) {
  auto* pBridge = Make<cBarrier>(kTypeBarrier, "bridge_wood00", {300.0f, 500.0f});
  pBridge->SetState(kBarrierCleared);  // mended
  AddMeteorPoint({300.0f, 500.0f});
  m_pLevel->Start();
  m_pLevel->StartMeteor(1);
  EXPECT_EQ(m_pLevel->GetMeteorShower().GetCount(), 1);
  m_pLevel->MeteorImpact({300.0f, 500.0f});
  EXPECT_EQ(pBridge->GetState(), kBarrierStanding);
  m_pLevel->MeteorImpact({300.0f, 500.0f});  // broken already: nothing more
  EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeBarrier, -1).size(), 1u);
}

TEST_F(LevelDisastersTest, APointLiesOnAFrameGrownByTenWithRoundedCorners) {
  const rect frame{100.0f, 100.0f, 50.0f, 30.0f};
  struct tCase {
    vec2 m_Point;
    bool m_bOn;
  };
  const std::vector<tCase> vCases = {
      {{86.0f, 86.0f}, false},   // 14 beyond a corner on both axes: 196 > 100
      {{93.0f, 93.0f}, true},    // 7 beyond on both: 98
      {{90.0f, 115.0f}, true},   // 10 beyond on one axis
      {{89.0f, 115.0f}, false},  // 11 beyond
      {{157.0f, 137.0f}, true},  // the opposite corner, 7 beyond
      {{125.0f, 115.0f}, true},  // inside
  };
  for (const tCase& c : vCases)
    EXPECT_EQ(LiesOnFrame(c.m_Point, frame), c.m_bOn) << c.m_Point.x << "," << c.m_Point.y;
}

TEST_F(LevelDisastersTest, WithoutAWorkerAtHomeAnEarthquakeNeverShakes) {
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  m_pLevel->AddWorkOrder(pTarget, 1, kTypeWorker);
  m_pLevel->StartEarthquake(20);
  Steps(100);
  EXPECT_TRUE(m_pLevel->IsEarthquakePending());
  EXPECT_FALSE(m_pLevel->IsEarthquake());
  EXPECT_EQ(Offset(), vec2{});
  EXPECT_EQ(m_pLevel->GetWorkOrders().size(), 1u);
}

TEST_F(LevelDisastersTest, ATwentyStepEarthquakeCancelsTheOrdersShakesTwentyStepsAndEndsOnTheNext) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  pTarget->m_Price = {0, 3, 0, 0, 0};
  m_pLevel->SetStock({0, 3, 0, 0, 0});
  m_pLevel->SetNoOrderYet(false);
  m_pLevel->AddWorkOrder(pTarget, 1, kTypeWorker);
  m_pLevel->StartEarthquake(20);
  m_pLevel->Tick();  // the worker is at home: the shaking begins and the waiting order goes, refunded
  EXPECT_FALSE(m_pLevel->IsEarthquakePending());
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 3, 0, 0, 0}));
  int iShaken = 0;
  for (int i = 0; i < 30 && m_pLevel->IsEarthquake(); ++i) {
    m_pLevel->Tick();
    const vec2 offset = Offset();
    EXPECT_TRUE(offset.x >= -5.0f && offset.x < 5.0f && offset.y >= -5.0f && offset.y < 5.0f);
    iShaken += offset != vec2{} ? 1 : 0;
  }
  EXPECT_EQ(iShaken, 20);
  EXPECT_EQ(Offset(), vec2{});
  EXPECT_EQ(m_pLevel->GetEarthquakeSteps(), 0);
  // Clicks are ignored while it shakes.
  m_pLevel->StartEarthquake(20);
  Steps(2);
  ASSERT_TRUE(m_pLevel->IsEarthquake());
  m_pLevel->OnObjectClick(pTarget);
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
}

// What an earthquake shakes and what it leaves: the buildings and barriers hear its progress, and
// only its end changes them; a unit base, a ruin and a standing obstacle come through as they were.
TEST_F(LevelDisastersTest, AnEarthquakeEndsWithTheBuiltBuildingsInRuinsAndTheClearedObstaclesBack) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  struct tRow {
    const char* m_pWhat;
    int m_iType;
    const char* m_pKind;
    int m_iState;  // a building's level, a barrier's state
    int m_iAfter;
  };
  const std::vector<tRow> vRows = {
      {"built house", kTypeBuild, "house", 0, -1},
      {"upgraded sawmill", kTypeBuild, "sawmill", 1, -1},
      {"ruin", kTypeBuild, "house", -1, -1},
      {"workers' base", kTypeWorkerBase, "", 0, 0},
      {"mended road", kTypeBarrier, "broken_road1", kBarrierCleared, kBarrierStanding},
      {"felled tree", kTypeBarrier, "tree00", kBarrierCleared, kBarrierStanding},
      {"standing stone", kTypeBarrier, "stone00", kBarrierStanding, kBarrierStanding},
  };
  std::vector<cObject*> vObjects;
  float x = 100.0f;
  for (const tRow& row : vRows) {
    cObject* pObject = Make<cObject>(row.m_iType, row.m_pKind, {x += 150.0f, 500.0f});
    if (row.m_iType == kTypeBarrier) {
      pObject->SetState(row.m_iState);
    } else {
      static_cast<cBuild*>(pObject)->SetLevel(row.m_iState);
      static_cast<cBuild*>(pObject)->ResetPrices();
    }
    vObjects.push_back(pObject);
  }
  const auto stateOf = [](const cObject* p) {
    return p->GetType() == kTypeBarrier ? p->GetState() : static_cast<const cBuild*>(p)->GetLevel();
  };
  m_pLevel->SetNoOrderYet(false);
  m_pLevel->StartEarthquake(20);
  Steps(20);  // the start and 19 of its 20 shaking steps
  ASSERT_TRUE(m_pLevel->IsEarthquake());
  for (size_t i = 0; i < vRows.size(); ++i)
    EXPECT_EQ(stateOf(vObjects[i]), vRows[i].m_iState) << vRows[i].m_pWhat;
  Steps(2);  // the last shaking step and the end
  ASSERT_FALSE(m_pLevel->IsEarthquake());
  for (size_t i = 0; i < vRows.size(); ++i)
    EXPECT_EQ(stateOf(vObjects[i]), vRows[i].m_iAfter) << vRows[i].m_pWhat;
}

// An object taken off the level while the ground shakes is shaken no more.
TEST_F(LevelDisastersTest, AnObjectRemovedDuringAnEarthquakeIsLeftAlone) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  auto* pRoad = Make<cBarrier>(kTypeBarrier, "broken_road1", {300.0f, 500.0f});
  pRoad->SetState(kBarrierCleared);
  auto* pKept = Make<cBarrier>(kTypeBarrier, "broken_road1", {600.0f, 500.0f});
  pKept->SetState(kBarrierCleared);
  m_pLevel->SetNoOrderYet(false);
  m_pLevel->StartEarthquake(20);
  Steps(5);
  m_pLevel->RemoveObject(pRoad);
  EXPECT_EQ(pRoad->GetState(), kBarrierCleared);
  Steps(30);
  EXPECT_EQ(pKept->GetState(), kBarrierStanding);
}

TEST_F(LevelDisastersTest, AShowerWarnsFallsUnderAnEndlessQuakeAndEndsWithALastTremor) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  AddMeteorPoint({140.0f, 300.0f});
  AddMeteorPoint({220.0f, 300.0f});
  m_pLevel->Start();
  AddUnit(kTypeWorker, 4, kUnitInBase);
  auto* pRoad = Make<cBarrier>(kTypeBarrier, "broken_road1", {600.0f, 600.0f});
  pRoad->SetState(kBarrierCleared);  // mended, away from the meteor points
  auto* pHouse = Make<cBuild>(kTypeBuild, "house", {900.0f, 600.0f});
  pHouse->SetLevel(0);
  pHouse->ResetPrices();
  m_pLevel->StartMeteor(2);
  ASSERT_TRUE(m_pLevel->IsMeteorWarning());
  int iWarned = 0;
  for (; iWarned < 200 && m_pLevel->IsMeteorWarning(); ++iWarned) m_pLevel->Tick();
  EXPECT_NEAR(iWarned, 150, 1);  // 5 s
  EXPECT_TRUE(m_pLevel->IsEarthquakePending());
  EXPECT_EQ(m_pLevel->GetEarthquakeSteps(), 100000);
  Steps(1);
  EXPECT_TRUE(m_pLevel->IsEarthquake());
  EXPECT_TRUE(m_pLevel->IsMeteorFalling());
  // At most 1536 high, falling 200 a second: down within eight seconds.
  for (int i = 0; i < 300 && m_pLevel->IsMeteorFalling(); ++i) m_pLevel->Tick();
  EXPECT_FALSE(m_pLevel->IsMeteorFalling());
  EXPECT_EQ(m_pLevel->GetEarthquakeSteps(), 50);
  EXPECT_NE(std::find(m_Garden.m_vAchievements.begin(), m_Garden.m_vAchievements.end(), "achieve_028"),
            m_Garden.m_vAchievements.end());
  EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeBarrier, -1).size(), 3u);  // the road and two stones off it
  Steps(52);
  EXPECT_FALSE(m_pLevel->IsEarthquake());
  EXPECT_EQ(Offset(), vec2{});
  // The shower's tremors shake the camera only: what the meteors missed stands as it stood.
  EXPECT_EQ(pRoad->GetState(), kBarrierCleared);
  EXPECT_EQ(pHouse->GetLevel(), 0);
}

TEST_F(LevelDisastersTest, TheWarningHoldsTheDispatchOfUnits) {
  cTestUnit* pWorker = AddUnit(kTypeWorker, 4, kUnitInBase);
  AddMeteorPoint({140.0f, 300.0f});
  m_pLevel->Start();
  pWorker = AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  m_pLevel->StartMeteor(1);
  m_pLevel->AddWorkOrder(pTarget, 1, kTypeWorker);
  Steps(100);
  EXPECT_EQ(pWorker->GetState(), kUnitInBase);
  EXPECT_EQ(m_pLevel->GetWorkOrders().front().m_pUnit, nullptr);
}

struct tRuleCase {
  const char* m_pLevel;
  float m_fSeconds;  // of running clock to the first disaster
  bool m_bShower;
};

class LevelDisasterRuleTest : public LevelDisastersTest, public ::testing::WithParamInterface<tRuleCase> {};

TEST_P(LevelDisasterRuleTest, TheNamedLevelsDisastersComeWithTheClock) {
  const tRuleCase& c = GetParam();
  m_pLevel->InitLevel(c.m_pLevel);
  AddMeteorPoint({140.0f, 300.0f});
  m_pLevel->Start();
  AddUnit(kTypeWorker, 4, kUnitInBase);
  m_pLevel->SetMode(kModePlay);
  m_pLevel->SetNoOrderYet(true);
  Steps(300);  // no order yet: the clock stands
  EXPECT_FALSE(m_pLevel->IsMeteorWarning() || m_pLevel->IsEarthquakePending());
  m_pLevel->SetNoOrderYet(false);
  const int iSteps = static_cast<int>(c.m_fSeconds * 30.0f);
  Steps(iSteps);
  EXPECT_FALSE(m_pLevel->IsMeteorWarning() || m_pLevel->IsEarthquakePending() || m_pLevel->IsEarthquake());
  Steps(3);
  EXPECT_EQ(m_pLevel->IsMeteorWarning(), c.m_bShower);
  EXPECT_EQ(m_pLevel->IsEarthquake(), !c.m_bShower);
}

// A shower that still warns because no worker came home is not joined by the next ones: the meteors
// waiting to fall stay those of the one shower however long the crew is out, and the next shower
// comes 45 s of running clock after the last one has landed.
TEST_F(LevelDisastersTest, ShowersOnTheClockWaitForTheLastOneToLand) {
  m_pLevel->InitLevel("627");
  // Six points: the stones of the first shower leave three for the next.
  for (int i = 0; i < 6; ++i) AddMeteorPoint({140.0f + 100.0f * static_cast<float>(i), 300.0f});
  m_pLevel->Start();
  cTestUnit* pWorker = AddUnit(kTypeWorker, 4, kUnitIdle);  // out on the road
  m_pLevel->SetMode(kModePlay);
  m_pLevel->SetNoOrderYet(false);
  Steps(46 * 30);
  ASSERT_TRUE(m_pLevel->IsMeteorWarning());
  EXPECT_EQ(m_pLevel->GetMeteorShower().GetCount(), 3);
  Steps(200 * 30);  // four more showers' time, and no one at home
  EXPECT_TRUE(m_pLevel->IsMeteorWarning());
  EXPECT_EQ(m_pLevel->GetMeteorShower().GetCount(), 3);
  pWorker->SetState(kUnitInBase);
  for (int i = 0; i < 400 && !m_pLevel->IsMeteorFalling(); ++i) m_pLevel->Tick();
  for (int i = 0; i < 300 && m_pLevel->IsMeteorFalling(); ++i) m_pLevel->Tick();
  ASSERT_FALSE(m_pLevel->IsMeteorFalling());
  Steps(44 * 30);
  EXPECT_FALSE(m_pLevel->IsMeteorWarning());
  Steps(2 * 30);
  EXPECT_TRUE(m_pLevel->IsMeteorWarning());
  EXPECT_EQ(m_pLevel->GetMeteorShower().GetCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDisasterRuleTest,
                         ::testing::Values(tRuleCase{"627", 45.0f, true}, tRuleCase{"663", 45.0f, true},
                                           tRuleCase{"626", 50.0f, false}, tRuleCase{"656", 50.0f, false}),
                         [](const ::testing::TestParamInfo<tRuleCase>& rule) {
                           return std::string("Level") + rule.param.m_pLevel;
                         });

}  // namespace
}  // namespace qel::test
