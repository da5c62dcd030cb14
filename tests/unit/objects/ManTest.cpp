// The unit base: its state table, the walk along the path, the work on a target, the way home and
// into the base, the headings and the joy of people rescued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/units/Base.h"
#include "game/objects/units/Man.h"
#include "game/objects/units/Medic.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Puts a cMan into the fake level and drives it by hand: a test sets a state or hands over an
// order through GoToTarget, then calls Process once per step of 1/30 s. What comes of it is read
// back from the unit's state, the level's order list and posted events, the messages counted by
// the target and the list of played sounds. A walk home needs both a base type on the unit and a
// base attached to the road, so tests that expect one set up the two before stepping. Units placed
// by a test share the level until the test ends.
class ManTest : public cObjectLevelTest {
 protected:
  cMan* AddUnit(vec2 position) {
    cMan* pUnit = Add<cMan>(position);
    pUnit->SetKind("");
    return pUnit;
  }
  // A built base at the road's far end, where the units' home type finds it.
  cBase* AddHome(vec2 position) {
    cBase* pBase = Add<cWorkerBase>(position);
    pBase->SetKind("");
    m_Level.AttachToRoad(pBase);
    return pBase;
  }
  // Matches by prefix, so any sound whose name begins with either word counts. The list keeps
  // growing, so a caller has to clear it just before the change it wants to judge.
  bool PlayedJoy() const {
    for (const std::string& sSound : PlayedSounds()) {
      if (sSound.starts_with("man_joy") || sSound.starts_with("woman_joy")) return true;
    }
    return false;
  }
};

// The answers expected in one state. A service type of 0 means that no unit is called for, and
// such rows carry the empty price.
struct tStateRow {
  int m_iState;
  bool m_bFree;
  bool m_bTakesOrder;
  int m_iServiceType;
  cResources m_Price;
};

TEST_F(ManTest, EveryStateAnswersFreedomOrdersServingUnitAndPrice) {
  const cResources none;
  const cResources money{0, 0, 80, 0, 0}, gas{0, 0, 0, 80, 0}, bone{0, 0, 0, 0, 40};
  const std::vector<tStateRow> vTable = {
      {1, false, false, 0, none},  // in a base it does not know: no base accepts it
      {2, false, true, 0, none},     {3, false, true, 0, none},     {4, true, true, 0, none},
      {5, true, true, 0, none},      {6, false, false, 0, none},    {7, false, false, 116, money},
      {8, false, false, 111, gas},   {9, false, false, 113, gas},   {10, false, false, 113, gas},
      {11, false, false, 0, none},   {12, false, true, 0, none},    {13, false, true, 0, none},
      {14, false, false, 153, gas},  {15, false, false, 156, bone}, {16, false, false, 156, bone},
  };
  // One unit passes through all the states in rising order, so nothing left over from the previous
  // state may colour the answers of the next.
  cMan* pUnit = AddUnit({100, 100});
  for (const tStateRow& row : vTable) {
    pUnit->SetState(row.m_iState);
    // Stops the test if the state did not take hold, since the answers below would then belong to
    // another state.
    ASSERT_EQ(pUnit->GetState(), row.m_iState);
    EXPECT_EQ(pUnit->IsFree(), row.m_bFree) << "state " << row.m_iState;
    EXPECT_EQ(pUnit->CanTakeOrder(), row.m_bTakesOrder) << "state " << row.m_iState;
    EXPECT_EQ(pUnit->GetServiceType(), row.m_iServiceType) << "state " << row.m_iState;
    EXPECT_EQ(pUnit->GetPrice(), row.m_Price) << "state " << row.m_iState;
  }
}

TEST_F(ManTest, AUnitIsTypeOneHundredThreeOnLayerSix) {
  cMan* pUnit = AddUnit({});
  EXPECT_EQ(pUnit->GetType(), 103);
  for (int iType : {1, 10, 103}) EXPECT_TRUE(pUnit->IsKindOf(iType)) << iType;
  EXPECT_FALSE(pUnit->IsKindOf(104));
  EXPECT_EQ(pUnit->GetLayer(), 6);
  EXPECT_EQ(pUnit->GetWorkNode(), -1);
}

