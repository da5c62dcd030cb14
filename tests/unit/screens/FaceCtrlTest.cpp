#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/SpriteBatch.h"
#include "engine/resources/Image.h"
#include "game/scene/TalkLine.h"
#include "game/screens/FaceCtrl.h"
#include "tests/support/SpriteAreaLua.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

// A portrait control of 300 x 400 at (100, 0) drawing into a batch of the test's own, with a face of
// 200 x 300 whose offset is (10, 20) and an eye sprite of two frames.
class FaceCtrlTest : public screenstest::ScreensFixture {
 protected:
  FaceCtrlTest() {
    qel::cImage image(qel::kFormatR8G8B8A8, 8, 8, 1);
    std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
    m_pTexture = qel::cTexture::CreateFromImage("faces", image);
    Define("mayor_face", {200.0f, 300.0f}, {10.0f, 20.0f}, 1);
    Define("mayor_eye", {50.0f, 20.0f}, {-60.0f, -200.0f}, 2);
    qel::cWindow* pWindow = AddScreen("talk");
    m_pFace = new cFaceCtrl(pWindow, "face");
    m_pFace->SetRect({100.0f, 0.0f, 300.0f, 400.0f}, 0);
    m_pSavedBatch = GUI().GetSpriteBatch();
    GUI().SetSpriteBatch(&m_Batch);
  }
  ~FaceCtrlTest() override { GUI().SetSpriteBatch(m_pSavedBatch); }

  void Define(const std::string& sName, vec2 size, vec2 offset, int iFrames) {
    tSpriteFrames frames;
    frames.m_pTexture = m_pTexture;
    frames.m_fFrameRate = 10.0f;
    for (int i = 0; i < iFrames; ++i) {
      frames.m_vRects.push_back({0.5f * static_cast<float>(i), 0.0f, 0.5f, 1.0f});
      frames.m_vOffsets.push_back(offset);
      frames.m_vSizes.push_back(size);
    }
    GetSpriteAreas().Create(sName)->SetFrames(std::move(frames));
  }

  // Draws the control alone and answers the corners of the quad (bottom-left, then top-right) and
  // its u at those corners.
  struct tQuad {
    float m_fX0, m_fY0, m_fX1, m_fY1, m_fU0, m_fU1;
  };
  tQuad Quad(int iQuad) const {
    const qel::tSpriteVertex* v = m_Batch.GetVertices() + 6 * iQuad;
    return {v[0].m_fX, v[0].m_fY, v[5].m_fX, v[5].m_fY, v[0].m_fU, v[5].m_fU};
  }
  void Draw() {
    m_Batch.Clear();
    m_pFace->Draw();
  }

  qel::test::cSpriteAreaLua m_Areas;  // empties the sprite areas before and after
  std::shared_ptr<qel::cTexture> m_pTexture;
  qel::cSpriteBatch m_Batch;
  cFaceCtrl* m_pFace = nullptr;  // owned by its window
  qel::cSpriteBatch* m_pSavedBatch = nullptr;
};

TEST_F(FaceCtrlTest, APortraitStandsAtTheLeftEdgeMirroredAtTheRightOrCentred) {
  struct tCase {
    int m_iSide;
    float m_fLeft;  // of the face quad
    bool m_bMirrored;
  };
  const tCase kCases[] = {
      {kTalkLeft, 100.0f - 10.0f, false},
      {kTalkRight, 400.0f + 10.0f - 200.0f, true},
      {kTalkLeftCentred, 100.0f + 50.0f - 10.0f, false},
  };
  for (const tCase& test : kCases) {
    m_pFace->SetFace("mayor_face", "", "", test.m_iSide);
    Draw();
    ASSERT_EQ(m_Batch.GetVertexCount(), 6) << test.m_iSide;
    const tQuad quad = Quad(0);
    EXPECT_FLOAT_EQ(quad.m_fX0, test.m_fLeft) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fX1, test.m_fLeft + 200.0f) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fY0, -20.0f) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fU0, test.m_bMirrored ? 0.5f : 0.0f) << test.m_iSide;
    EXPECT_FLOAT_EQ(quad.m_fU1, test.m_bMirrored ? 0.0f : 0.5f) << test.m_iSide;
  }
}

TEST_F(FaceCtrlTest, TheEyesAreDrawnOverTheFaceAndStepThroughTheirFrames) {
  m_pFace->SetFace("mayor_face", "mayor_eye", "", kTalkLeft);
  Draw();
  ASSERT_EQ(m_Batch.GetVertexCount(), 12);
  EXPECT_FLOAT_EQ(Quad(1).m_fX0, 160.0f);
  EXPECT_FLOAT_EQ(Quad(1).m_fY0, 200.0f);
  EXPECT_FLOAT_EQ(Quad(1).m_fU0, 0.0f);
  m_pFace->OnMessage(qel::kMsgUpdate, 100, 0);  // a tenth of a second: the next frame
  Draw();
  EXPECT_FLOAT_EQ(Quad(1).m_fU0, 0.5f);
}

TEST_F(FaceCtrlTest, AnEmptyFaceDrawsNothing) {
  m_pFace->SetFace("", "", "", kTalkLeft);
  Draw();
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
}

}  // namespace
