// The barriers: the kind table, blocking the road until cleared, coming back in an earthquake, the
// live-barrier count, fire, the dynamite's explosion and the hit tests of fire and fog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "game/objects/hazards/Barrier.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

class BarrierTest : public cObjectLevelTest {
 protected:
  BarrierTest() {
    for (const char* pArea : {"bar_stone00", "bar_tree00", "broken_road0", "bridge_wood00", "stone_dynamite"})
      m_Sprites.DefineArea(pArea, {40, 40});
    m_Sprites.DefineArea("bar_stone_big00", {100, 50});
    m_Sprites.DefineArea("worker_gather0", {20, 20}, 12);  // 12 frames at 10 per second: a 1.2 s fuse
  }
  // A barrier of the kind standing over the road node at x.
  cBarrier* AddBarrier(const std::string& sKind, float x = 180.0f) {
    // The barrier stands at y 90 while NodeAt looks along y 100, so the tests rely on it blocking
    // the nearest node and not one exactly beneath it.
    auto* pBarrier = Add<cBarrier>({x, 90.0f});
    pBarrier->SetKind(sKind);
    return pBarrier;
  }
  int NodeAt(float x) { return m_Level.FindNearestNode({x, 100.0f}); }
  // One message has three outcomes, depending on the barrier: it puts out a burning one, sets the
  // fuse of a dynamite stone, and clears any other used here. A burning tree therefore still
  // stands after one call.
  void Finish(cBarrier* pBarrier) { pBarrier->OnMessage(kMsgWorkFinished, 0); }
};

// One expected row of the kind table. The prices and profits are those of a barrier that has just
// been set up; a tree that catches fire later swaps its own for the fire's.
struct tKindRow {
  std::string m_sKind;
  cResources m_Price;
  cResources m_Profit;
  float m_fWorkTime;
  bool m_bFlammable;
  float m_fBurnTime;
  bool m_bHides;
  float m_fEffectRadius;  // 0: a sprite barrier
  int m_iServiceType;
};

TEST_F(BarrierTest, TheKindTableSetsPriceProfitWorkAndFlags) {
  const cResources none;
  // A kind without a row, such as "something" or "broken_road3", still becomes a standing barrier,
  // but with no price and no work time. The 1.2 s of "stone_dynamite" come from the 12 gathering
  // frames defined in the fixture, so changing that sprite changes this row.
  const std::vector<tKindRow> vRows = {
      {"broken_road0", {20, 20, 0, 0, 0}, none, 4.0f, false, 0.0f, true, 0.0f, 104},
      {"broken_road2", {20, 20, 0, 0, 0}, none, 4.0f, false, 0.0f, true, 0.0f, 104},
      {"broken_road3", none, none, 0.0f, false, 0.0f, true, 0.0f, 104},  // no row of its own
      {"stone00", {50, 0, 50, 0, 0}, none, 5.0f, false, 0.0f, true, 0.0f, 104},
      {"stone_big00", {100, 0, 100, 0, 0}, none, 7.0f, false, 0.0f, true, 0.0f, 104},
      {"tree00", {10, 0, 0, 0, 0}, {0, 20, 0, 0, 0}, 4.0f, true, 0.0f, true, 0.0f, 104},
      {"bigbridge01", {0, 0, 100, 100, 0}, none, 6.0f, true, 60.0f, false, 0.0f, 158},
      {"bridge_wood00_long", {50, 50, 0, 0, 0}, none, 6.0f, true, 60.0f, false, 0.0f, 104},
      {"bridge_auto01", {100, 100, 0, 0, 0}, none, 7.0f, true, 100.0f, false, 0.0f, 104},
      {"stone_dynamite", none, none, 1.2f, false, 0.0f, true, 0.0f, 104},
      {"fire", {0, 0, 100, 0, 0}, none, 8.0f, false, 0.0f, true, 24.0f, 125},
      {"green_fog", none, none, 0.0f, false, 0.0f, true, 24.0f, 104},
      {"fog_light", none, none, 0.0f, false, 0.0f, true, 24.0f, 104},
      {"fog_medium", none, none, 0.0f, false, 0.0f, true, 48.0f, 104},
      {"fog_high", none, none, 0.0f, false, 0.0f, true, 72.0f, 104},
      {"swarm0", none, none, 10.0f, false, 0.0f, true, 0.0f, 104},
      {"something", none, none, 0.0f, false, 0.0f, true, 0.0f, 104},
  };
  // The barriers of all rows pile up on the same node. That does no harm here, since each check
  // reads only the barrier's own values and never the road or the live count.
  for (const tKindRow& row : vRows) {
    cBarrier* pBarrier = AddBarrier(row.m_sKind);
    EXPECT_EQ(pBarrier->GetPrice(), row.m_Price) << row.m_sKind;
    EXPECT_EQ(pBarrier->GetProfit(), row.m_Profit) << row.m_sKind;
    EXPECT_FLOAT_EQ(pBarrier->GetWorkTime(), row.m_fWorkTime) << row.m_sKind;
    EXPECT_EQ(pBarrier->IsFlammable(), row.m_bFlammable) << row.m_sKind;
    EXPECT_EQ(pBarrier->GetBurnTime(), row.m_fBurnTime) << row.m_sKind;
    EXPECT_EQ(pBarrier->HidesOnClear(), row.m_bHides) << row.m_sKind;
    EXPECT_EQ(pBarrier->IsEffectOnly(), row.m_fEffectRadius > 0.0f) << row.m_sKind;
    if (row.m_fEffectRadius > 0.0f) {
      EXPECT_EQ(pBarrier->GetRadius(), row.m_fEffectRadius) << row.m_sKind;
    }
    EXPECT_EQ(pBarrier->GetServiceType(), row.m_iServiceType) << row.m_sKind;
    EXPECT_EQ(pBarrier->GetState(), kBarrierStanding) << row.m_sKind;
  }
}