// Either half of the load is enough to make the unit busy: three of a resource with type 0, or
// type 105 with no resources at all. A check of the amounts alone would miss the second case.
TEST_F(ManTest, HomeWithNothingCarriedIsFreeCarryingAnythingIsNot) {
  cMan* pUnit = AddUnit({});
  pUnit->SetState(kUnitToBase);
  EXPECT_TRUE(pUnit->IsFree());
  pUnit->SetCarried(cResources{0, 3, 0, 0, 0}, 0);
  EXPECT_FALSE(pUnit->IsFree());
  pUnit->SetCarried(cResources(), 105);  // an animal brings no resources but is carried all the same
  EXPECT_FALSE(pUnit->IsFree());
}

// The path has a single point, so the first step only ends the walk and starts the work. The
// second step finds no work time to wait for, takes the profit, drops the order and turns home,
// all in one go.
TEST_F(ManTest, ATargetWithoutWorkTimeIsDoneOnTheFirstStepItsProfitTakenAndNoFinishSent) {
  cBase* pHome = AddHome({260, 100});
  auto* pTarget = Add<cTarget>({100, 100}, 102);
  pTarget->m_Profit = cResources{0, 5, 0, 0, 0};
  cMan* pUnit = AddUnit({100, 100});
  pUnit->SetBaseType(kTypeWorkerBase);
  // The order belongs to the level's list, which is empty after the second step, so the reference
  // must not be used from then on.
  cWorkOrder& order = m_Level.AddOrder(pTarget, kTypeMan);
  pUnit->GoToTarget({{100, 100}}, &order);
  pUnit->Process();  // a path of no length ends at once
  ASSERT_EQ(pUnit->GetState(), kUnitWorking);
  EXPECT_EQ(pTarget->m_mMessages[kMsgWorkStarted], 1);
  pUnit->Process();
  EXPECT_EQ(pUnit->GetCarried(), (cResources{0, 5, 0, 0, 0}));
  // The carried type is the type of the target, 102, not that of a resource.
  EXPECT_EQ(pUnit->GetCarriedType(), 102);
  EXPECT_EQ(pUnit->GetOrder(), nullptr);
  EXPECT_TRUE(m_Level.Orders().empty());
  EXPECT_EQ(pTarget->m_mMessages[kMsgWorkFinished], 0);
  EXPECT_EQ(pUnit->GetState(), kUnitToBase);
  EXPECT_EQ(pUnit->GetBase(), pHome);
}

// A short work time makes this target take the ordinary end of work, where the finish message is
// sent. With no profit to bring back the unit turns idle instead of heading home at once.
TEST_F(ManTest, ATargetWithoutProfitLeavesTheUnitIdleAndAfterFiveSecondsItGoesHome) {
  AddHome({260, 100});
  auto* pTarget = Add<cTarget>({100, 100}, 102);
  pTarget->SetWorkTime(0.1f);
  cMan* pUnit = AddUnit({100, 100});
  pUnit->SetBaseType(kTypeWorkerBase);
  cWorkOrder& order = m_Level.AddOrder(pTarget, kTypeMan);
  pUnit->GoToTarget({{100, 100}}, &order);
  int iSteps = 0;
  // The limit of 100 steps keeps a unit that never turns idle from hanging the test; the work
  // itself needs only about 3 steps of 1/30 s.
  while (pUnit->GetState() != kUnitIdle && iSteps < 100) {
    pUnit->Process();
    ++iSteps;
  }
  ASSERT_EQ(pUnit->GetState(), kUnitIdle);
  EXPECT_EQ(pTarget->m_mMessages[kMsgWorkFinished], 1);
  // The wait has to be exceeded, not just reached: after 150 steps the unit is still idle, and
  // step 151 sends it home.
  for (int i = 0; i < 150; ++i) pUnit->Process();  // 5 s
  EXPECT_EQ(pUnit->GetState(), kUnitIdle);
  pUnit->Process();
  EXPECT_EQ(pUnit->GetState(), kUnitToBase);
}

