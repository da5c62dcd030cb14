// A worker's whole errand on a small level: out of its base, along the road, the tree cleared, the
// wood carried home into the stock. The level's dispatch is played by the test as the level does
// it: the nearest free worker by road gets the reversed route and the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/hazards/Barrier.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Worker.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

class WorkerWalkTest : public cObjectLevelTest {
 protected:
  WorkerWalkTest() {
    m_Sprites.DefineArea("bar_tree00", {40, 40});
    m_Sprites.DefineArea("base0", {60, 60});
    m_Sprites.DefineSeries("worker_run", {20, 40});
    m_Sprites.DefineSeries("worker_bag", {20, 40});
    m_Sprites.DefineSeries("worker_wood", {20, 40}, 4);
  }
  // What the level's dispatch does for an order on the target.
  cWorker* Dispatch(cGameObject* pTarget) {
    cWorkOrder& order = m_Level.AddOrder(pTarget, kTypeWorker);
    cGameObject* pUnit = nullptr;
    std::vector<vec2> vRoute = m_Level.FindNearestUnitRoute(
        pTarget, &pUnit, kTypeWorker, true, false,
        [](const cGameObject& unit) { return static_cast<const cMan&>(unit).IsFree(); }, -1);
    if (!pUnit) return nullptr;
    std::reverse(vRoute.begin(), vRoute.end());
    order.m_pUnit = pUnit;
    auto* pWorker = static_cast<cWorker*>(pUnit);
    pWorker->OnMessage(kMsgOrderGiven, reinterpret_cast<tMessageParam>(&order));
    pWorker->GoToTarget(vRoute, &order);
    return pWorker;
  }
  // Fixed steps of the whole level until the worker is in the state, at most the seconds.
  bool RunUntil(const cWorker* pWorker, int iState, float fSeconds) {
    for (int i = 0; i < static_cast<int>(fSeconds * 30.0f); ++i) {
      if (pWorker->GetState() == iState) return true;
      m_Level.Step();
    }
    return pWorker->GetState() == iState;
  }
};

TEST_F(WorkerWalkTest, AWorkerLeavesItsBaseClearsTheTreeAndCarriesTheWoodHome) {
  cBase* pBase = NewBase(kTypeWorkerBase, &m_Level);
  pBase->SetPosition(260, 100);
  m_Level.AddObject(pBase, 0);
  pBase->SetKind("");
  m_Level.AttachToRoad(pBase);
  auto* pTree = Add<cBarrier>({140, 90});
  pTree->SetKind("tree00");
  m_Level.AttachToRoad(pTree);
  auto* pWorker = Add<cWorker>({260, 100});
  pWorker->SetKind("");
  ASSERT_TRUE(pWorker->GoToBase());
  ASSERT_TRUE(RunUntil(pWorker, kUnitInBase, 1.0f));
  EXPECT_EQ(pBase->GetUnitCount(), 1);
  const int iNode = m_Level.FindNearestNode({140, 100});
  EXPECT_TRUE(m_Level.Road().IsBlocked(iNode));
  EXPECT_EQ(m_Level.m_iLiveBarriers, 1);

  ASSERT_EQ(Dispatch(pTree), pWorker);
  EXPECT_EQ(pWorker->GetState(), kUnitToTarget);
  EXPECT_EQ(pBase->GetUnitCount(), 0);
  m_Level.Step();
  EXPECT_EQ(pWorker->GetAnimationName(), "run4");  // off to the left
  // 120 units of road at 220 per second, then 4 s of work.
  ASSERT_TRUE(RunUntil(pWorker, kUnitWorking, 1.0f));
  EXPECT_EQ(pWorker->GetAnimationBase(), "worker_wood");
  EXPECT_EQ(pTree->GetWorkingUnits(), 1);
  ASSERT_TRUE(RunUntil(pWorker, kUnitToBase, 4.2f));
  EXPECT_EQ(pTree->GetState(), kBarrierCleared);
  EXPECT_FALSE(m_Level.Road().IsBlocked(iNode));
  EXPECT_EQ(m_Level.CountPosted(kEventObjectFreed), 1);
  EXPECT_EQ(m_Level.m_iLiveBarriers, 0);
  EXPECT_TRUE(m_Level.Orders().empty());
  EXPECT_EQ(pWorker->GetCarried(), (cResources{0, 20, 0, 0, 0}));
  EXPECT_EQ(pWorker->GetAnimationBase(), "bag");
  EXPECT_EQ(m_Level.GetStock().Get(kResourceWood), 0);

  ASSERT_TRUE(RunUntil(pWorker, kUnitInBase, 1.0f));
  EXPECT_EQ(m_Level.GetStock().Get(kResourceWood), 20);
  EXPECT_EQ(m_Level.m_iIncomes, 1);
  EXPECT_EQ(pBase->GetUnitCount(), 1);
  EXPECT_TRUE(pWorker->IsFree());
  EXPECT_NEAR(pWorker->GetPosition().x, 260.0f, 220.0f / 30.0f);  // the step that arrives stands still
}

}  // namespace
}  // namespace qel::test
