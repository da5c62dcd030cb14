// The marauder and the snake: their kind, price and serving unit, the raid from the den at a creep,
// the occupied building, the interception while creeping, the building that stops accepting, the
// dodging while fought and the flight home, the road they block, and the achievements of a marauder
// driven out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/objects/buildings/Build.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Raider.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// The den lies 160 px to the right of the house and level with it, a creep of about 13.3 s at 12
// px a second.
constexpr vec2 kDenPoint{260.0f, 100.0f};
constexpr int kStepsPerSecond = 30;

class RaiderTest : public cObjectLevelTest {
 protected:
  RaiderTest() {
    for (const char* pArea : {"house0", "base0"}) m_Sprites.DefineArea(pArea, {40, 40});
    for (const char* pArea : {"maroder_idle0", "snake_idle0"}) m_Sprites.DefineArea(pArea, {30, 30});
    m_Level.m_iBuildMaxUp = 2;
    m_pHouse = Add<cBuild>({100, 100});
    m_pHouse->SetTag("0");
    m_pHouse->SetKind("house");
    // House and den are both tied to the road, because a raider creeps from one to the other along
    // a route.
    m_Level.AttachToRoad(m_pHouse);
    // NewBase makes the den by its type number, so its position and its place on the level are set
    // by hand, unlike with Add.
    m_pDen = NewBase(kTypeDen, &m_Level);
    m_pDen->SetPosition(kDenPoint.x, kDenPoint.y);
    m_Level.AddObject(m_pDen, 0);
    m_pDen->SetKind("");
    m_Level.AttachToRoad(m_pDen);
  }
  // The default state, kUnitInBase, is the one from which Raid accepts a target. The state is set
  // last, once the raider has its kind and its road.
  template <class tRaider>
  tRaider* AddRaider(int iState = kUnitInBase) {
    auto* pRaider = Add<tRaider>(kDenPoint);
    pRaider->SetKind("");
    m_Level.AttachToRoad(pRaider);
    pRaider->SetState(iState);
    return pRaider;
  }
  // Steps the raider while it creeps, at most the seconds; the steps it crept.
  static int CreepFor(cRaider* pRaider, float fSeconds) {
    int iSteps = 0;
    // Leaving the creeping state ends the loop early, so the caller has to check the state to know
    // whether the time ran out or the raid ended. 20 s allow at most 600 steps.
    while (pRaider->GetState() == kRaiderCreeping && iSteps < fSeconds * kStepsPerSecond) {
      pRaider->Update();
      ++iSteps;
    }
    return iSteps;
  }

  cBuild* m_pHouse = nullptr;
  cBase* m_pDen = nullptr;
};

TEST_F(RaiderTest, EachIsAlwaysItsOwnKindPricedAndServedByTheUnitThatDrivesItOff) {
  auto* pMarauder = AddRaider<cMarauder>();
  auto* pSnake = AddRaider<cSnake>();
  struct tRow {
    cRaider* m_pRaider;
    int m_iType;
    const char* m_pKind;
    int m_iServiceType;
    int m_iPriceKind;
  };
  for (const tRow& row : {tRow{pMarauder, kTypeMarauder, "marauder", kTypeCop, kResourceMoney},
                          tRow{pSnake, kTypeSnake, "snake", kTypeRescueDog, kResourceBone}}) {
    // A foreign kind is ignored: GetKind still gives the raider's own name afterwards.
    row.m_pRaider->SetKind("cat");
    EXPECT_EQ(row.m_pRaider->GetKind(), row.m_pKind);
    EXPECT_EQ(row.m_pRaider->GetType(), row.m_iType);
    for (int iKind : {1, 10, 103, row.m_iType}) EXPECT_TRUE(row.m_pRaider->IsKindOf(iKind)) << row.m_pKind;
    EXPECT_EQ(row.m_pRaider->GetServiceType(), row.m_iServiceType);
    // The whole set of resources is compared, so the price is 100 of the one kind and nothing of
    // the others.
    cResources price;
    price.Set(row.m_iPriceKind, 100);
    EXPECT_EQ(row.m_pRaider->GetPrice(), price) << row.m_pKind;
    EXPECT_EQ(row.m_pRaider->GetRadius(), 24.0f);
    EXPECT_EQ(row.m_pRaider->GetWorkTime(), 5.0f);
  }
}