TEST_F(ManTest, AnIdleUnitWithoutAHomeTypeStaysIdle) {
  cMan* pUnit = AddUnit({100, 100});
  pUnit->SetState(kUnitIdle);
  // Ten seconds, twice the idle wait, so a unit that had a home type would have left by now.
  for (int i = 0; i < 300; ++i) pUnit->Process();
  EXPECT_EQ(pUnit->GetState(), kUnitIdle);
}

// The home type is set but no base is on the level. The failed search both answers false and
// changes the state, so a caller need not set the waiting state itself.
TEST_F(ManTest, NoReachableHomeLeavesTheUnitWaitingInStateSix) {
  cMan* pUnit = AddUnit({100, 100});
  pUnit->SetBaseType(kTypeWorkerBase);
  EXPECT_FALSE(pUnit->GoToBase());
  EXPECT_EQ(pUnit->GetState(), kUnitNoBase);
}

// The order's path runs right through to the target, yet the work node is that of the last point
// but one. That node is all the unit keeps of the road while it works, and the path is emptied.
TEST_F(ManTest, TheUnitWalksAtItsSpeedAndStopsWorkingAtTheRoadNodeBeforeTheTarget) {
  auto* pTarget = Add<cTarget>({260, 100}, 102);
  pTarget->SetWorkTime(10.0f);
  cMan* pUnit = AddUnit({100, 100});
  cWorkOrder& order = m_Level.AddOrder(pTarget, kTypeMan);
  pUnit->GoToTarget({{100, 100}, {180, 100}, {260, 100}}, &order);
  EXPECT_EQ(pUnit->GetAnimationBase(), "run");
  EXPECT_EQ(pUnit->GetDirectionStored(), 0);
  pUnit->Process();
  // One step covers 50 / 30 pixels, about 1.67, so the walk begins on the very first call.
  EXPECT_NEAR(pUnit->GetPosition().x, 100.0f + 50.0f / 30.0f, 1e-3f);
  // 160 pixels at 50 per second: 96 steps; the step that reaches the end stands still.
  for (int i = 0; i < 94; ++i) pUnit->Process();
  EXPECT_EQ(pUnit->GetState(), kUnitToTarget);
  pUnit->Process();
  // Summed float steps may end a hair short of the target, so arrival is accepted on step 96 or
  // one later.
  if (pUnit->GetState() == kUnitToTarget) pUnit->Process();
  EXPECT_EQ(pUnit->GetState(), kUnitWorking);
  EXPECT_EQ(pUnit->GetWorkNode(), 2);  // the node at (180, 100)
  EXPECT_EQ(pUnit->GetRoadNodes(), std::vector<int>{2});
  EXPECT_EQ(pUnit->GetPath().GetCount(), 0);
}

// Entry does three things together: the base's count rises, the load goes into the level's stock,
// and the unit's load and carried type are emptied.
TEST_F(ManTest, EnteringTheBaseCountsTheUnitAndPaysWhatItCarries) {
  cBase* pHome = AddHome({260, 100});
  cMan* pUnit = AddUnit({100, 100});
  pUnit->SetBaseType(kTypeWorkerBase);
  pUnit->SetCarried(cResources{0, 4, 0, 0, 0}, 102);
  ASSERT_TRUE(pUnit->GoToBase());
  EXPECT_EQ(pUnit->GetAnimationBase(), "bag");
  for (int i = 0; i < 200 && pUnit->GetState() != kUnitInBase; ++i) pUnit->Process();
  ASSERT_EQ(pUnit->GetState(), kUnitInBase);
  EXPECT_EQ(pHome->GetUnitCount(), 1);
  EXPECT_EQ(m_Level.GetStock().Get(kResourceWood), 4);
  EXPECT_TRUE(pUnit->GetCarried().IsZero());
  EXPECT_EQ(pUnit->GetCarriedType(), 0);
  // Free here, unlike state 1 in the state table, because this unit entered through GoToBase and
  // knows its base.
  EXPECT_TRUE(pUnit->IsFree());
  // Any change out of the base has to undo the entry, or the base would go on counting a unit that
  // has left.
  pUnit->SetState(kUnitIdle);
  EXPECT_EQ(pHome->GetUnitCount(), 0);
  EXPECT_EQ(pUnit->GetBase(), nullptr);
}

