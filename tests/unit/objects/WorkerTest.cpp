// The worker: its class row, its work table at the start of a work, its speed, what it carries home
// and the dynamite it carries to its stone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/items/Item.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Worker.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Puts single workers on targets of many types and checks the animation, sound, speed and state
// that follow. WorkOn creates the worker on the target itself with an order and takes one step,
// after which the work has begun; further Process calls then drive only that worker, not the whole
// level. The home base from the constructor stands at (260, 100) on the road, and finished workers
// walk there. Sounds gather in one shared list, so tests clear it before an event whose sound they
// look for.
class WorkerTest : public cObjectLevelTest {
 protected:
  WorkerTest() {
    m_pHome = Add<cWorkerBase>({260, 100});
    m_pHome->SetKind("");
    m_Level.AttachToRoad(m_pHome);
  }
  cWorker* AddWorker(vec2 position) {
    cWorker* pWorker = Add<cWorker>(position);
    pWorker->SetKind("");
    return pWorker;
  }
  // The worker stands at the target and starts working on it.
  cWorker* WorkOn(cGameObject* pTarget) {
    cWorker* pWorker = AddWorker(pTarget->GetPosition());
    // The path is the single point the worker already stands on, so the one Process call below is
    // enough to arrive and start the work.
    pWorker->GoToTarget({pTarget->GetPosition()}, &m_Level.AddOrder(pTarget, kTypeWorker));
    pWorker->Process();
    return pWorker;
  }
  // Looks through the whole list, so other sounds played before or after do not matter.
  bool Played(const std::string& sName) const {
    return std::find(PlayedSounds().begin(), PlayedSounds().end(), sName) != PlayedSounds().end();
  }

  cBase* m_pHome = nullptr;
};

TEST_F(WorkerTest, IsTypeOneHundredFourAtHomeInTheWorkersBase) {
  cWorker* pWorker = AddWorker({});
  EXPECT_EQ(pWorker->GetType(), 104);
  // A worker also answers to the more general types 1, 10 and 103, while 109 must be refused
  // although it lies close by in number.
  for (int iType : {1, 10, 103, 104}) EXPECT_TRUE(pWorker->IsKindOf(iType)) << iType;
  EXPECT_FALSE(pWorker->IsKindOf(109));
  EXPECT_EQ(pWorker->GetBaseType(), 110);
  EXPECT_EQ(pWorker->GetWorkTime(), 5.0f);
}

// One target and what the worker must show for it. The kept work sound is the one the worker holds
// on to while working; the played list names sounds that must occur, and further ones do not fail
// the row.
struct tWorkRow {
  int m_iType;
  std::string m_sKind;
  std::string m_sAnimation;  // "" : no entry, the animation stays
  bool m_bWorkSoundKept;
  std::vector<std::string> m_vPlayed;
};

TEST_F(WorkerTest, TheFirstMatchingWorkEntryPicksAnimationAndSound) {
  const std::vector<tWorkRow> vRows = {
      {kTypeBarrier, "tree", "worker_wood", true, {}},
      {kTypeBarrier, "stone", "worker_pick", true, {}},
      {kTypeBarrier, "broken_road", "worker_srepair", true, {}},
      // The barriers' own kinds are numbered members of the entries' families.
      {kTypeBarrier, "tree00", "worker_wood", true, {}},
      {kTypeBarrier, "broken_road1", "worker_srepair", true, {}},
      {kTypeBarrier, "bridge_wood00", "worker_srepair", true, {}},
      {kTypeBarrier, "bigbridge01", "worker_srepair", true, {}},
      {kTypeItem, "", "worker_gather", false, {"take"}},
      {kTypeBuild, "", "worker_repair", true, {"build1"}},
      {kTypeTap, "", "worker_tap", false, {"tap"}},
      {kTypeBonus, "", "worker_gather", false, {"take"}},
      {kTypeGoaf, "", "rescuedog_sit", true, {}},  // the worker sits down at a goaf as the dog does
      {kTypeHeliport, "", "worker_srepair", true, {}},
      {kTypeItem, "food1", "", false, {}},  // a kind the table does not know
  };
  for (const tWorkRow& row : vRows) {
    auto* pTarget = Add<cTarget>({100, 100}, row.m_iType);
    pTarget->SetKind(row.m_sKind);
    // With a work time of 0 the next step would end the work; 1 s leaves the worker plainly in the
    // working state for the checks below.
    pTarget->SetWorkTime(1.0f);
    // Several rows expect "take", so a sound left from an earlier row could satisfy a later one.
    PlayedSounds().clear();
    cWorker* pWorker = WorkOn(pTarget);
    ASSERT_EQ(pWorker->GetState(), kUnitWorking);
    // A target without a table entry leaves the animation of the walk, "run", in place.
    const std::string sExpected = row.m_sAnimation.empty() ? "run" : row.m_sAnimation;
    EXPECT_EQ(pWorker->GetAnimationBase(), sExpected) << row.m_iType << " " << row.m_sKind;
    EXPECT_EQ(pWorker->GetWorkSound() != nullptr, row.m_bWorkSoundKept) << row.m_iType << " " << row.m_sKind;
    for (const std::string& sSound : row.m_vPlayed) EXPECT_TRUE(Played(sSound)) << sSound;
  }
}

