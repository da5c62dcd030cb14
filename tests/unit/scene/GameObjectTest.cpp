/*
 * Checks the behaviour that game objects share, using a test object placed in a level that the
 * fixture owns. Messages move the counters of queued orders and working units, UpdateTimer runs
 * the work and sends the finish message, and CanSendUnit combines those counters with the level's
 * darkness, stock and road graph into one answer code. The remaining tests cover state changes,
 * hit testing, ground size, children and sprite series. Tests that need another level or a road
 * install it in m_pLevel before they ask anything of the object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/objects/units/Man.h"
#include "game/scene/road/RoadGameData.h"
#include "tests/support/LevelScene.h"

namespace qel::test {
namespace {

constexpr float kStep = 1.0f / 30.0f;  // work of one unit of speed 1 in a fixed step

// A level whose night and lights the test decides; the real ones come with the night cycle.
class cNightLevel : public cMagicWidget {
 public:
  // Reports darkness whatever the level's name is, so a test can combine a dark night with a level
  // that has no darkness.
  bool IsDark() const override { return m_bDark; }
  bool IsUnderLight(const cGameObject*) const override { return m_bLit; }
  bool m_bDark = false;
  bool m_bLit = false;
};

class GameObjectTest : public ::testing::Test, public cLevelSceneFixture {};

TEST_F(GameObjectTest, IsAGameObjectInLayerFive) {
  cTestGameObject* pObject = AddObject("", {});
  EXPECT_EQ(pObject->GetType(), 10);
  EXPECT_TRUE(pObject->IsKindOf(10));
  // An object also answers to the type of its base, not just to its own type 10.
  EXPECT_TRUE(pObject->IsKindOf(1));
  EXPECT_FALSE(pObject->IsKindOf(103));
  EXPECT_EQ(pObject->GetLayer(), 5);
  EXPECT_EQ(m_pLevel->GetLayer(5).size(), 1u);
}

TEST_F(GameObjectTest, SixSecondWorkStartsRunsOneHundredEightyStepsThenFinishesOnce) {
  cTestGameObject* pObject = AddObject("", {});
  pObject->SetWorkTime(6.0f);
  // The starting call uses up no work time, otherwise the progress checked below would be one step
  // ahead.
  EXPECT_EQ(pObject->UpdateTimer(kStep), kTimerStarted);
  EXPECT_TRUE(pObject->IsWorking());
  for (int i = 0; i < 180; ++i) {
    ASSERT_EQ(pObject->UpdateTimer(kStep), kTimerRunning) << "step " << i;
    if (i == 89) {
      // Index 89 is the 90th running step, and 90 / 180 = 0.5. The tolerance covers the rounding
      // that builds up because 1/30 has no exact float value.
      EXPECT_NEAR(pObject->GetWorkProgress(), 0.5f, 1e-4f);  // after 3 s of work
    }
  }
  EXPECT_EQ(pObject->Count(kMsgWorkFinished), 0);
  // The finishing call returns the same code as an object with nothing to do, so a caller learns
  // of the end from kMsgWorkFinished and not from the result.
  EXPECT_EQ(pObject->UpdateTimer(kStep), kTimerIdle);
  EXPECT_EQ(pObject->Count(kMsgWorkFinished), 1);
  EXPECT_FALSE(pObject->IsWorking());
  EXPECT_EQ(pObject->GetRemainingWork(), 0.0f);
  // The next call starts a new run.
  EXPECT_EQ(pObject->UpdateTimer(kStep), kTimerStarted);
}

TEST_F(GameObjectTest, FinishedWorkSendsTheUnitsAway) {
  cTestGameObject* pObject = AddObject("", {});
  pObject->SetWorkTime(kStep);
  // An order has to be queued before work starts: the start message moves one unit from the queued
  // to the working counter.
  pObject->OnMessage(kMsgOrderQueued, 0);
  pObject->OnMessage(kMsgWorkStarted, 0);
  EXPECT_EQ(pObject->GetWorkingUnits(), 1);
  // This call only starts the run; the next one uses up the single step of work and finishes.
  pObject->UpdateTimer(kStep);
  EXPECT_EQ(pObject->UpdateTimer(kStep), kTimerIdle);
  EXPECT_EQ(pObject->GetWorkingUnits(), 0);
}

TEST_F(GameObjectTest, NoWorkTimeReportsIdleAndSendsNothing) {
  cTestGameObject* pObject = AddObject("", {});
  EXPECT_EQ(pObject->UpdateTimer(kStep), kTimerIdle);
  EXPECT_EQ(pObject->UpdateTimer(kStep), kTimerIdle);
  EXPECT_EQ(pObject->Count(kMsgWorkFinished), 0);
  // Without a work time there is nothing to divide by, and progress must still be a plain 0.
  EXPECT_EQ(pObject->GetWorkProgress(), 0.0f);
}

TEST_F(GameObjectTest, OrderMessagesMoveTheCountersNeverBelowZero) {
  cTestGameObject* pObject = AddObject("", {});
  pObject->OnMessage(kMsgOrderQueued, 0);
  pObject->OnMessage(kMsgOrderQueued, 0);
  EXPECT_EQ(pObject->GetQueuedOrders(), 2);
  // Starting work takes one order out of the queue, so 2 queued and 0 working become 1 and 1.
  pObject->OnMessage(kMsgWorkStarted, 0);
  EXPECT_EQ(pObject->GetQueuedOrders(), 1);
  EXPECT_EQ(pObject->GetWorkingUnits(), 1);
  pObject->OnMessage(kMsgOrderWithdrawn, 0);
  pObject->OnMessage(kMsgOrderWithdrawn, 0);  // a withdrawal without its order
  EXPECT_EQ(pObject->GetQueuedOrders(), 0);
}

// The flag is cleared by Update and not by the message itself, and it stays cleared even when the
// order is withdrawn before the next step.
TEST_F(GameObjectTest, TheFirstStepWithAnOrderClearsTheNotYetOrderedFlag) {
  cTestGameObject* pObject = AddObject("", {});
  pObject->Update();
  EXPECT_TRUE(pObject->GetFlag());
  pObject->OnMessage(kMsgOrderQueued, 0);
  EXPECT_TRUE(pObject->GetFlag());
  pObject->Update();
  EXPECT_FALSE(pObject->GetFlag());
  pObject->OnMessage(kMsgOrderWithdrawn, 0);
  pObject->Update();
  EXPECT_FALSE(pObject->GetFlag());
}

TEST_F(GameObjectTest, StateChangesAskTheStateChangeOperation) {
  class cStubborn : public cGameObject {
   public:
    using cGameObject::cGameObject;
    // Any non-zero answer refuses the change and leaves the old state in place; zero lets it
    // through. Here only the step from 1 to 2 is refused.
    int OnStateChange(int iOld, int iNew) override { return iOld == 1 && iNew == 2 ? 5 : 0; }
  };
  cStubborn object(m_pLevel.get());
  object.SetState(1);
  object.SetState(2);
  EXPECT_EQ(object.GetState(), 1);
  object.SetState(3);
  EXPECT_EQ(object.GetState(), 3);
}

// The send check, step by step: places, darkness, reach and price.
struct tSendCase {
  const char* m_pWhat;
  int m_iPlaces;
  int m_iQueued;
  int m_iWorking;
  const char* m_pLevel;  // the level's name: "655" has darkness
  bool m_bDark;
  bool m_bLit;
  // The type of unit the object asks for, which decides whether the level must have such a unit or
  // a road to it.
  int m_iServiceType;
  cResources m_Price;
  cResources m_Stock;
  // Codes as the cases use them: -2 no free place, 4 dark and unlit, 3 no unit that can come, 2
  // price not in stock, 0 may be sent.
  int m_iExpected;
};

class GameObjectSendTest : public ::testing::TestWithParam<tSendCase>, public cLevelSceneFixture {};

TEST_P(GameObjectSendTest, AnswersTheFirstReasonThatApplies) {
  const tSendCase& c = GetParam();
  m_pLevel.reset();
  // Held by its own type until it is set up, because the two night flags exist only on
  // cNightLevel.
  auto pLevel = std::make_unique<cNightLevel>();
  pLevel->InitLevel(c.m_pLevel);
  pLevel->m_bDark = c.m_bDark;
  pLevel->m_bLit = c.m_bLit;
  pLevel->SetStock(c.m_Stock);
  // The level has to be in place before AddObject, which puts the object into m_pLevel. pLevel is
  // empty from here on.
  m_pLevel = std::move(pLevel);
  cTestGameObject* pObject = AddObject("", {});
  pObject->SetServicePlaces(c.m_iPlaces);
  // Units at work are queued too, since each start message takes one order back out. With 1 queued
  // and 2 working, 3 orders go in, 2 start and 1 remains.
  for (int i = 0; i < c.m_iQueued + c.m_iWorking; ++i) pObject->OnMessage(kMsgOrderQueued, 0);
  for (int i = 0; i < c.m_iWorking; ++i) pObject->OnMessage(kMsgWorkStarted, 0);
  pObject->m_iServiceType = c.m_iServiceType;
  pObject->m_Price = c.m_Price;
  EXPECT_EQ(pObject->CanSendUnit(), c.m_iExpected) << c.m_pWhat;
}

const cResources kTwoWood{0, 2, 0, 0, 0};

// Rows that match several reasons fix the order of the checks: a full object on a dark level
// answers -2, not 4. Two orders for one place show that the limit is not a test for equality.
// Level "001" ignores darkness even when the night flag is set. The last row has plenty of the
// other resources, but 1 of the second kind does not cover a price of 2.
INSTANTIATE_TEST_SUITE_P(
    Codes, GameObjectSendTest,
    testing::Values(
        tSendCase{"one place, one queued order", 1, 1, 0, "001", false, false, kTypePlane, {}, {}, -2},
        tSendCase{"one place, one working unit", 1, 0, 1, "001", false, false, kTypePlane, {}, {}, -2},
        tSendCase{"more queued than places", 1, 2, 0, "001", false, false, kTypePlane, {}, {}, -2},
        tSendCase{"places before darkness", 1, 1, 0, "655", true, false, kTypePlane, {}, {}, -2},
        tSendCase{"dark level, dark, unlit", 2, 1, 0, "655", true, false, kTypePlane, {}, {}, 4},
        tSendCase{"dark level, dark, lit", 2, 1, 0, "655", true, true, kTypePlane, {}, {}, 0},
        tSendCase{"dark level by day", 1, 0, 0, "629", false, false, kTypePlane, {}, {}, 0},
        tSendCase{"no darkness on the level", 1, 0, 0, "001", true, false, kTypePlane, {}, {}, 0},
        tSendCase{"no helicopter", 1, 0, 0, "001", false, false, kTypeHelicopter, {}, {}, 3},
        tSendCase{"no worker on the road", 1, 0, 0, "001", false, false, 104, {}, {}, 3},
        tSendCase{"price in stock", 1, 0, 0, "001", false, false, kTypePlane, kTwoWood, {0, 2, 0, 0, 0}, 0},
        tSendCase{
            "price not in stock", 1, 0, 0, "001", false, false, kTypePlane, kTwoWood, {9, 1, 9, 9, 9}, 2}));

// A unit of type 103 standing on a road node.
// Every unit the level asks about is on the unit base.
class cTestUnit : public cMan {
 public:
  using cMan::cMan;
};

TEST_F(GameObjectTest, ReachOverTheRoadIsCachedUntilTheCheckIsMarkedAgain) {
  // Nodes 0 - 1 - 2; the target at 0, the unit at 2.
  cRoadGameData road;
  for (float x : {0.0f, 40.0f, 80.0f}) road.AddNode({x, 0.0f});
  road.BuildGraph();
  m_pLevel->SetRoadGraph(&road);
  cTestGameObject* pTarget = AddObject("", {});
  pTarget->SetRoadNodes({0});
  pTarget->m_iServiceType = kTypeMan;
  // This first question also stores its answer, which is why adding a unit below changes nothing
  // until MarkRouteCheck is called.
  EXPECT_EQ(pTarget->CanSendUnit(), kSendNoUnit);
  auto* pUnit = new cTestUnit(m_pLevel.get());
  m_pLevel->AddObject(pUnit, 0);
  pUnit->SetRoadNodes({2});
  EXPECT_EQ(pTarget->CanSendUnit(), kSendNoUnit);  // the cached answer
  pTarget->MarkRouteCheck();
  EXPECT_EQ(pTarget->CanSendUnit(), kSendOk);
  cTestGameObject blocker(m_pLevel.get());
  // Node 1 is the only link between the unit and the target, so covering it cuts the route.
  road.AddBlocker(&blocker, road.GetNodeRect(1));
  EXPECT_EQ(pTarget->CanSendUnit(), kSendOk);
  pTarget->MarkRouteCheck();
  EXPECT_EQ(pTarget->CanSendUnit(), kSendPathBlocked);
  // The road is a local that dies before the fixture's level, so the level must let go of it
  // first.
  m_pLevel->SetRoadGraph(nullptr);
}

TEST_F(GameObjectTest, HitTestIsStrictlyInsideTheFrame) {
  // The second pair is the point of the frame that sits on the object's position: 100 - 10 = 90
  // and 50 - 5 = 45.
  DefineArea("box", {20.0f, 10.0f}, {10.0f, 5.0f});  // frame (90, 45) .. (110, 55) at (100, 50)
  cTestGameObject* pObject = AddObject("box", {100.0f, 50.0f});
  EXPECT_EQ(pObject->HitTest({100.0f, 50.0f}), 1);
  EXPECT_EQ(pObject->HitTest({90.0f, 50.0f}), 0);
  EXPECT_EQ(pObject->HitTest({110.0f, 50.0f}), 0);
  EXPECT_EQ(pObject->HitTest({100.0f, 55.0f}), 0);
  EXPECT_EQ(pObject->HitTest({90.01f, 45.01f}), 1);
  EXPECT_EQ(AddObject("", {100.0f, 50.0f})->HitTest({100.0f, 50.0f}), 0);  // no sprite
}

TEST_F(GameObjectTest, GroundRectAndRadiusFollowTheFrameWidth) {
  DefineArea("wide", {50.0f, 30.0f}, {25.0f, 0.0f});
  cTestGameObject* pObject = AddObject("wide", {100.0f, 40.0f});
  // 50 x 20 around (100, 40), grown by 15 on every side.
  const rect ground = pObject->GetGroundRect();
  // Half of 50 is 25, so x = 100 - 25 - 15 = 60 and w = 50 + 2 x 15 = 80. In the same way y = 40 -
  // 10 - 15 = 15 and h = 20 + 30 = 50. The frame's height of 30 plays no part.
  EXPECT_FLOAT_EQ(ground.x, 60.0f);
  EXPECT_FLOAT_EQ(ground.y, 15.0f);
  EXPECT_FLOAT_EQ(ground.w, 80.0f);
  EXPECT_FLOAT_EQ(ground.h, 50.0f);
  EXPECT_EQ(pObject->GetRadius(), 25.0f);
  cTestGameObject* pChild = AddObject("", {0.0f, 0.0f});
  pObject->AttachChild(pChild);
  // With a child that has no sprite attached, the radius is 0 although the parent's own frame is
  // unchanged.
  EXPECT_EQ(pObject->GetRadius(), 0.0f);
}

TEST_F(GameObjectTest, FindNearestTakesTheFirstOfTheNearestChildren) {
  cTestGameObject* pObject = AddObject("", {5.0f, 5.0f});
  // Without children the object's own position is the answer.
  EXPECT_EQ(pObject->FindNearest({100.0f, 100.0f}), (vec2{5.0f, 5.0f}));
  cTestGameObject* pLeft = AddObject("", {-10.0f, 0.0f});
  cTestGameObject* pRight = AddObject("", {10.0f, 0.0f});
  pObject->AttachChild(pLeft);
  pObject->AttachChild(pRight);
  // Both children are 10 away, and the one attached first wins. The result is in scene
  // coordinates, not shifted by the parent's (5, 5).
  EXPECT_EQ(pObject->FindNearest({0.0f, 0.0f}), (vec2{-10.0f, 0.0f}));
  EXPECT_EQ(pObject->FindNearest({9.0f, 0.0f}), (vec2{10.0f, 0.0f}));
  EXPECT_EQ(pObject->GetChildCount(), 2);
  EXPECT_EQ(pObject->GetChild(1), pRight);
  EXPECT_EQ(pObject->GetChild(2), nullptr);
}

TEST_F(GameObjectTest, SpriteSeriesAddsOneAnimationPerIndex) {
  DefineArea("walk0", {4.0f, 4.0f}, {});
  DefineArea("walk1", {6.0f, 4.0f}, {});
  cTestGameObject* pObject = AddObject("", {});
  // Pairs run0 with walk0 and run1 with walk1. The two areas differ in width, so a frame width of
  // 6 proves that run1 shows walk1.
  pObject->AddSpriteSeries("run", "walk", 2);
  pObject->SetAnimation("run1", 0);
  ASSERT_NE(pObject->GetSprite(), nullptr);
  EXPECT_EQ(pObject->GetFrameRect().w, 6.0f);
}

}  // namespace
}  // namespace qel::test
