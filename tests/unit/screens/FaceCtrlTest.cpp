/*
 * Checks where a talk portrait draws its sprites, as quads of six vertices collected in a batch.
 * Each test names the sprites and a side through SetFace, draws, and reads the corners back by
 * first vertex: the face at 0, the eyes at 6, the mouth at 12. The fixture's sprites have
 * different hot spots, so a mistake in placing or mirroring shows in the numbers.
 */
#include <gtest/gtest.h>

#include "game/scene/TalkLine.h"
#include "game/screens/FaceCtrl.h"
#include "tests/unit/screens/SpriteCtrlFixture.h"

namespace {

// A portrait centred on (250, 200) with a face of 200 x 300 whose hot spot is (10.5, 20), eyes of
// two frames and a mouth of two frames.
class FaceCtrlTest : public screenstest::SpriteCtrlFixture {
 protected:
  FaceCtrlTest() {
    Define("mayor_face", {200.0f, 300.0f}, {10.5f, 20.0f}, 1);
    // A negative hot spot puts the sprite right of and below the centre: on the left side the eyes
    // start at 250 + 60 = 310.
    Define("mayor_eye", {50.0f, 20.0f}, {-60.0f, -100.0f}, 2);
    Define("mayor_mouth", {40.0f, 10.0f}, {-30.0f, -50.0f}, 2);
    m_pFace = new cFaceCtrl(m_pWindow, "face");
    m_pFace->SetRect(screenstest::kSpriteCtrlRect, 0);
  }

  cFaceCtrl* m_pFace = nullptr;  // owned by its window
};

TEST_F(FaceCtrlTest, TheFaceStandsOnItsHotSpotAtTheCentreMirroredThereOrAtTheOrigin) {
  struct tCase {
    int m_iSide;
    float m_fX0, m_fY0, m_fX1;  // the face quad's first corner and its far x, floored
  };
  // Left: 250 - 10.5 = 239.5, floored to 239. Right: 250 + 10.5 = 260.5, floored to 260, and the
  // far x is 200 less, so the quad runs backwards. At the origin the face ignores its hot spot.
  const tCase kCases[] = {
      {kTalkLeft, 239.0f, 180.0f, 439.0f},
      {kTalkRight, 260.0f, 180.0f, 60.0f},
      {kTalkLeftCentred, 0.0f, 0.0f, 200.0f},
  };
  for (const tCase& test : kCases) {
    m_pFace->SetFace("mayor_face", "", "", test.m_iSide);
    Draw(*m_pFace);
    ASSERT_EQ(m_Batch.GetVertexCount(), 6) << test.m_iSide;
    const tQuad quad = Quad(0);
    EXPECT_FLOAT_EQ(quad.m_fX0, test.m_fX0) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fY0, test.m_fY0) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fX1, test.m_fX1) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fY1, test.m_fY0 + 300.0f) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fU0, 0.0f) << test.m_iSide;
    EXPECT_EQ(quad.m_uColour, qel::kCtrlWhite) << test.m_iSide;
  }
}

TEST_F(FaceCtrlTest, OnTheRightAllThreeSpritesAreMirroredAboutTheCentre) {
  m_pFace->SetFace("mayor_face", "mayor_eye", "mayor_mouth", kTalkRight);
  Draw(*m_pFace);
  ASSERT_EQ(m_Batch.GetVertexCount(), 18);
  EXPECT_FLOAT_EQ(Quad(6).m_fX0, 250.0f - 60.0f);  // eyes
  EXPECT_FLOAT_EQ(Quad(6).m_fX1, 250.0f - 60.0f - 50.0f);
  EXPECT_FLOAT_EQ(Quad(6).m_fY0, 300.0f);
  EXPECT_FLOAT_EQ(Quad(12).m_fX0, 250.0f - 30.0f);  // mouth
  EXPECT_FLOAT_EQ(Quad(12).m_fX1, 250.0f - 30.0f - 40.0f);
  EXPECT_FLOAT_EQ(Quad(12).m_fY0, 250.0f);
}

TEST_F(FaceCtrlTest, AtTheOriginTheEyesAndMouthKeepTheirHotSpots) {
  m_pFace->SetFace("mayor_face", "mayor_eye", "mayor_mouth", kTalkLeftCentred);
  Draw(*m_pFace);
  ASSERT_EQ(m_Batch.GetVertexCount(), 18);
  // Unlike the face, the eyes still subtract their hot spot here: 0 - (-60) = 60.
  EXPECT_FLOAT_EQ(Quad(6).m_fX0, 60.0f);
  EXPECT_FLOAT_EQ(Quad(6).m_fY0, 100.0f);
  EXPECT_FLOAT_EQ(Quad(12).m_fX0, 30.0f);
  EXPECT_FLOAT_EQ(Quad(12).m_fY0, 50.0f);
}

TEST_F(FaceCtrlTest, OnlyTheMouthStepsThroughItsFramesAndANewLineRestartsIt) {
  m_pFace->SetFace("mayor_face", "mayor_eye", "mayor_mouth", kTalkLeft);
  m_pFace->OnMessage(qel::kMsgUpdate, 100, 0);  // a tenth of a second: the next frame
  Draw(*m_pFace);
  EXPECT_FLOAT_EQ(Quad(6).m_fU0, 0.0f);   // eyes stay on frame 0
  // Two frames share the texture's width, so frame 1 starts at u = 1/2.
  EXPECT_FLOAT_EQ(Quad(12).m_fU0, 0.5f);  // mouth on frame 1
  // The same names are given again, so the restart cannot depend on a changed sprite.
  m_pFace->SetFace("mayor_face", "mayor_eye", "mayor_mouth", kTalkLeft);
  Draw(*m_pFace);
  EXPECT_FLOAT_EQ(Quad(12).m_fU0, 0.0f);
}

TEST_F(FaceCtrlTest, MissingSpritesDrawNothingAndAreNotLogged) {
  m_pFace->SetFace("", "nobody_eye", "", kTalkLeft);
  Draw(*m_pFace);
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
  RequestFaceTextures("nobody_face", "", "");
  EXPECT_EQ((*m_pLog)->Warnings(), "");
}

TEST_F(FaceCtrlTest, TheRectangleIsHitStrictlyInside) {
  EXPECT_TRUE(m_pFace->HitTest(250.0f, 200.0f));
  // x = 100 is the left edge itself, which does not count as a hit.
  EXPECT_FALSE(m_pFace->HitTest(100.0f, 200.0f));
  m_pFace->MoveBy(10.0f, 5.0f);
  EXPECT_FLOAT_EQ(m_pFace->GetRect().m_fX, 110.0f);
  EXPECT_FLOAT_EQ(m_pFace->GetRect().m_fY, 5.0f);
}

}  // namespace
