// Routes to units, the dispatch of the nearest free unit to each waiting order, and cancelling
// orders with their refunds.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

// These tests put units and targets on the nodes of a short road, then either ask the level for a
// route directly or queue an order and let a step hand it out. AddWorkOrder takes the price from
// the stock or refuses, and Tick later ties the order to a free unit. The tests set unit states by
// hand to make a unit busy, walking or working, because cancelling treats these differently. Route
// queries need no step, while an order has no unit until Tick has run.
class LevelDispatchTest : public ::testing::Test, public cLevelPlayFixture {
 protected:
  // Seven nodes: room for units three and five hops from node 0.
  LevelDispatchTest() : cLevelPlayFixture(7) {}
};

// One road layout and the unit expected from it. With {{3, 1}, 0, 1} the units are three nodes and
// one node from target node 0, so the second, index 1, is found.
struct tNearestCase {
  std::vector<int> m_vUnitNodes;  // in the order the units are added
  int m_iTargetNode;
  // Used unchecked as an index into the added units, so it must stay below the size of
  // m_vUnitNodes.
  int m_iChosen;  // index of the unit found
};

class LevelNearestUnitTest : public ::testing::TestWithParam<tNearestCase>, public cLevelPlayFixture {};

TEST_P(LevelNearestUnitTest, FindsTheUnitFewestNodesAway) {
  const tNearestCase& c = GetParam();
  std::vector<cTestUnit*> vUnits;
  for (int iNode : c.m_vUnitNodes) vUnits.push_back(AddUnit(kTypeWorker, iNode, kUnitInBase));
  cTypedObject* pTarget = AddTarget(c.m_iTargetNode, kTypeWorker);
  cGameObject* pFound = nullptr;
  const std::vector<vec2> vPoints =
      m_pLevel->FindNearestUnitRoute(pTarget, &pFound, kTypeWorker, false, false, nullptr, -1);
  // An ASSERT, since pFound is dereferenced below and a search without a result would leave it
  // null.
  ASSERT_EQ(pFound, vUnits[static_cast<size_t>(c.m_iChosen)]);
  // Stops the test before front() and back(), which are undefined on an empty vector.
  ASSERT_FALSE(vPoints.empty());
  // From the target to the unit.
  EXPECT_EQ(vPoints.front(), pTarget->GetPosition());
  EXPECT_EQ(vPoints.back(), pFound->GetPosition());
}

// The first two rows swap the order in which the same nodes are filled, so the distance and not
// the adding order must decide.
INSTANTIATE_TEST_SUITE_P(
    Line, LevelNearestUnitTest,
    testing::Values(tNearestCase{{3, 1}, 0, 1}, tNearestCase{{1, 3}, 0, 0},
                    // Of two units on one node only the later is a candidate.
                    tNearestCase{{3, 3}, 0, 1},
                    // A unit on the target's node wins at once.
                    tNearestCase{{1, 2}, 2, 1}));

TEST_F(LevelDispatchTest, AUnitOnTheTargetsNodeGetsOnlyTheApproachPoints) {
  cTestUnit* pUnit = AddUnit(kTypeWorker, 2, kUnitInBase);
  // Shifts the unit away from the node, so that the two expected points differ and their order,
  // target first, is checked too.
  pUnit->MoveByXY(0.0f, 10.0f);
  cTypedObject* pTarget = AddTarget(2, kTypeWorker);
  cGameObject* pFound = nullptr;
  const std::vector<vec2> vPoints =
      m_pLevel->FindNearestUnitRoute(pTarget, &pFound, kTypeWorker, false, false, nullptr, -1);
  EXPECT_EQ(pFound, pUnit);
  EXPECT_EQ(vPoints, (std::vector<vec2>{pTarget->GetPosition(), pUnit->GetPosition()}));
}

TEST_F(LevelDispatchTest, NoUnitOnTheRoadIsToldApartFromNoRoute) {
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  // An empty road gives kReachNoUnit, which says that no worker exists rather than that the way is
  // blocked.
  EXPECT_EQ(m_pLevel->HasUnitRoute(pTarget, kTypeWorker, false, false, nullptr, -1), kReachNoUnit);
  AddUnit(kTypeWorker, 4, kUnitInBase);
  // Node 2 lies between the target on node 0 and the worker on node 4, so the stone cuts the only
  // way along the line.
  cTypedObject* pStone = AddTarget(2, 0);
  m_pLevel->AddRoadObject(pStone);
  EXPECT_EQ(m_pLevel->HasUnitRoute(pTarget, kTypeWorker, false, false, nullptr, -1), kReachNone);
  m_pLevel->RemoveRoadObject(pStone);
  // The same question succeeds straight after the stone is gone, with no step between: the level
  // works the route out anew on each of these calls.
  EXPECT_EQ(m_pLevel->HasUnitRoute(pTarget, kTypeWorker, false, false, nullptr, -1), kReachOk);
}