// With 8 sectors each spans 45 degrees, 22.5 to either side of its direction. With 4 they span 90,
// so (1, 1) at 45 degrees lies at 0.5 and goes up to 1, and (-1, 1) at 135 lies at 1.5 and goes up
// to 2.
TEST_F(ManTest, SectorsAreCentredOnTheirDirectionsAndAHalfSectorGoesToTheHigherOne) {
  EXPECT_EQ(DirectionSector({1, 0}, 8), 0);
  EXPECT_EQ(DirectionSector({0, 1}, 8), 2);
  EXPECT_EQ(DirectionSector({-1, 0}, 8), 4);
  EXPECT_EQ(DirectionSector({0, -1}, 8), 6);
  // No direction at all has no angle, so sector 0 is the agreed answer.
  EXPECT_EQ(DirectionSector({0, 0}, 8), 0);
  EXPECT_EQ(DirectionSector({1, 1}, 4), 1);   // exactly between sectors 0 and 1
  EXPECT_EQ(DirectionSector({-1, 1}, 4), 2);  // exactly between sectors 1 and 2
  // Just short of a full turn, about 359.4 degrees, the nearest sector would be number 8; it has
  // to wrap round to 0.
  EXPECT_EQ(DirectionSector({1, -0.01f}, 8), 0);
}

TEST_F(ManTest, AUnitWithoutPathOrOrderFacesRight) {
  cMan* pUnit = AddUnit({100, 100});
  EXPECT_EQ(pUnit->GetDirection(), (vec2{1, 0}));
  EXPECT_EQ(pUnit->GetDirectionIndex(pUnit->GetDirection()), 0);
}

// The cheer depends on the pair of states, not on the new one alone: 9 to 4 cheers, 9 to 11 does
// not, and 10 to 4 is silent although it ends in the same state.
TEST_F(ManTest, PeopleCheerWhenRescuedButNotWhenPickedUpIntoAVehicle) {
  struct tRow {
    int m_iOld;
    int m_iNew;
    bool m_bJoy;
  };
  const std::vector<tRow> vRows = {{6, 4, true},  {7, 4, true},   {8, 4, true},   {9, 4, true},
                                   {14, 4, true}, {16, 4, true},  {10, 4, false}, {15, 4, false},
                                   {9, 11, false}, {8, 11, false}, {2, 4, false}};
  for (const tRow& row : vRows) {
    cMan* pUnit = AddUnit({100, 100});
    pUnit->SetState(row.m_iOld);
    // Cleared after the old state is entered, so that only sounds of the tested change are
    // counted.
    PlayedSounds().clear();
    pUnit->SetState(row.m_iNew);
    EXPECT_EQ(PlayedJoy(), row.m_bJoy) << row.m_iOld << " -> " << row.m_iNew;
  }
}

TEST_F(ManTest, APersonInTheWaterBobsAndIsCarriedAwayWhenTheBoatIsDone) {
  cMan* pUnit = AddUnit({100, 100});
  pUnit->SetTag("boat");
  pUnit->SetState(kUnitInWaterBoat);
  EXPECT_TRUE(pUnit->IsBobbing());
  pUnit->Update();
  EXPECT_NE(pUnit->GetAngle(), 0.0f);
  pUnit->OnMessage(kMsgWorkFinished, 0);
  EXPECT_EQ(pUnit->GetState(), kUnitCarried);
  EXPECT_FALSE(pUnit->IsBobbing());
  // Being carried is not yet leaving: the event is posted when the unit drops out of the carried
  // state, not when it enters it.
  EXPECT_EQ(m_Level.CountPosted(kEventUnitLeftVehicle), 0);
  pUnit->SetState(kUnitIdle);
  EXPECT_EQ(m_Level.CountPosted(kEventUnitLeftVehicle), 1);
}

