// The level's events and the rules of its step around them: the production cycle, a closed tap, an
// opened road, the developer keys, the start of a level by its index and the segment test.
#include <gtest/gtest.h>

#include "game/shell/ProfileValue.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

class LevelEventsTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  void Steps(int iSteps) {
    for (int i = 0; i < iSteps; ++i) m_pLevel->Tick();
  }
};

TEST_F(LevelEventsTest, EveryTenSecondsOfLevelTimeEveryGameObjectHearsTheCycle) {
  cTypedObject* pBuilding = AddTarget(0, 0, kTypeBuild);
  m_pLevel->SetNoOrderYet(true);
  Steps(301);
  EXPECT_EQ(pBuilding->Count(kMsgYieldTick), 0);  // the cycle waits for the first order
  m_pLevel->SetNoOrderYet(false);
  Steps(301);
  EXPECT_EQ(pBuilding->Count(kMsgYieldTick), 1);
}

TEST_F(LevelEventsTest, AClosedTapClearsTheBarriersOfItsNameAndRecountsTheTaps) {
  cTypedObject* pTap = AddTarget(0, 0, kTypeTap);
  pTap->SetName("tap1");
  cTypedObject* pOil = AddTarget(1, 0, kTypeBarrier);
  pOil->SetName("tap1");
  pOil->SetState(0);
  cTypedObject* pOther = AddTarget(2, 0, kTypeBarrier);
  pOther->SetName("tap2");
  pOther->SetState(0);
  pTap->SetState(2);
  m_pLevel->AddTask(kTypeTap, "", 1, "TaskStopOil", 0);
  m_pLevel->PostGameEvent(kEventTapClosed, pTap->GetId());
  m_pLevel->Tick();
  EXPECT_EQ(pOil->GetState(), 1);
  EXPECT_EQ(pOther->GetState(), 0);
  EXPECT_EQ(m_pLevel->GetTasks()[0].m_iProgress, 1);
  // An id that names no tap changes nothing.
  pOil->SetState(0);
  m_pLevel->PostGameEvent(kEventTapClosed, pOther->GetId());
  m_pLevel->Tick();
  EXPECT_EQ(pOil->GetState(), 0);
}

TEST_F(LevelEventsTest, AnOpenedRoadMakesEveryObjectAskAgainWhetherAUnitCanCome) {
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTarget = AddTarget(0, kTypeWorker);
  cTypedObject* pStone = AddTarget(2, 0, kTypeBarrier);
  m_pLevel->AddRoadObject(pStone);
  EXPECT_EQ(pTarget->CanSendUnit(), kSendPathBlocked);
  m_pLevel->RemoveRoadObject(pStone);
  EXPECT_EQ(pTarget->CanSendUnit(), kSendPathBlocked);  // the answer is kept
  m_pLevel->PostGameEvent(kEventObjectFreed, reinterpret_cast<tMessageParam>(pStone));
  m_pLevel->Tick();
  EXPECT_EQ(pTarget->CanSendUnit(), kSendOk);
}

TEST_F(LevelEventsTest, DeveloperKeysActOnlyForTheDeveloper) {
  m_pLevel->OnPlayEvent(kWidgetKeyDown, '1');
  EXPECT_TRUE(m_pLevel->GetStock().IsZero());
  m_Garden.SetDeveloper(1);
  m_pLevel->OnPlayEvent(kWidgetKeyDown, '1');
  m_pLevel->OnPlayEvent(kWidgetKeyDown, '4');
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{10, 0, 0, 10, 0}));
  cTypedObject* pBase = AddTarget(2, 0, kTypeWorkerBase);
  const vec2 start = pBase->GetPosition();
  m_pLevel->OnPlayEvent(kWidgetKeyDown, 39);
  m_pLevel->OnPlayEvent(kWidgetKeyDown, 38);
  EXPECT_EQ(pBase->GetPosition(), (start + vec2{10.0f, 10.0f}));
  m_pLevel->OnPlayEvent(kWidgetKeyDown, 'F');
  m_pLevel->Tick();
  EXPECT_EQ(GetProfileValue("levels", "", "passes").AsUInt(), 1u);
}

