// The train: its cars and their offsets, the track clipped to the scene, braking to a stop before a
// station and a barrier, and the run from the track start to the far edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/api/FixedStep.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/transport/Terminal.h"
#include "game/objects/transport/Train.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

constexpr int kStepBound = 30 * 300;  // steps after which a run that has not ended has hung

class TrainTest : public cObjectLevelTest {
 protected:
  TrainTest() {
    m_Sprites.DefineArea("train", {100, 40}, cTrain::kCarKinds);
    m_Sprites.DefineArea("railstation0", {160, 80});
    m_Sprites.DefineArea("railstation0_br", {160, 80});
  }
  cTrain* AddTrain(vec2 position, const std::string& sTag, int iGroup = 0) {
    cTrain* pTrain = Add<cTrain>(position);
    pTrain->SetTag(sTag);
    pTrain->SetGroup(iGroup);
    pTrain->SetKind("");
    return pTrain;
  }
  cTerminal* AddStation(vec2 position, bool bBuilt) {
    cTerminal* pStation = Add<cTerminal>(position);
    pStation->SetTag(bBuilt ? "0" : "");
    pStation->SetKind("station");
    return pStation;
  }
  // Steps until the train is in the state; false when it never gets there.
  static bool RunUntil(cTrain& train, int iState) {
    for (int i = 0; i < kStepBound && train.GetState() != iState; ++i) train.Update();
    return train.GetState() == iState;
  }
};

TEST_F(TrainTest, TheTagListsTheCarsAndEachCarFollowsTheLengthsBeforeIt) {
  struct tCase {
    const char* m_pTag;
    std::vector<int> m_vCars;
    std::vector<float> m_vOffsets;  // px back along the track
  };
  const tCase kCases[] = {
      {"lgp", {0, 1, 4}, {0.0f, 105.0f, 208.0f}},
      {"lfwp", {0, 2, 3, 4}, {0.0f, 105.0f, 210.0f, 313.0f}},
      {"", {0}, {0.0f}},
      {"x-y", {0}, {0.0f}},
      {"l g", {0, 1}, {0.0f, 105.0f}},
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(c.m_pTag);
    cTrain* pTrain = AddTrain({300, 400}, c.m_pTag);
    EXPECT_EQ(pTrain->GetCars(), c.m_vCars);
    for (size_t i = 0; i < c.m_vOffsets.size(); ++i) {
      const vec2 offset = pTrain->GetCarOffset(static_cast<int>(i));
      EXPECT_NEAR(offset.x, -c.m_vOffsets[i] * kTransportLine.x, 1e-3f);
      EXPECT_NEAR(offset.y, -c.m_vOffsets[i] * kTransportLine.y, 1e-3f);
    }
  }
}

TEST_F(TrainTest, TheTrackRunsFromBeforeTheSceneEdgeToWhereTheLineLeavesIt) {
  struct tCase {
    vec2 m_Position;
    float m_fEndX;         // where the line leaves the 1366 x 768 scene forwards
    float m_fBackToStart;  // px from the position back to the start
  };
  // From (100, 500) the line enters at x = 0, 108.8 px back, so the start lies 30 px before that edge,
  // and it leaves through the bottom. From (700, 600) and (300, 100) the entry is more than 200 px
  // back: the start is 100 px back from the train.
  const tCase kCases[] = {
      {{100, 500},
       100.0f + 500.0f / 0.393918f * kTransportLine.x,
       100.0f / kTransportLine.x + cTrain::kTrackLead},
      {{700, 600}, 1366.0f, cTrain::kTrackShortStart},
      {{300, 100}, 300.0f + 100.0f / 0.393918f * kTransportLine.x, cTrain::kTrackShortStart},
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(c.m_Position.x);
    cTrain* pTrain = AddTrain(c.m_Position, "l");
    pTrain->BuildTrack();
    EXPECT_NEAR(pTrain->GetTrackEnd().x, c.m_fEndX, 0.05f);
    const vec2 back = c.m_Position - pTrain->GetTrackStart();
    EXPECT_NEAR(back.Length(), c.m_fBackToStart, 0.05f);
    EXPECT_NEAR(back.x * kTransportLine.y - back.y * kTransportLine.x, 0.0f, 0.01f);  // on the line
  }
}