TEST_F(BarrierTest, AStandingBarrierBlocksItsRoadNodeUntilClearedThenFreesIt) {
  cBarrier* pStone = AddBarrier("stone00");
  EXPECT_EQ(pStone->GetType(), 102);
  EXPECT_TRUE(pStone->IsKindOf(102) && pStone->IsKindOf(10) && pStone->IsKindOf(1));
  EXPECT_EQ(pStone->GetLayer(), 5);
  EXPECT_TRUE(m_Level.Road().IsBlocked(NodeAt(180)));
  // The event carries the barrier's own address as its parameter, so the check also proves which
  // barrier is blocking. Using back() demands that nothing is posted after it.
  EXPECT_EQ(m_Level.m_vPosted.back(), (tLevelEventSeen{kEventBarrierBlocks, reinterpret_cast<tMessageParam>(pStone)}));
  EXPECT_EQ(m_Level.m_iLiveBarriers, 1);
  Finish(pStone);
  EXPECT_EQ(pStone->GetState(), kBarrierCleared);
  EXPECT_FALSE(m_Level.Road().IsBlocked(NodeAt(180)));
  EXPECT_EQ(m_Level.m_vPosted.back(), (tLevelEventSeen{kEventObjectFreed, reinterpret_cast<tMessageParam>(pStone)}));
  EXPECT_EQ(pStone->GetAnimationName(), "");  // hidden
  EXPECT_EQ(m_Level.m_iLiveBarriers, 0);
  EXPECT_EQ(pStone->CanSendUnit(), kSendNothingToDo);
  EXPECT_EQ(pStone->GetHint(), "");
}

// The stones stand over three different nodes, and the count goes from 3 to 1 as two are cleared.
TEST_F(BarrierTest, ThreeStonesTwoClearedLeaveOneLive) {
  cBarrier* pFirst = AddBarrier("stone00", 100);
  cBarrier* pSecond = AddBarrier("stone00", 180);
  AddBarrier("stone00", 260);
  Finish(pFirst);
  Finish(pSecond);
  EXPECT_EQ(m_Level.m_iLiveBarriers, 1);
}

TEST_F(BarrierTest, AnEarthquakeAfterTheRepairBlocksAgainAndTheLiveCountFollowsEveryChange) {
  cBarrier* pRoad = AddBarrier("broken_road0");
  Finish(pRoad);
  ASSERT_EQ(m_Level.m_iLiveBarriers, 0);
  // The argument is the progress of the earthquake, from 0 to 1. Halfway through nothing returns;
  // at 1.0 the cleared road blocks its node again and counts as live.
  pRoad->OnEarthquake(0.5f);
  EXPECT_EQ(pRoad->GetState(), kBarrierCleared);  // only the earthquake's end brings it back
  pRoad->OnEarthquake(1.0f);
  EXPECT_EQ(pRoad->GetState(), kBarrierStanding);
  EXPECT_TRUE(m_Level.Road().IsBlocked(NodeAt(180)));
  EXPECT_EQ(m_Level.m_vPosted.back(), (tLevelEventSeen{kEventBarrierBlocks, reinterpret_cast<tMessageParam>(pRoad)}));
  EXPECT_EQ(pRoad->GetAnimationName(), "life");
  EXPECT_EQ(m_Level.m_iLiveBarriers, 1);
  // The count has to follow changes of state and not calls: a second earthquake on a standing
  // barrier must not make it 2, just as a second Finish on a cleared one must not make it -1.
  pRoad->OnEarthquake(1.0f);  // a standing barrier stays as it is
  EXPECT_EQ(m_Level.m_iLiveBarriers, 1);
  Finish(pRoad);
  EXPECT_EQ(m_Level.m_iLiveBarriers, 0);
  Finish(pRoad);  // clearing a cleared barrier never counts below 0
  EXPECT_EQ(m_Level.m_iLiveBarriers, 0);
}