TEST_F(RaiderTest, AMarauderCreepsAtTwelvePixelsASecondIntoTheBuildingAndIsThenNeitherDrawnNorHit) {
  auto* pMarauder = AddRaider<cMarauder>(kUnitIdle);
  // A refused raid returns false, and the same call succeeds once the state is kUnitInBase.
  EXPECT_FALSE(pMarauder->Raid(m_pHouse));  // only from the den
  pMarauder->SetState(kUnitInBase);
  ASSERT_TRUE(pMarauder->Raid(m_pHouse));
  EXPECT_EQ(pMarauder->GetState(), kRaiderCreeping);
  // rfind with position 0 can match only at the start, so this tests the prefix and lets the sound
  // name end in a number.
  EXPECT_EQ(PlayedSounds().back().rfind("marauder_out", 0), 0u);
  const vec2 start = pMarauder->GetPosition();
  for (int i = 0; i < kStepsPerSecond; ++i) pMarauder->Update();
  // 30 steps are one second, so the straight distance covered equals the speed.
  EXPECT_NEAR((pMarauder->GetPosition() - start).Length(), cRaider::kCreepSpeed, 0.01f);
  // Clickable strictly inside the 48 x 48 square round it.
  const vec2 at = pMarauder->GetPosition();
  // The corner point is 33.8 px from the centre and still hits, so the area is a square and not a
  // circle of radius 24. Exactly 24 to the side is already outside.
  EXPECT_EQ(pMarauder->HitTest(at + vec2{23.9f, -23.9f}), 1);
  EXPECT_EQ(pMarauder->HitTest(at + vec2{24.0f, 0.0f}), 0);
  // 160 pixels at 12 a second, and a little more for the ends of the route.
  CreepFor(pMarauder, 20.0f);
  EXPECT_EQ(pMarauder->GetState(), kRaiderInside);
  // The building now knows its occupant and the raider has let go of its target, so from here on
  // the link runs from the building.
  EXPECT_EQ(m_pHouse->GetOccupant(), pMarauder);
  EXPECT_EQ(pMarauder->GetRaidTarget(), nullptr);
  EXPECT_EQ(pMarauder->HitTest(pMarauder->GetPosition()), 0);
}

TEST_F(RaiderTest, ASnakeCreepsInWithoutOccupyingTheBuilding) {
  auto* pSnake = AddRaider<cSnake>();
  ASSERT_TRUE(pSnake->Raid(m_pHouse));
  CreepFor(pSnake, 20.0f);
  EXPECT_EQ(pSnake->GetState(), kRaiderInside);
  // The snake ends in the same state as the marauder, but the building does not learn of it.
  EXPECT_FALSE(m_pHouse->HasOccupant());
}

TEST_F(RaiderTest, InterceptedWhileCreepingItDodgesRoundTheNearestRoadPointThenFleesToItsDen) {
  auto* pMarauder = AddRaider<cMarauder>();
  ASSERT_TRUE(pMarauder->Raid(m_pHouse));
  // 3 s at 12 px a second are 36 px, far short of the house, so the raider is caught on the open
  // road.
  CreepFor(pMarauder, 3.0f);
  ASSERT_EQ(pMarauder->GetState(), kRaiderCreeping);
  // The police officer's first step of work on it.
  EXPECT_EQ(pMarauder->UpdateTimer(kFixedStep), kTimerStarted);
  EXPECT_EQ(pMarauder->GetState(), kRaiderDodging);
  const vec2 centre = pMarauder->GetDodgeCentre();
  EXPECT_EQ(centre, m_Level.GetNearestNodePoint(pMarauder->GetPosition()));
  int iTimer = kTimerStarted;
  // Each round moves the raider one step and then works on it for one step. The work takes 5 s, so
  // the limit of 10 s is reached only if the timer never ends.
  for (int i = 0; iTimer != kTimerIdle && i < 10 * kStepsPerSecond; ++i) {
    pMarauder->Update();
    // The first second is left for getting to the centre; after it the raider must stay within
    // kHalfSide of it on both axes.
    if (i > kStepsPerSecond) {
      const vec2 away = pMarauder->GetPosition() - centre;
      EXPECT_LE(std::abs(away.x), cRaider::kHalfSide) << i;
      EXPECT_LE(std::abs(away.y), cRaider::kHalfSide) << i;
      const float fHeading = pMarauder->GetDirection().Length();
      // The heading is either none at all, when it stands, or of length one, so that it does not
      // change the speed.
      EXPECT_TRUE(fHeading == 0.0f || std::abs(fHeading - 1.0f) < 1e-4f) << fHeading;
    }
    iTimer = pMarauder->UpdateTimer(kFixedStep);
  }
  EXPECT_EQ(iTimer, kTimerIdle);
  EXPECT_EQ(pMarauder->GetState(), kUnitToBase);
  EXPECT_EQ(PlayedSounds().back(), "marauder_fear");
  EXPECT_FALSE(m_pHouse->HasOccupant());
}