// Leaving the waiting state has two outcomes. A person who is a road object loses that mark and
// the level hears that an object was freed; one who is not only causes a recount for its type.
TEST_F(ManTest, ALeavingSickPersonOnTheRoadFreesTheRoad) {
  cMan* pUnit = AddUnit({100, 100});
  pUnit->SetState(kUnitWaitMedic);
  pUnit->SetRoadObject(true);
  pUnit->SetState(kUnitIdle);
  EXPECT_FALSE(pUnit->IsRoadObject());
  EXPECT_EQ(m_Level.CountPosted(kEventObjectFreed), 1);
  cMan* pOther = AddUnit({100, 100});
  pOther->SetState(kUnitWaitMedic);
  pOther->SetState(kUnitIdle);
  // Looks at the last event alone, because those of the first person are still in the list.
  EXPECT_EQ(m_Level.m_vPosted.back(), (tLevelEventSeen{kEventRecount, kTypeMan}));
}

TEST_F(ManTest, OnlyPeopleWaitingForHelpAreHit) {
  m_Sprites.DefineArea("body", {20, 40});
  cMan* pUnit = AddUnit({100, 100});
  pUnit->AddSprite("body", "body");
  // Naming cObject calls its own version directly, without virtual dispatch, so the sprite's
  // animation is set by the base class code.
  pUnit->cObject::SetAnimation("body", 0);
  pUnit->SetState(kUnitIdle);
  // The same point is tested before and after, so the state alone decides the hit.
  EXPECT_EQ(pUnit->HitTest({100, 110}), 0);
  pUnit->SetState(kUnitWaitHeli);
  EXPECT_NE(pUnit->HitTest({100, 110}), 0);
}

TEST_F(ManTest, TheTrailLaysAnImageEverySecondStepThatFadesInAFewTenthsOfASecond) {
  m_Sprites.DefineArea("body", {20, 40});
  cMan* pUnit = AddUnit({100, 100});
  pUnit->AddSprite("body", "body");
  pUnit->cObject::SetAnimation("body", 0);
  pUnit->SetTrail(true);
  // Six steps last 0.2 s, less than an image lives, so all three images laid are still there.
  for (int i = 0; i < 6; ++i) pUnit->Update();
  EXPECT_EQ(pUnit->GetTrail().size(), 3u);
  for (int i = 0; i < 60; ++i) pUnit->Update();
  EXPECT_LE(pUnit->GetTrail().size(), 11u);  // images live 0.7 s: 21 steps, one every second step
  pUnit->SetTrail(false);
  EXPECT_TRUE(pUnit->GetTrail().empty());
}

TEST_F(ManTest, StateAnimationsStartOnARandomFrameAndPlayOnce) {
  m_Sprites.DefineArea("wait", {20, 40}, 4);
  cMan* pUnit = AddUnit({100, 100});
  pUnit->AddStateAnimation(kUnitIdle, "wait", 1.0f);
  pUnit->SetState(kUnitIdle);
  EXPECT_EQ(pUnit->GetAnimationName(), "wait");
  EXPECT_EQ(pUnit->GetAnimMode(), cFrameAnim::kOnce);
  // The starting frame is random, so only its range can be checked: 0 to 3 for four frames.
  EXPECT_LT(pUnit->GetFrame(), 4);
  // A state without animations keeps the current one.
  pUnit->SetState(kUnitWaitMedic);
  EXPECT_EQ(pUnit->GetAnimationName(), "wait");
}