TEST_F(WorkerTest, ARepeatedWorkSoundGrowsQuieterOnEveryRepeat) {
  auto* pTarget = Add<cTarget>({100, 100}, kTypeBarrier);
  pTarget->SetKind("tree");
  // The 20 s keep the work going well past the 3 s stepped here, so the repeats are not cut short.
  pTarget->SetWorkTime(20.0f);
  cWorker* pWorker = WorkOn(pTarget);
  for (int i = 0; i < 30 * 3; ++i) pWorker->Process();  // 3 s: the repeats at 0.2, 1.1, 2.0 and 2.9 s
  // Four repeats, 0.9 s apart, have raised the fade to 0.4, or 0.1 for each. The fifth would come
  // at 3.8 s, after the loop has ended.
  EXPECT_NEAR(pWorker->GetWorkSoundFade(), 0.4f, 1e-4f);
}

TEST_F(WorkerTest, SpeedIsTwoHundredTwentyAndTheSpeedBonusMultipliesIt) {
  cWorker* pWorker = AddWorker({});
  EXPECT_FLOAT_EQ(pWorker->GetSpeed(), 220.0f);
  EXPECT_FLOAT_EQ(pWorker->GetWorkSpeed(), 1.0f);
  // The bonus is switched on after the worker was made, so both speeds must be worked out when
  // asked and not stored. The factor is 1.6: 220 becomes 352.
  m_Level.m_bPeopleBonus = true;
  EXPECT_FLOAT_EQ(pWorker->GetSpeed(), 352.0f);
  EXPECT_FLOAT_EQ(pWorker->GetWorkSpeed(), 1.6f);
}

TEST_F(WorkerTest, AnAnimalIsCarriedHomeWithThePetAnimationABonusWithTheRunAndNeitherLeavesTheWorkerFree) {
  for (int iType : {kTypeAnimal, kTypeBonus}) {
    auto* pTarget = Add<cTarget>({100, 100}, iType);
    cWorker* pWorker = WorkOn(pTarget);
    // The target has no work time, so this second step ends the work and the worker turns for
    // home.
    pWorker->Process();
    ASSERT_EQ(pWorker->GetState(), kUnitToBase) << iType;
    EXPECT_EQ(pWorker->GetAnimationBase(), iType == kTypeAnimal ? "pet" : "run");
    EXPECT_FALSE(pWorker->IsFree());
    // Home is 160 px away, about 0.73 s or 22 steps at 220 px/s, so 60 steps leave ample room.
    for (int i = 0; i < 60 && pWorker->GetState() != kUnitInBase; ++i) pWorker->Process();
    EXPECT_EQ(pWorker->GetState(), kUnitInBase);
    EXPECT_TRUE(pWorker->IsFree());
  }
}