TEST_F(TrainTest, ItBrakesToAStopAtABuiltStationWaitsTwoSecondsAndDoesNotStopThereAgain) {
  cTrain* pTrain = AddTrain({100, 600}, "lgp");
  cTerminal* pStation = AddStation(vec2{100, 600} + kTransportLine * 600.0f, true);
  pTrain->BuildTrack();
  ASSERT_EQ(pTrain->GetStations().size(), 1u);
  pTrain->Depart(true);
  EXPECT_EQ(PlayedSounds().back(), "train_start");
  ASSERT_TRUE(RunUntil(*pTrain, cTrain::kTrainAtStation));
  EXPECT_EQ(pTrain->GetCurrentStation(), pStation);
  EXPECT_FLOAT_EQ(pTrain->GetSpeedFactor(), 0.0f);
  EXPECT_EQ(std::count(PlayedSounds().begin(), PlayedSounds().end(), "train_stop"), 1);
  const vec2 middle = pTrain->GetPosition() + pTrain->GetCarOffset(cTrain::kStationCar) * 0.5f;
  EXPECT_LT((pStation->GetPosition() - middle).Length(), 80.0f + cTrain::kStationReach);
  int iSteps = 0;
  while (pTrain->GetState() == cTrain::kTrainAtStation && iSteps < kStepBound) {
    pTrain->Update();
    ++iSteps;
  }
  EXPECT_NEAR(static_cast<float>(iSteps) * kFixedStep, cTerminal::kStopTime, 2.0f * kFixedStep);
  EXPECT_EQ(pTrain->GetState(), cTrain::kTrainRunning);
  // Off from standstill, past the station it has just left, and out of the scene.
  m_Level.m_vPosted.clear();
  ASSERT_TRUE(RunUntil(*pTrain, cTrain::kTrainOff));
  EXPECT_GE(pTrain->GetPosition().x, pTrain->GetTrackEnd().x);
  EXPECT_EQ(m_Level.m_vPosted,
            (std::vector<tLevelEventSeen>{{kEventTrainLeft, 0}, {kEventRecount, kTaskTrainWay}}));
}

TEST_F(TrainTest, AnUnbuiltStationIsPassedAndABarrierHoldsTheTrainUntilCleared) {
  cTrain* pTrain = AddTrain({100, 600}, "lg");
  AddStation(vec2{100, 600} + kTransportLine * 400.0f, false);
  auto* pBarrier = Add<cTarget>(vec2{100, 600} + kTransportLine * 800.0f, kTypeBarrier);
  pBarrier->AddSprite("life", "railstation0");
  pBarrier->cObject::SetAnimation("life", 0);
  pBarrier->SetState(0);
  pTrain->BuildTrack();
  ASSERT_EQ(pTrain->GetBarriers().size(), 1u);
  pTrain->Depart(true);
  for (int i = 0; i < kStepBound && pTrain->GetState() == cTrain::kTrainRunning; ++i) pTrain->Update();
  ASSERT_EQ(pTrain->GetState(), cTrain::kTrainAtBarrier);
  EXPECT_EQ(pTrain->GetBlockingBarrier(), pBarrier);
  EXPECT_EQ(PlayedSounds().back(), "train_signal");
  EXPECT_EQ(m_Level.m_vPosted.back(),
            (tLevelEventSeen{kEventTrain, reinterpret_cast<tMessageParam>(pTrain)}));
  for (int i = 0; i < 60; ++i) pTrain->Update();
  EXPECT_EQ(pTrain->GetState(), cTrain::kTrainAtBarrier);
  pBarrier->SetState(1);
  pTrain->Update();
  EXPECT_EQ(pTrain->GetState(), cTrain::kTrainRunning);
  EXPECT_TRUE(RunUntil(*pTrain, cTrain::kTrainOff));
}

TEST_F(TrainTest, TheGroupNumberTimesTheRunsAndZeroWaitsForACall) {
  cTrain* pIdle = AddTrain({100, 600}, "l", 0);
  cTrain* pTimed = AddTrain({100, 600}, "l", 2);
  pIdle->BuildTrack();
  pTimed->BuildTrack();
  for (int i = 0; i < 59; ++i) {
    pIdle->Update();
    pTimed->Update();
  }
  EXPECT_EQ(pTimed->GetState(), cTrain::kTrainOff);
  pIdle->Update();
  pTimed->Update();
  pTimed->Update();
  EXPECT_EQ(pTimed->GetState(), cTrain::kTrainRunning);
  EXPECT_EQ(pIdle->GetState(), cTrain::kTrainOff);
  // In the editor nothing moves and no timer runs.
  m_Level.SetMode(kModeEditor);
  const vec2 position = pTimed->GetPosition();
  for (int i = 0; i < 30; ++i) pTimed->Update();
  EXPECT_EQ(pTimed->GetPosition(), position);
}

}  // namespace
}  // namespace qel::test
