#include <gtest/gtest.h>

#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

// Brings the scene into the mode without going through the loading steps.
void EnterMode(cRecordingScene& scene, int iMode) {
  scene.SetMode(iMode);
  scene.m_vHandled.clear();
}

struct tModeCase {
  int m_iFrom;
  int m_iTo;
  int m_iLeaveAnswer;
  int m_iResult;
  int m_iModeAfter;
  std::vector<tHandledEvent> m_vEvents;
};

class SceneModeTest : public testing::TestWithParam<tModeCase> {};

TEST_P(SceneModeTest, AnnouncesLeaveAndEnterUnlessRefused) {
  const tModeCase& c = GetParam();
  cRecordingScene scene;
  EnterMode(scene, c.m_iFrom);
  scene.m_iLeaveAnswer = c.m_iLeaveAnswer;
  EXPECT_EQ(scene.SetMode(c.m_iTo), c.m_iResult);
  EXPECT_EQ(scene.GetMode(), c.m_iModeAfter);
  EXPECT_EQ(scene.m_vHandled, c.m_vEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SceneModeTest,
    testing::Values(
        // The same mode: nothing is announced.
        tModeCase{kModePlay, kModePlay, 0, kModePlay, kModePlay, {}},
        // Mode 0 has no handler; the loading mode hears its entry.
        tModeCase{kModeNone, kModeLoading, 0, 0, kModeLoading, {{kModeLoading, kEventModeEnter, 1}}},
        tModeCase{kModeLoading,
                  kModePlay,
                  0,
                  0,
                  kModePlay,
                  {{kModeLoading, kEventModeLeave, 12}, {kModePlay, kEventModeEnter, 12}}},
        tModeCase{kModePlay,
                  kModeEditor,
                  0,
                  0,
                  kModeEditor,
                  // The editor, entered, asks itself for its top palette.
                  {{kModePlay, kEventModeLeave, 23},
                   {kModeEditor, kEventModeEnter, 23},
                   {kModeEditor, kEventEditorCommand, 0}}},
        // A play mode that refuses to be left keeps its mode; no 5501 goes out.
        tModeCase{kModePlay, kModeEditor, 3, 3, kModePlay, {{kModePlay, kEventModeLeave, 23}}},
        tModeCase{kModePlay, kModeNone, 3, 3, kModePlay, {{kModePlay, kEventModeLeave, 20}}}));

TEST(SceneModeTest, EnteringPlayClearsTheInputFlags) {
  cRecordingScene scene;
  scene.SetInputFlags(1 | 2 | 4);
  scene.SetMode(kModePlay);
  EXPECT_EQ(scene.GetInputFlags(), 0);
}

TEST(SceneModeTest, EventsGoToTheHandlerOfTheMode) {
  cRecordingScene scene;
  EXPECT_EQ(scene.DispatchEvent(kEventObjectClick, 5), 0);  // no mode: nobody hears it
  for (int iMode : {kModeLoading, kModePlay, kModeEditor}) {
    EnterMode(scene, iMode);
    scene.DispatchEvent(kEventObjectClick, 5);
    EXPECT_EQ(scene.m_vHandled, (std::vector<tHandledEvent>{{iMode, kEventObjectClick, 5}}));
  }
}

TEST(ScenePostedEventTest, PlayHandlesThemAfterEveryObjectStepped) {
  cRecordingScene scene;
  EnterMode(scene, kModePlay);
  auto* pFirst = new cPostingObject(&scene, kEventTrain);
  auto* pSecond = new cPostingObject(&scene, kEventPlane);
  scene.AddObject(pFirst, 0);
  scene.AddObject(pSecond, 0);
  scene.PostGameEvent(kEventTapClosed, 9);
  scene.Tick();
  // Queue order: posted before the step first, then each object's post of this step.
  EXPECT_EQ(scene.LevelEvents(),
            (std::vector<tHandledEvent>{
                {kModePlay, kEventTapClosed, 9}, {kModePlay, kEventTrain, 1}, {kModePlay, kEventPlane, 1}}));
  scene.m_vHandled.clear();
  scene.Tick();  // the queue was emptied: only this step's posts
  EXPECT_EQ(scene.LevelEvents().size(), 2u);
}

TEST(ScenePostedEventTest, OnePostedByAHandlerIsHandledInTheSamePass) {
  cRecordingScene scene;
  EnterMode(scene, kModePlay);
  scene.PostGameEvent(kEventObjectFreed, 4);
  scene.Tick();
  EXPECT_EQ(scene.LevelEvents(),
            (std::vector<tHandledEvent>{{kModePlay, kEventObjectFreed, 4}, {kModePlay, kEventRecount, 4}}));
  scene.m_vHandled.clear();
  scene.Tick();
  EXPECT_TRUE(scene.LevelEvents().empty());
}

class ScenePostedOutsidePlayTest : public testing::TestWithParam<int> {};

TEST_P(ScenePostedOutsidePlayTest, IsLost) {
  cRecordingScene scene;
  EnterMode(scene, GetParam());
  scene.PostGameEvent(kEventRecount, 0);
  scene.SetMode(kModePlay);
  scene.Tick();
  EXPECT_TRUE(scene.LevelEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, ScenePostedOutsidePlayTest,
                         testing::Values(kModeNone, kModeLoading, kModeEditor));

}  // namespace
}  // namespace qel::test