TEST_F(LevelDispatchTest, TheNearerOfTwoFreeWorkersGetsTheOrderAtTheEndOfTheStep) {
  cTestUnit* pFar = AddUnit(kTypeWorker, 5, kUnitInBase);
  cTestUnit* pNear = AddUnit(kTypeWorker, 3, kUnitInBase);
  // This worker is the closest, one node away, but it is already walking to a target. The choice
  // is therefore between the free ones at three and five nodes.
  cTestUnit* pBusy = AddUnit(kTypeWorker, 1, kUnitToTarget);
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  ASSERT_TRUE(m_pLevel->AddWorkOrder(pTarget, 1, kTypeWorker));
  m_pLevel->Tick();
  const cWorkOrder& order = m_pLevel->GetWorkOrders().front();
  EXPECT_EQ(order.m_pUnit, pNear);
  EXPECT_EQ(pNear->Count(kMsgOrderGiven), 1);
  // Message counts cannot be negative, so a sum of zero means that neither unit was told.
  EXPECT_EQ(pFar->Count(kMsgOrderGiven) + pBusy->Count(kMsgOrderGiven), 0);
  // Given once: the next step leaves it.
  m_pLevel->Tick();
  EXPECT_EQ(pNear->Count(kMsgOrderGiven), 1);
}

TEST_F(LevelDispatchTest, AnOrderWithoutAFreeUnitWaits) {
  // The only medic is on its way elsewhere, so the order stays in the list with a null unit and
  // each later step tries again.
  cTestUnit* pUnit = AddUnit(kTypeMedic, 3, kUnitToTarget);
  cTypedObject* pTarget = AddTarget(0, kTypeMedic);
  m_pLevel->AddWorkOrder(pTarget, 1, kTypeMedic);
  m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetWorkOrders().front().m_pUnit, nullptr);
  // An idle unit counts as free just as one in its base does, so the next step can hand over the
  // waiting order.
  pUnit->SetState(kUnitIdle);
  m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetWorkOrders().front().m_pUnit, pUnit);
}

TEST_F(LevelDispatchTest, AnOrderThatTheStockCannotPayIsNotQueued) {
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  // The price is one more than the stock of 4 set below, the smallest shortfall that must be
  // refused.
  pTarget->m_Price = {0, 5, 0, 0, 0};
  m_pLevel->SetStock({0, 4, 0, 0, 0});
  // Set so that a refused order can be seen to leave the flag alone; the level must still count as
  // waiting for its first order.
  m_pLevel->SetNoOrderYet(true);
  EXPECT_FALSE(m_pLevel->AddWorkOrder(pTarget, 1, kTypeWorker));
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
  EXPECT_TRUE(m_pLevel->IsNoOrderYet());
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 4, 0, 0, 0}));
  // A level's own order is free: nothing taken, nothing given back.
  ASSERT_TRUE(m_pLevel->AddWorkOrder(pTarget, 0, kTypeWorker, true));
  EXPECT_TRUE(m_pLevel->GetWorkOrders().front().m_bFree);
  // With a zero cost on the order, cancelling leaves the stock at 4 although the target's price is
  // 5.
  EXPECT_TRUE(m_pLevel->GetWorkOrders().front().m_Cost.IsZero());
  m_pLevel->CancelWorkOrders();
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 4, 0, 0, 0}));
}