TEST_F(RaiderTest, ABuildingThatStopsAcceptingWhileItCreepsSendsItHome) {
  const std::vector<std::pair<const char*, std::function<void(cBuild&)>>> vWays = {
      {"paused", [](cBuild& house) { house.Pause(); }},
      {"burning", [](cBuild& house) { house.SetBurning(true); }},
  };
  for (const auto& [pWay, stop] : vWays) {
    // A new house for each way, since the one before stays paused or on fire.
    auto* pHouse = Add<cBuild>({100, 100});
    pHouse->SetTag("0");
    pHouse->SetKind("house");
    m_Level.AttachToRoad(pHouse);
    auto* pMarauder = AddRaider<cMarauder>();
    ASSERT_TRUE(pMarauder->Raid(pHouse)) << pWay;
    CreepFor(pMarauder, 2.0f);
    // The change is made to the building alone. The raider is told nothing and has to find out
    // while it creeps the rest of the way.
    stop(*pHouse);
    CreepFor(pMarauder, 20.0f);
    EXPECT_EQ(pMarauder->GetState(), kUnitToBase) << pWay;
    EXPECT_FALSE(pHouse->HasOccupant()) << pWay;
  }
}

TEST_F(RaiderTest, OnTheRoadItIsHitAndLeavingItFreesTheRoad) {
  auto* pSnake = AddRaider<cSnake>(kRaiderOnRoad);
  EXPECT_EQ(pSnake->HitTest(pSnake->GetPosition()), 1);
  // Placing the snake may have posted events of its own, and the whole list is compared below.
  m_Level.m_vPosted.clear();
  pSnake->UpdateTimer(kFixedStep);
  EXPECT_EQ(pSnake->GetState(), kRaiderDodging);
  // The order counts: the road is reported free before the recount is asked for.
  EXPECT_EQ(m_Level.m_vPosted,
            (std::vector<tLevelEventSeen>{{kEventObjectFreed, reinterpret_cast<tMessageParam>(pSnake)},
                                          {kEventRecount, kTypeSnake}}));
  EXPECT_EQ(pSnake->HitTest(pSnake->GetPosition()), 0);
  // Without a way home it goes back onto the road.
  auto* pLost = AddRaider<cSnake>(kUnitNoBase);
  pLost->Update();
  EXPECT_EQ(pLost->GetState(), kRaiderOnRoad);
}

TEST_F(RaiderTest, AMarauderDrivenOutOfABuildingUnlocksItsAchievements) {
  struct tCase {
    const char* m_pLevel;
    bool m_bMarauder;
    std::vector<std::string> m_vAchievements;
  };
  // The level number adds the achievement of level 624, any marauder here brings the general one,
  // and a snake brings none even on level 624.
  const std::vector<tCase> vCases = {
      {"624", true, {"achieve_624", "achieve_024"}}, {"620", true, {"achieve_024"}}, {"624", false, {}}};
  for (const tCase& c : vCases) {
    m_Level.InitLevel(c.m_pLevel);
    // Both sides are cast because pointers to two sibling classes have no common type for the
    // conditional.
    cRaider* pRaider = c.m_bMarauder ? static_cast<cRaider*>(AddRaider<cMarauder>(kRaiderInside))
                                     : static_cast<cRaider*>(AddRaider<cSnake>(kRaiderInside));
    // The list is shared and keeps what earlier rounds unlocked.
    UnlockedAchievements().clear();
    m_Level.m_vPosted.clear();
    // The message ends the work directly, without running the timer for 5 s.
    pRaider->OnMessage(kMsgWorkFinished, 0);
    EXPECT_EQ(pRaider->GetState(), kUnitToBase) << c.m_pLevel;
    EXPECT_EQ(UnlockedAchievements(), c.m_vAchievements) << c.m_pLevel << " " << c.m_bMarauder;
    EXPECT_EQ(m_Level.m_vPosted.front(), (tLevelEventSeen{kEventRecount, pRaider->GetType()}));
  }
}

}  // namespace
}  // namespace qel::test