TEST_F(LevelEventsTest, EscapeOpensThePauseMenu) {
  m_pLevel->OnPlayEvent(kWidgetKeyDown, 27);
  ASSERT_FALSE(m_Garden.m_vShown.empty());
  EXPECT_EQ(m_Garden.m_vShown.back(), "escape");
}

TEST_F(LevelEventsTest, OnlyALevelIndexBelowTheLevelCountWithALevelFileStarts) {
  EXPECT_FALSE(m_pLevel->StartLevel(70));
  EXPECT_FALSE(m_pLevel->StartLevel(-1));
  EXPECT_FALSE(m_pLevel->StartLevel(3));  // no file brought it
  EXPECT_EQ(m_Garden.GetLevelIndex(), 0);
  PutEmptyLevel(3, "603");
  m_pLevel->SetNoOrderYet(false);
  EXPECT_TRUE(m_pLevel->StartLevel(3));
  EXPECT_EQ(m_Garden.GetLevelIndex(), 3);
  EXPECT_TRUE(m_pLevel->IsNoOrderYet());
}

// A level stream that cannot be read whole is not started: the scene is left empty, and the level
// names no result in the profile. (An empty stream is a level without a file: see above.)
TEST_F(LevelEventsTest, ALevelThatCannotBeReadWholeIsNotStarted) {
  PutEmptyLevel(3, "603");
  const std::vector<uint8_t> vWhole = m_Garden.GetLevelBuffer(3)->GetData();
  const std::vector<std::vector<uint8_t>> vDamaged = {
      {vWhole.begin(), vWhole.begin() + static_cast<long>(vWhole.size() / 2)},
      std::vector<uint8_t>(32, 0)};
  for (const std::vector<uint8_t>& vBytes : vDamaged) {
    m_Garden.GetLevelBuffer(3)->GetData() = vBytes;
    m_Log.Take();
    EXPECT_FALSE(m_pLevel->StartLevel(3)) << vBytes.size();
    EXPECT_EQ(m_pLevel->GetObjectCount(), 0) << vBytes.size();
    EXPECT_NE(m_Log.Take().find("Level {StaticPath}/level/level003.lvl cannot be loaded: it is not started"),
              std::string::npos)
        << vBytes.size();
  }
  EXPECT_TRUE(GetProfileValue("levels").IsEmpty());
}

struct tSegmentCase {
  vec2 m_A;
  vec2 m_B;
  bool m_bHits;
};

class LevelSegmentTest : public ::testing::TestWithParam<tSegmentCase>, public cLevelSceneFixture {};

TEST_P(LevelSegmentTest, OnlyAProperCrossingOfAnEdgeHits) {
  const tSegmentCase& c = GetParam();
  EXPECT_EQ(m_pLevel->SegmentHitsRect(c.m_A, c.m_B, {0.0f, 0.0f, 10.0f, 10.0f}), c.m_bHits);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, LevelSegmentTest,
    testing::Values(tSegmentCase{{-5.0f, 5.0f}, {15.0f, 5.0f}, true},   // straight through
                    tSegmentCase{{5.0f, 5.0f}, {5.0f, 15.0f}, true},    // out through the top
                    tSegmentCase{{2.0f, 2.0f}, {8.0f, 8.0f}, false},    // wholly inside
                    tSegmentCase{{-5.0f, 10.0f}, {15.0f, 10.0f}, false},  // along the top edge
                    tSegmentCase{{-5.0f, 15.0f}, {15.0f, 25.0f}, false},  // above it
                    tSegmentCase{{-5.0f, 5.0f}, {5.0f, 15.0f}, false}));  // through the corner only

}  // namespace
}  // namespace qel::test
