/*
 * Checks how an animation control places, steps and drops its sprite. The fixture defines a sprite
 * and gives the control to a window; the tests then send update messages and read the vertices
 * that drawing leaves in the batch.
 */
#include <gtest/gtest.h>

#include "game/screens/AnimationCtrl.h"
#include "tests/unit/screens/SpriteCtrlFixture.h"

namespace {

// An animation centred on (250, 200) of a sprite of three frames of 40 x 20 with its hot spot at
// (10, 5).
class AnimationCtrlTest : public screenstest::SpriteCtrlFixture {
 protected:
  AnimationCtrlTest() {
    Define("torch", {40.0f, 20.0f}, {10.0f, 5.0f}, 3);
    m_pAnim = new cAnimationCtrl(m_pWindow, "anim");
    m_pAnim->SetRect(screenstest::kSpriteCtrlRect, 0);
  }

  cAnimationCtrl* m_pAnim = nullptr;  // owned by its window
};

TEST_F(AnimationCtrlTest, TheFrameStandsOnItsScaledHotSpotAtTheCentre) {
  m_pAnim->SetTexture("torch", 0);
  m_pAnim->SetScale(2.0f, 0.5f);
  Draw(*m_pAnim);
  ASSERT_EQ(m_Batch.GetVertexCount(), 6);
  const tQuad quad = Quad(0);
  // The hot spot scales with the frame: (10, 5) becomes (20, 2.5) and 40 x 20 becomes 80 x 10.
  EXPECT_FLOAT_EQ(quad.m_fX0, 250.0f - 20.0f);
  EXPECT_FLOAT_EQ(quad.m_fY0, 200.0f - 2.5f);
  EXPECT_FLOAT_EQ(quad.m_fX1, 250.0f - 20.0f + 80.0f);
  EXPECT_FLOAT_EQ(quad.m_fY1, 200.0f - 2.5f + 10.0f);
  EXPECT_EQ(quad.m_uColour, qel::kCtrlWhite);
}

TEST_F(AnimationCtrlTest, ItLoopsOverTheFramesAndRestartsWithANewSprite) {
  m_pAnim->SetTexture("torch", 0);
  const int kExpected[] = {1, 2, 0, 1};
  for (int iFrame : kExpected) {
    m_pAnim->OnMessage(qel::kMsgUpdate, 100, 0);  // one frame time
    EXPECT_EQ(m_pAnim->GetFrame(), iFrame);
  }
  Draw(*m_pAnim);
  EXPECT_FLOAT_EQ(Quad(0).m_fU0, 0.5f);
  m_pAnim->SetTexture("torch", 0);
  EXPECT_EQ(m_pAnim->GetFrame(), 0);
}

TEST_F(AnimationCtrlTest, AMissingSpriteIsLoggedAndDrawsNothing) {
  // A good sprite is set first, so the missing one has to clear it and not leave the old frame on
  // screen.
  m_pAnim->SetTexture("torch", 0);
  m_pAnim->SetTexture("no_such_sprite", 0);
  // Time enough for two frames: the update has to cope with having no sprite.
  m_pAnim->OnMessage(qel::kMsgUpdate, 250, 0);
  Draw(*m_pAnim);
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
  EXPECT_EQ((*m_pLog)->CountText("cGarden::GetSpriteInfoEx", qel::kLogWarning,
                                 "SpriteEx with area no_such_sprite not found"),
            1);
}

}  // namespace
