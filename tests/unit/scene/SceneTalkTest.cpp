/*
 * Drives the talk queue and the talk panel of one plain scene in play mode and reads the results
 * back through its getters. Lines go into the queue by AddTalkLine or AddTalkFace, and UpdateTalk
 * moves the index past one line per call. The panel runs apart from the queue: ShowTalkPanel and
 * HideTalkPanel set its direction, and the ticks move it. ResetTalk empties the queue, while Clear
 * resets queue and panel together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteBatch.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

constexpr int kStepsToSlide = 15;  // 96 units at 200 per second take 0.48 s, within the 15th step

// m_bFace chooses between AddTalkFace and AddTalkLine; the variant is passed on for a face alone.
struct tQueuedCase {
  bool m_bFace;
  const char* m_pVariant;
  const char* m_pEye;
  const char* m_pMouth;
};

class SceneTalkTest : public ::testing::Test {
 protected:
  void SetUp() override { m_Scene.SetMode(kModePlay); }
  void Steps(int iCount) {
    for (int i = 0; i < iCount; ++i) m_Scene.Tick();
  }

  cPlainScene m_Scene;
};

class SceneTalkLineTest : public SceneTalkTest, public ::testing::WithParamInterface<tQueuedCase> {};

TEST_P(SceneTalkLineTest, ALineNamesItsSpritesAfterTheSpeaker) {
  const tQueuedCase& test = GetParam();
  if (test.m_bFace)
    m_Scene.AddTalkFace(kTalkRight, "mayor", test.m_pVariant, "talk_key");
  else
    m_Scene.AddTalkLine(kTalkRight, "mayor", "talk_key");
  ASSERT_EQ(m_Scene.GetTalkLines().size(), 1u);
  const tTalkLine& line = m_Scene.GetTalkLines()[0];
  EXPECT_EQ(line.m_iSide, kTalkRight);
  EXPECT_EQ(line.m_sFace, "mayor_face");
  EXPECT_EQ(line.m_sEye, test.m_pEye);
  EXPECT_EQ(line.m_sMouth, test.m_pMouth);
  EXPECT_EQ(line.m_sTextKey, "talk_key");
}

// The variant extends the eye name but not the mouth name: "angry" gives mayor_eye_angry beside
// the plain mayor_mouth.
INSTANTIATE_TEST_SUITE_P(Lines, SceneTalkLineTest,
                         testing::Values(tQueuedCase{false, "", "", ""},
                                         tQueuedCase{true, "", "mayor_eye", "mayor_mouth"},
                                         tQueuedCase{true, "angry", "mayor_eye_angry", "mayor_mouth"}));

TEST_F(SceneTalkTest, TheTalkIsDoneOnceEveryLineWasShownAndStaysQueued) {
  // An empty queue counts as done, so code that waits for the talk doesn't hang when no line was
  // added.
  EXPECT_TRUE(m_Scene.IsTalkDone());
  m_Scene.AddTalkLine(kTalkLeft, "a", "one");
  m_Scene.AddTalkLine(kTalkRight, "b", "two");
  EXPECT_FALSE(m_Scene.IsTalkDone());
  m_Scene.UpdateTalk();
  EXPECT_FALSE(m_Scene.IsTalkDone());
  m_Scene.UpdateTalk();
  EXPECT_TRUE(m_Scene.IsTalkDone());
  m_Scene.UpdateTalk();  // nothing left: the index stays at the end
  EXPECT_EQ(m_Scene.GetTalkIndex(), 2);
  EXPECT_EQ(m_Scene.GetTalkLines().size(), 2u);
  m_Scene.ResetTalk();
  EXPECT_TRUE(m_Scene.GetTalkLines().empty());
  EXPECT_EQ(m_Scene.GetTalkIndex(), 0);
}

TEST_F(SceneTalkTest, ThePanelSlidesFullyInAndOutInFifteenSteps) {
  m_Scene.ShowTalkPanel();
  EXPECT_EQ(m_Scene.GetInputFlags() & (kInputHeld | kInputNoHover), kInputHeld | kInputNoHover);
  Steps(kStepsToSlide - 1);
  // A step moves the panel by 200 / 30 = 6.67 units, so 14 steps reach 93.3. The next would give
  // 100 and is cut to 96, which allows the exact comparison below.
  EXPECT_LT(m_Scene.GetTalkPanelPosition(), kTalkPanelHeight);
  EXPECT_EQ(m_Scene.GetTalkPanelDirection(), 1.0f);
  Steps(1);
  EXPECT_EQ(m_Scene.GetTalkPanelPosition(), kTalkPanelHeight);
  EXPECT_EQ(m_Scene.GetTalkPanelDirection(), 0.0f);
  m_Scene.HideTalkPanel();
  // The input flags are released by the call itself, while the panel is still fully in and has yet
  // to slide out.
  EXPECT_EQ(m_Scene.GetInputFlags() & (kInputHeld | kInputNoHover), 0);
  Steps(kStepsToSlide - 1);
  EXPECT_GT(m_Scene.GetTalkPanelPosition(), 0.0f);
  Steps(1);
  EXPECT_EQ(m_Scene.GetTalkPanelPosition(), 0.0f);
  EXPECT_EQ(m_Scene.GetTalkPanelDirection(), 0.0f);
}

TEST_F(SceneTalkTest, ClearingEmptiesTheQueueAndTakesThePanelOutAtOnce) {
  m_Scene.AddTalkLine(kTalkLeft, "a", "one");
  m_Scene.UpdateTalk();
  m_Scene.ShowTalkPanel();
  Steps(3);
  m_Scene.Clear();
  EXPECT_TRUE(m_Scene.GetTalkLines().empty());
  EXPECT_EQ(m_Scene.GetTalkIndex(), 0);
  EXPECT_EQ(m_Scene.GetTalkPanelPosition(), 0.0f);
  EXPECT_EQ(m_Scene.GetTalkPanelDirection(), 0.0f);
}

TEST_F(SceneTalkTest, TheBandsCoverTheBottomAndTopAsFarAsThePanelReaches) {
  cSpriteBatch batch;
  m_Scene.SetSpriteBatch(&batch);
  m_Scene.Draw();
  // A panel at position 0 adds no vertices at all, rather than two bands of no height.
  EXPECT_EQ(batch.GetVertexCount(), 0);
  m_Scene.ShowTalkPanel();
  Steps(3);  // 20 units in
  const float fReach = m_Scene.GetTalkPanelPosition();
  ASSERT_GT(fReach, 0.0f);
  m_Scene.Draw();
  // Two bands of six vertices each share one untextured run.
  ASSERT_EQ(batch.GetVertexCount(), 12);
  ASSERT_EQ(batch.GetRunCount(), 1);
  EXPECT_EQ(batch.GetRun(0).m_pTexture, nullptr);
  const tSpriteVertex* v = batch.GetVertices();
  // Each quad's first vertex is its bottom-left corner, its last the top-right one.
  EXPECT_FLOAT_EQ(v[0].m_fX, 0.0f);
  EXPECT_FLOAT_EQ(v[0].m_fY, 0.0f);
  EXPECT_FLOAT_EQ(v[5].m_fX, kScreenWidth);
  EXPECT_FLOAT_EQ(v[5].m_fY, fReach);
  // The top band hangs from the screen's upper edge, so its lower edge comes down as the panel's
  // position grows.
  EXPECT_FLOAT_EQ(v[6].m_fY, kScreenHeight - fReach);
  EXPECT_FLOAT_EQ(v[11].m_fX, kScreenWidth);
  EXPECT_FLOAT_EQ(v[11].m_fY, kScreenHeight);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(v[i].m_uColour, 0xFF000000u);
}

}  // namespace
}  // namespace qel::test