// A unit never keeps an order whose target went away: taken off the scene while the unit walks or
// works, or a person in danger brought to safety by someone else while the unit was on its way.
TEST_F(ManTest, AUnitLetsGoOfAnOrderWhoseTargetWentAwayAndTheTargetCanBeOrderedAgain) {
  struct tRow {
    const char* m_pCase;
    int m_iUnitState;  // walking to the target or working on it
    bool m_bRemoved;   // the target was taken off the scene; otherwise a person stopped waiting
    bool m_bLetsGo;
  };
  // The row that keeps its order has to stay last. The level is not cleared between rows, so its
  // leftover order would fail the check for an empty list in any row after it.
  const std::vector<tRow> vTable = {
      {"removed while walking", kUnitToTarget, true, true},
      {"removed while working", kUnitWorking, true, true},
      {"rescued while walking", kUnitToTarget, false, true},
      {"rescued while working", kUnitWorking, false, false},  // the unit's own work rescues it
  };
  for (const tRow& row : vTable) {
    SCOPED_TRACE(row.m_pCase);
    cBase* pHospital = Add<cHospital>({260, 100});
    pHospital->SetKind("small");  // a small hospital stands built
    m_Level.AttachToRoad(pHospital);
    cMan* pPerson = AddUnit({180, 100});
    pPerson->SetState(kUnitWaitMedic);
    // Long enough that the few steps below cannot finish the work, which would end the order for
    // another reason.
    pPerson->SetWorkTime(5.0f);
    cMan* pMedic = Add<cMedic>({100, 100});
    pMedic->SetKind("");
    cWorkOrder& order = m_Level.AddOrder(pPerson, kTypeMan);
    // Tells the person about the order, with the order's address as the parameter, so that its
    // count of queued orders has something to give back at the end.
    pPerson->OnMessage(kMsgOrderQueued, reinterpret_cast<tMessageParam>(&order));
    pMedic->GoToTarget({{100, 100}, {180, 100}}, &order);
    // Skips the walk by setting the state directly, then takes one step so that the work is under
    // way before the target changes.
    if (row.m_iUnitState == kUnitWorking) {
      pMedic->SetState(kUnitWorking);
      pMedic->Process();
    }
    if (row.m_bRemoved) {
      pPerson->SetState(kStateRemoved);
    } else {
      pPerson->SetState(kUnitIdle);  // waits for nobody: its serving type is 0
    }
    // The unit notices the change in its own next step; nothing is expected of it before that.
    pMedic->Process();
    EXPECT_EQ(pMedic->GetOrder() == nullptr, row.m_bLetsGo);
    EXPECT_EQ(m_Level.Orders().empty(), row.m_bLetsGo);
    if (!row.m_bLetsGo) continue;
    EXPECT_EQ(pMedic->GetState(), kUnitToBase);
    EXPECT_EQ(pPerson->GetQueuedOrders(), 0);
  }
}

TEST_F(ManTest, AWorkEntryOfAnyKindTakesEveryTarget) {
  m_Sprites.DefineSeries("hose", {20, 40});
  auto* pTree = Add<cTarget>({100, 100}, 102);
  pTree->SetKind("tree00");
  pTree->SetWorkTime(5.0f);
  cMan* pUnit = AddUnit({100, 100});
  tWorkEntry entry{0, "", "hose", cFrameAnim::kLoop, "", 0.0f, 0.0f};
  pUnit->AddWorkAnimation(entry);
  cWorkOrder& order = m_Level.AddOrder(pTree, kTypeMan);
  pUnit->GoToTarget({{100, 100}}, &order);
  // The animation is chosen on entering the state, so no step is needed before the check.
  pUnit->SetState(kUnitWorking);
  EXPECT_NE(pUnit->GetAnimationBase(), "hose");  // an empty kind takes only targets without a kind
  pUnit->SetState(kUnitIdle);
  entry.m_bAnyKind = true;
  cMan* pOther = AddUnit({100, 100});
  pOther->AddWorkAnimation(entry);
  pOther->GoToTarget({{100, 100}}, &order);
  pOther->SetState(kUnitWorking);
  EXPECT_EQ(pOther->GetAnimationBase(), "hose");
}

}  // namespace
}  // namespace qel::test