// A bridge stays drawn when cleared: mended (its last frame) however it was cleared, broken (frame 0)
// when it blocks again.
TEST_F(BarrierTest, AClearedBridgeShowsItsMendedFrameAndABrokenOneItsFirst) {
  // Five frames are defined, so the mended picture is frame 4, the last index. The area is defined
  // before the barrier is added, because the fixture has none for this bridge.
  m_Sprites.DefineArea("bridge_auto00", {120, 60}, 5);
  cBarrier* pBridge = AddBarrier("bridge_auto00");
  ASSERT_EQ(pBridge->GetFrame(), 0);
  // The state is set directly, without the finished work message, so the mended frame has to come
  // from the change of state itself.
  pBridge->SetState(kBarrierCleared);
  EXPECT_EQ(pBridge->GetAnimationName(), "life");
  EXPECT_EQ(pBridge->GetFrame(), 4);
  pBridge->OnEarthquake(1.0f);
  EXPECT_EQ(pBridge->GetFrame(), 0);
}

TEST_F(BarrierTest, FogIsNeverHitAndAFireIsHitStrictlyInsideItsSquare) {
  for (const char* pFog : {"fog_light", "fog_medium", "fog_high", "green_fog"}) {
    // The point tested is the very position of the fog, where a hit would be likeliest.
    cBarrier* pBarrier = AddBarrier(pFog);
    EXPECT_EQ(pBarrier->HitTest({180, 90}), 0) << pFog;
  }
  cBarrier* pFire = AddBarrier("fire");
  EXPECT_TRUE(pFire->IsBurning());
  EXPECT_NE(pFire->HitTest({180, 90}), 0);
  // With a radius of 24 around (180, 90) the edges lie at x 204 and y 66. This point is 23.9 off
  // on both axes, about 33.8 from the middle, so it is hit only because the ground is a square; a
  // circle of 24 would miss it. The two points after it lie exactly on an edge and must miss.
  EXPECT_NE(pFire->HitTest({203.9f, 113.9f}), 0);
  EXPECT_EQ(pFire->HitTest({204, 90}), 0);
  EXPECT_EQ(pFire->HitTest({180, 66}), 0);
}

TEST_F(BarrierTest, ABurningFireCostsMoneyAndIsClearedWhenTheFirefighterIsDone) {
  cBarrier* pFire = AddBarrier("fire");
  EXPECT_EQ(pFire->GetPrice(), (cResources{0, 0, 100, 0, 0}));
  // A fire of the kind "fire" has nothing beneath it that could go on blocking, so putting it out
  // clears the barrier in the same message, unlike the burning tree in the next test.
  Finish(pFire);
  EXPECT_FALSE(pFire->IsBurning());
  EXPECT_EQ(pFire->GetState(), kBarrierCleared);
  EXPECT_EQ(m_Level.CountPosted(kEventRecount), 1);
}