// Follows one resource through the test: 10 less the prices 2 and 3 leaves 5, and the cancelled
// first order gives its 2 back, which makes 7.
TEST_F(LevelDispatchTest, CancellingRefundsTheWalkingUnitsOrderAndKeepsTheWorkingOne) {
  cTestUnit* pWalker = AddUnit(kTypeWorker, 3, kUnitInBase);
  cTypedObject* pFirst = AddTarget(0, kTypeWorker);
  pFirst->m_Price = {0, 2, 0, 0, 0};
  m_pLevel->SetStock({0, 10, 0, 0, 0});
  m_pLevel->AddWorkOrder(pFirst, 1, kTypeWorker);
  m_pLevel->Tick();
  // Puts the first unit on its way. It is then no longer free for the second order, and its own
  // order can still be withdrawn.
  pWalker->SetState(kUnitToTarget);
  cTestUnit* pWorker = AddUnit(kTypeWorker, 6, kUnitInBase);
  cTypedObject* pSecond = AddTarget(6, kTypeWorker);
  pSecond->m_Price = {0, 3, 0, 0, 0};
  m_pLevel->AddWorkOrder(pSecond, 1, kTypeWorker);
  m_pLevel->Tick();
  // Confirms who holds the second order before that unit is put to work; otherwise the cancel
  // below would meet the wrong states.
  ASSERT_EQ(m_pLevel->GetWorkOrders().back().m_pUnit, pWorker);
  pWorker->SetState(3);  // at work
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 5, 0, 0, 0}));
  // The cancel comes in as play input here, not through a direct call of CancelWorkOrders.
  m_pLevel->OnPlayEvent(kWidgetMouseDown, 2);
  ASSERT_EQ(m_pLevel->GetWorkOrders().size(), 1u);
  EXPECT_EQ(m_pLevel->GetWorkOrders().front().m_pTarget, pSecond);
  // A withdrawn order is undone on three sides: the target is told once, its queue count falls to
  // zero and the unit loses its pointer.
  EXPECT_EQ(pFirst->Count(kMsgOrderWithdrawn), 1);
  EXPECT_EQ(pFirst->GetQueuedOrders(), 0);
  EXPECT_EQ(pWalker->m_pOrder, nullptr);
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 7, 0, 0, 0}));
  // The refund of 2 is counted as income as well as returned to the stock.
  EXPECT_EQ(m_pLevel->GetIncome(), 2);
}

TEST_F(LevelDispatchTest, AWorkerGoesToTheFinishBaseItCanReach) {
  cTestUnit* pWorker = AddUnit(kTypeWorker, 0, kUnitInBase);
  // Without a finish base to reach the call reports false and must leave the unit's state as it
  // was.
  EXPECT_FALSE(m_pLevel->SendToFinishBase(pWorker));
  EXPECT_EQ(pWorker->GetState(), kUnitInBase);
  AddTarget(5, 0, kTypeFinishBase);
  EXPECT_TRUE(m_pLevel->SendToFinishBase(pWorker));
  EXPECT_EQ(pWorker->GetState(), kUnitToBase);
}

TEST_F(LevelDispatchTest, NothingReadsACancelledOrderAfterwards) {
  cTestUnit* pUnit = AddUnit(kTypeWorker, 2, kUnitInBase);
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  m_pLevel->AddWorkOrder(pTarget, 7, kTypeWorker);
  m_pLevel->Tick();
  ASSERT_NE(pUnit->m_pOrder, nullptr);
  pUnit->SetState(kUnitToTarget);
  // One step with the unit walking, so that it is using its order when the cancel comes.
  m_pLevel->Tick();
  m_pLevel->CancelWorkOrders();
  // The unit reads its order on every step: under the address sanitizer a freed one would show.
  for (int i = 0; i < 100; ++i) m_pLevel->Tick();
  EXPECT_EQ(pUnit->m_pOrder, nullptr);
  // The unit keeps its own copy of the order's value 7, which outlives the order itself.
  EXPECT_EQ(pUnit->m_iOrderValue, 7);
}

// A target taken off the scene takes the orders no unit took with it, paid back; no unit is later
// sent to it.
TEST_F(LevelDispatchTest, AnObjectTakenOffTheSceneTakesItsWaitingOrdersWithItPaidBack) {
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  pTarget->m_Price = {0, 2, 0, 0, 0};
  m_pLevel->SetStock({0, 10, 0, 0, 0});
  m_pLevel->AddWorkOrder(pTarget, 1, kTypeWorker);
  // No step has run since the order was queued, so no unit holds it. Its price of 2 goes back, and
  // the stock returns from 8 to 10.
  m_pLevel->RemoveObject(pTarget);
  EXPECT_TRUE(m_pLevel->GetWorkOrders().empty());
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 10, 0, 0, 0}));
  // A free worker added after the removal would be given any order still left in the list at the
  // next step.
  cTestUnit* pUnit = AddUnit(kTypeWorker, 2, kUnitInBase);
  m_pLevel->Tick();
  EXPECT_EQ(pUnit->m_pOrder, nullptr);
}

}  // namespace
}  // namespace qel::test