TEST_F(WorkerTest, DynamiteWithoutWorkTimeOnTheStoneIsBlownOnArrivalAndTheWorkerGoesHomeInTheSameStep) {
  auto* pStone = Add<cTarget>({180, 100}, kTypeBarrier);
  pStone->SetKind("stone_dynamite");
  m_Level.AttachToRoad(pStone);
  auto* pDynamite = Add<cItem>({100, 100});
  pDynamite->SetKind("dynamite");
  // The link tells the worker where to carry the dynamite once it is picked up.
  pDynamite->SetLinkedBarrier(pStone);
  m_Level.AttachToRoad(pDynamite);
  cWorker* pWorker = WorkOn(pDynamite);
  pWorker->Process();  // the dynamite's work time is 0: picked up at once
  ASSERT_EQ(pWorker->GetState(), kWorkerDynamite);
  EXPECT_EQ(pWorker->GetDynamiteBarrier(), pStone);
  EXPECT_EQ(pWorker->GetAnimationBase(), "bag");
  EXPECT_TRUE(m_Level.Orders().empty());
  // The pickup order is done, but the worker is not free while he carries the dynamite. He may
  // still accept an order, so the two questions must not be merged into one.
  EXPECT_FALSE(pWorker->IsFree());
  EXPECT_TRUE(pWorker->CanTakeOrder());
  int iSteps = 0;
  // The stone is 80 px away, about 11 steps at 220 px/s; the bound of 300 only keeps a worker who
  // never arrives from hanging the test.
  while (pWorker->GetState() == kWorkerDynamite && iSteps < 300) {
    pWorker->Process();
    ++iSteps;
  }
  EXPECT_EQ(pWorker->GetState(), kUnitToBase);
  EXPECT_EQ(pWorker->GetDynamiteBarrier(), nullptr);
  EXPECT_TRUE(pWorker->GetCarried().IsZero());  // the dynamite's profit stays where it was
}

TEST_F(WorkerTest, TheStoneWithWorkTimeIsBlownAfterItsFuseWhileTheWorkerFacesIt) {
  auto* pStone = Add<cTarget>({180, 100}, kTypeBarrier);
  pStone->SetWorkTime(1.0f);
  m_Level.AttachToRoad(pStone);
  auto* pDynamite = Add<cItem>({100, 100});
  pDynamite->SetLinkedBarrier(pStone);
  m_Level.AttachToRoad(pDynamite);
  cWorker* pWorker = WorkOn(pDynamite);
  pWorker->Process();
  // Walks the worker to the stone, up to the moment the fuse animation begins. The state check
  // ends the loop if he leaves the dynamite state early, and the checks below then fail.
  while (pWorker->GetAnimationBase() != "dynamite" && pWorker->GetState() == kWorkerDynamite)
    pWorker->Process();
  EXPECT_EQ(pWorker->GetPath().GetCount(), 0);
  EXPECT_EQ(pWorker->GetDirection(), (vec2{1, 0}));  // the stone lies to the right
  // The fuse of 1 s is 30 steps. After 29 the worker must still be waiting, and the two steps that
  // follow bring the blast and the turn for home.
  for (int i = 0; i < 29; ++i) pWorker->Process();
  EXPECT_EQ(pWorker->GetState(), kWorkerDynamite);
  pWorker->Process();
  pWorker->Process();
  EXPECT_EQ(pStone->m_mMessages[kMsgWorkFinished], 1);
  EXPECT_EQ(pWorker->GetState(), kUnitToBase);
}

TEST_F(WorkerTest, LeavingTheBaseForWorkPlaysTheLeavingSoundAndComingHomeTheEntering) {
  cWorker* pWorker = AddWorker({260, 100});
  // The entering sound belongs to the change from the way home to the base, so the worker is put
  // on his way first.
  pWorker->SetState(kUnitToBase);
  pWorker->SetState(kUnitInBase);
  EXPECT_TRUE(Played("worker_in"));
  auto* pTarget = Add<cTarget>({100, 100}, kTypeBarrier);
  PlayedSounds().clear();
  // The path starts at the base, where the worker is. The leaving sound must come from GoToTarget
  // itself, as no step is taken before the check.
  pWorker->GoToTarget({{260, 100}, {100, 100}}, &m_Level.AddOrder(pTarget, kTypeWorker));
  EXPECT_TRUE(Played("worker_out"));
}

}  // namespace
}  // namespace qel::test