TEST_F(BarrierTest, AnExtinguishedTreeStillBlocksWithItsOwnPriceAndHint) {
  qel::SetLocaleString("tree00", "A fallen tree");
  cBarrier* pTree = AddBarrier("tree00");
  ASSERT_TRUE(pTree->CanCatchFire());
  // Burning replaces the tree's terms for as long as it lasts: the price becomes the fire's 100,
  // the profit of 20 is withheld and another service type is called for. A tree already alight
  // cannot catch fire again.
  pTree->SetOnFire();
  EXPECT_TRUE(pTree->IsBurning());
  EXPECT_FALSE(pTree->CanCatchFire());
  EXPECT_EQ(pTree->GetPrice(), (cResources{0, 0, 100, 0, 0}));
  EXPECT_TRUE(pTree->GetProfit().IsZero());
  EXPECT_EQ(pTree->GetServiceType(), 125);
  // This only puts the fire out. The tree goes back to its own price of 10 and keeps its node
  // blocked, so it still has to be cleared as a job of its own.
  Finish(pTree);
  EXPECT_FALSE(pTree->IsBurning());
  EXPECT_EQ(pTree->GetState(), kBarrierStanding);
  EXPECT_TRUE(m_Level.Road().IsBlocked(NodeAt(180)));
  EXPECT_EQ(pTree->GetPrice(), (cResources{10, 0, 0, 0, 0}));
  EXPECT_TRUE(pTree->GetHint().starts_with("A fallen tree\n"));
}

TEST_F(BarrierTest, ALargeBurningBarrierHasItsFlamesEitherSideAtTheSameHeight) {
  cBarrier* pStone = AddBarrier("stone_big00");  // 100 wide, 50 high
  EXPECT_EQ(pStone->GetFlameOffset(0), (vec2{}));
  // The kind table lists this stone as not flammable, yet SetOnFire lights it all the same: the
  // question of whether a barrier may burn belongs to CanCatchFire, which the caller has to ask
  // first.
  pStone->SetOnFire();
  EXPECT_EQ(pStone->GetFlameOffset(0), (vec2{-24, 0}));
  EXPECT_EQ(pStone->GetFlameOffset(1), (vec2{24, 0}));
}

TEST_F(BarrierTest, AFloodsHintAsksForTheWaterPumpAndSwarmsAndDynamiteRefuseOrders) {
  qel::SetLocaleString("flood", "Flood");
  qel::SetLocaleString("UseWaterPump", "Use the pump");
  // The kind's name begins like that of a swarm, but its hint is the flood's, so the longer name
  // has to be told apart from the plain "swarm" kinds.
  cBarrier* pFlood = AddBarrier("swarm_water1");
  EXPECT_EQ(pFlood->GetHint(), "Flood\nUse the pump");
  EXPECT_EQ(pFlood->CanSendUnit(), kSendNothingToDo);
  EXPECT_EQ(AddBarrier("stone_dynamite")->CanSendUnit(), kSendNothingToDo);
}

TEST_F(BarrierTest, TheDynamiteStoneExplodesFiveSecondsAfterItsFuseIsSetAndClears) {
  cBarrier* pStone = AddBarrier("stone_dynamite");
  Finish(pStone);
  EXPECT_TRUE(pStone->IsExploding());
  EXPECT_EQ(pStone->GetState(), kBarrierStanding);
  // At 30 steps a second 149 steps are 4.97 s, just short of the 5 s. The two updates further down
  // pass that mark, the second leaving room for rounding in the summed step times.
  for (int i = 0; i < 149; ++i) pStone->Update();
  EXPECT_EQ(pStone->GetState(), kBarrierStanding);
  // Bursts at 0.5 s, 0.8 s and so on up to 3.8 s make 12; the lower limit of 11 allows for one
  // lost to rounding at either end of the span.
  int iBursts = 0;
  for (const std::string& sSound : PlayedSounds()) iBursts += sSound.starts_with("explosion") ? 1 : 0;
  EXPECT_GE(iBursts, 11);  // a burst every 0.3 s between 0.5 s and 4 s
  EXPECT_LE(iBursts, 12);
  pStone->Update();
  pStone->Update();
  EXPECT_EQ(pStone->GetState(), kBarrierCleared);
  EXPECT_FALSE(pStone->IsExploding());
  EXPECT_FALSE(m_Level.Road().IsBlocked(NodeAt(180)));
}

TEST_F(BarrierTest, AUnitWorksAtTheEdgeOfTheBarrierTowardsItsApproach) {
  cBarrier* pStone = AddBarrier("stone00");  // 40 wide: a radius of 10 while not burning
  // The unit comes from the west at the same height, so its place is 180 - 10 = 170 on x with y
  // unchanged. Asked from the barrier's own position there is no direction to go by, and the
  // answer must be that position, not the result of a division by zero.
  const vec2 spot = pStone->FindNearest({100, 90});
  EXPECT_FLOAT_EQ(spot.x, 170.0f);
  EXPECT_FLOAT_EQ(spot.y, 90.0f);
  EXPECT_EQ(pStone->FindNearest(pStone->GetPosition()), pStone->GetPosition());
}

}  // namespace
}  // namespace qel::test
