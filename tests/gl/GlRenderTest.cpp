// The renderer on the OpenGL device: what reaches the pixels.
#include "tests/gl/GlFixture.h"

namespace qel::test {
namespace {

constexpr uint32_t kBlue = 0xFF0000FF;

// A 2 x 2 texture, rows from the top: opaque red, half-transparent red; transparent white, green.
const std::vector<uint32_t> kQuadrants = {0xFFFF0000, 0x80FF0000, 0x00FFFFFF, 0xFF00FF00};

class GlRender : public GlFixture {
 protected:
  // The pixels just outside each edge of the rectangle from (x0, y0) to (x1, y1) (inclusive, from
  // the bottom-left) show what lies around it.
  void ExpectOutsideIs(int x0, int y0, int x1, int y1, tRgb outside) const {
    const int iMidX = (x0 + x1) / 2, iMidY = (y0 + y1) / 2;
    ExpectPixel(x0 - 1, iMidY, outside, 0);
    ExpectPixel(x1 + 1, iMidY, outside, 0);
    ExpectPixel(iMidX, y0 - 1, outside, 0);
    ExpectPixel(iMidX, y1 + 1, outside, 0);
  }
};

TEST_F(GlRender, ClearsToTheGameColour) {
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF003F3F);
  g_pRender->Clear();
  PresentAndCapture();
  for (int y = 0; y < kHeight; y += 7)
    for (int x = 0; x < kWidth; x += 7) ExpectPixel(x, y, {0x00, 0x3F, 0x3F}, 0);
}

TEST_F(GlRender, CaptureRowsRunFromTheBottom) {
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(kBlue);
  g_pRender->Clear();
  g_pRender->SetViewport(0, 0, kWidth, 1);
  g_pRender->SetClearColor(0xFFFF0000);
  g_pRender->Clear();
  PresentAndCapture();
  EXPECT_EQ(m_vFrame[0], 0xFF);  // the first pixel is the bottom-left one
  EXPECT_EQ(m_vFrame[2], 0x00);
  ExpectPixel(kWidth - 1, 0, {255, 0, 0}, 0);
  ExpectPixel(0, 1, {0, 0, 255}, 0);
  ExpectPixel(kWidth - 1, kHeight - 1, {0, 0, 255}, 0);
}

TEST_F(GlRender, CaptureKeepsThePresentedFrame) {
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(kBlue);
  g_pRender->Clear();
  PresentAndCapture();
  // Reading again after the present, before the next frame, still gives the same picture.
  tPixelRect rect;
  std::vector<uint8_t> vAgain;
  ASSERT_TRUE(g_pRender->CaptureFrontBuffer(rect, vAgain));
  EXPECT_EQ(vAgain, m_vFrame);
}

TEST_F(GlRender, TexturedQuadLandsOnWholePixels) {
  tDeviceTexture* pTexture = MakeTexture(2, 2, kQuadrants);
  ASSERT_NE(pTexture, nullptr);
  pTexture->m_iFilter = kFilterKindPoint;
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(kBlue);
  g_pRender->Clear();
  g_pRender->Begin2D(kWidth, kHeight, false);
  g_pRender->SetBlendMode(0);
  DrawQuad(16, 16, 32, 32, 0xFFFFFFFF, pTexture);
  PresentAndCapture();

  // The texture's top row is drawn at the top of the quad.
  ExpectPixel(16, 47, {255, 0, 0}, 0);
  ExpectPixel(47, 47, {255, 0, 0}, 0);  // blending off: colour as stored
  ExpectPixel(16, 16, {255, 255, 255}, 0);
  ExpectPixel(47, 16, {0, 255, 0}, 0);
  // Edges: the quad covers pixels 16 to 47 exactly.
  ExpectOutsideIs(16, 16, 47, 47, {0, 0, 255});
  g_pRender->ReleaseTexture(pTexture);
}

// Scenes draw through a view without the half-pixel shift, so their edges on whole coordinates run
// through pixel centres: a quad over the whole viewport must still cover every row and column.
TEST_F(GlRender, EdgesThroughPixelCentresCoverTheirFirstRowAndColumn) {
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(kBlue);
  g_pRender->Clear();
  g_pRender->Begin2D(kWidth, kHeight, false);
  g_pRender->SetTransform(Matrix4(), kTransformView);
  g_pRender->SetBlendMode(0);
  DrawQuad(0, 0, kWidth, kHeight, 0xFFFF0000, nullptr);
  DrawQuad(8, 8, 16, 16, 0xFF00FF00, nullptr);
  PresentAndCapture();
  for (int i = 0; i < kWidth; ++i) {
    ExpectPixel(i, kHeight - 1, {255, 0, 0}, 0);  // the top row
    ExpectPixel(0, i, {255, 0, 0}, 0);            // the left column
    ExpectPixel(i, 0, {255, 0, 0}, 0);
    ExpectPixel(kWidth - 1, i, {255, 0, 0}, 0);
  }
  // An inner quad from 8 to 24 covers pixels 8 to 23 both ways, no more.
  ExpectPixel(8, 8, {0, 255, 0}, 0);
  ExpectPixel(23, 23, {0, 255, 0}, 0);
  ExpectOutsideIs(8, 8, 23, 23, {255, 0, 0});
}

struct tBlendCase {
  int m_iMode;
  float m_fAlphaReference;
  tRgb m_aExpected[4];  // top-left, top-right, bottom-left, bottom-right quadrant over blue
};

TEST_F(GlRender, BlendModes) {
  const tBlendCase aCases[] = {
      {0, 0.0f, {{255, 0, 0}, {255, 0, 0}, {255, 255, 255}, {0, 255, 0}}},
      {1, 0.0f, {{255, 0, 0}, {128, 0, 127}, {0, 0, 255}, {0, 255, 0}}},
      {2, 0.0f, {{255, 0, 255}, {255, 0, 255}, {255, 255, 255}, {0, 255, 255}}},
      {1, 0.6f, {{255, 0, 0}, {0, 0, 255}, {0, 0, 255}, {0, 255, 0}}},    // half alpha fails the test
      {1, 0.5f, {{255, 0, 0}, {128, 0, 127}, {0, 0, 255}, {0, 255, 0}}},  // 128 > 127 passes
  };
  tDeviceTexture* pTexture = MakeTexture(2, 2, kQuadrants);
  ASSERT_NE(pTexture, nullptr);
  pTexture->m_iFilter = kFilterKindPoint;
  for (const tBlendCase& c : aCases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.m_iMode << " reference " << c.m_fAlphaReference);
    ASSERT_TRUE(g_pRender->Begin());
    g_pRender->SetBlendMode(0);
    g_pRender->SetClearColor(kBlue);
    g_pRender->Clear();
    g_pRender->Begin2D(kWidth, kHeight, false);
    g_pRender->SetBlendMode(c.m_iMode, c.m_fAlphaReference);
    DrawQuad(16, 16, 32, 32, 0xFFFFFFFF, pTexture);
    PresentAndCapture();
    ExpectPixel(24, 40, c.m_aExpected[0]);
    ExpectPixel(40, 40, c.m_aExpected[1]);
    ExpectPixel(24, 24, c.m_aExpected[2]);
    ExpectPixel(40, 24, c.m_aExpected[3]);
  }
  g_pRender->ReleaseTexture(pTexture);
}

TEST_F(GlRender, VertexColourAndTextureFactor) {
  tDeviceTexture* pTexture = MakeTexture(1, 1, {0xFFFFFFFF});
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF000000);
  g_pRender->Clear();
  g_pRender->Begin2D(kWidth, kHeight, false);
  g_pRender->SetBlendMode(1);
  DrawQuad(0, 0, 16, 16, 0xFF00FF00, pTexture);  // vertex colour
  DrawQuad(16, 0, 16, 16, 0xFFFFFFFF, nullptr);  // no texture: the vertex colour alone
  g_pRender->SetTextureFactor(0xFF808080);       // opaque factor: colour x factor
  DrawQuad(32, 0, 16, 16, 0xFFFFFFFF, pTexture);
  g_pRender->SetTextureFactor(0x80FFFFFF);  // translucent white factor: alpha x factor
  DrawQuad(48, 0, 16, 16, 0xFFFF0000, pTexture);
  g_pRender->SetTextureFactor(0x80FF0000);  // translucent tint: both
  DrawQuad(0, 16, 16, 16, 0xFFFFFFFF, pTexture);
  g_pRender->SetTextureFactor(0xFFFFFFFF);
  DrawQuad(16, 16, 16, 16, 0xFF0000FF, pTexture);
  PresentAndCapture();
  ExpectPixel(8, 8, {0, 255, 0});
  ExpectPixel(24, 8, {255, 255, 255});
  ExpectPixel(40, 8, {128, 128, 128});
  ExpectPixel(56, 8, {128, 0, 0});
  ExpectPixel(8, 24, {128, 0, 0});
  ExpectPixel(24, 24, {0, 0, 255});
  g_pRender->ReleaseTexture(pTexture);
}

TEST_F(GlRender, ClipCutsDrawing) {
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF000000);
  g_pRender->Clear();
  g_pRender->Begin2D(kWidth, kHeight, false);
  g_pRender->SetClipRect(8, 8, 16, 16);
  DrawQuad(0, 0, 64, 64, 0xFFFFFFFF, nullptr);
  g_pRender->SetClipRect(0, 0, 0, 0);
  DrawQuad(40, 40, 8, 8, 0xFFFF0000, nullptr);
  PresentAndCapture();
  ExpectPixel(8, 8, {255, 255, 255}, 0);
  ExpectPixel(23, 23, {255, 255, 255}, 0);
  ExpectPixel(7, 8, {0, 0, 0}, 0);
  ExpectPixel(24, 23, {0, 0, 0}, 0);
  ExpectPixel(23, 24, {0, 0, 0}, 0);
  ExpectPixel(44, 44, {255, 0, 0}, 0);  // after the clip, the whole screen again
}

// Quads over one row of pixels, repeated so that the vertices take some room.
std::vector<tSpriteVertex> RowQuads(int iRow, int iQuads, uint32_t uColour) {
  const float y = static_cast<float>(iRow);
  std::vector<tSpriteVertex> vVertices;
  for (int i = 0; i < iQuads; ++i) {
    const tSpriteVertex aQuad[6] = {{0, y, 0, uColour, 0, 0},     {64, y, 0, uColour, 0, 0},
                                    {0, y + 1, 0, uColour, 0, 0}, {0, y + 1, 0, uColour, 0, 0},
                                    {64, y, 0, uColour, 0, 0},    {64, y + 1, 0, uColour, 0, 0}};
    vVertices.insert(vVertices.end(), aQuad, aQuad + 6);
  }
  return vVertices;
}

uint32_t RowColour(int iRow) {
  return 0xFF000000u | static_cast<uint32_t>(iRow * 5) << 16 | (255u - iRow * 5) << 8;
}

TEST_F(GlRender, StreamKeepsEveryDrawAcrossTheRing) {
  constexpr int kRows = 40;          // draws of 216 KB each: the ring is filled twice
  constexpr int kHugeQuads = 35000;  // one draw of 5 MB, more than the whole ring
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF000000);
  g_pRender->Clear();
  g_pRender->Begin2D(kWidth, kHeight, false);
  g_pRender->SetTexture(nullptr);
  for (int iRow = 0; iRow < kRows; ++iRow) {
    const std::vector<tSpriteVertex> vVertices = RowQuads(iRow, 1500, RowColour(iRow));
    g_pRender->DrawPrimitives(3000, 9000, vVertices.data());
  }
  const std::vector<tSpriteVertex> vHuge = RowQuads(50, kHugeQuads, 0xFF0000FF);
  g_pRender->DrawPrimitives(kHugeQuads * 2, kHugeQuads * 6, vHuge.data());
  DrawQuad(0, 60, 8, 4, 0xFFFF0000, nullptr);
  PresentAndCapture();
  for (int iRow = 0; iRow < kRows; ++iRow) {
    const uint32_t uColour = RowColour(iRow);
    ExpectPixel(iRow, iRow,
                {static_cast<int>(uColour >> 16 & 0xFF), static_cast<int>(uColour >> 8 & 0xFF), 0}, 0);
  }
  ExpectPixel(32, 50, {0, 0, 255}, 0);
  ExpectPixel(4, 62, {255, 0, 0}, 0);
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iDrawCalls, kRows + 2);
}

TEST_F(GlRender, ResizeResetsToTheNewSize) {
  SDL_SetWindowSize(m_pWindow, 96, 48);
  g_pRender->SetFullViewport(0, 0, 96, 48);
  g_pRender->SetDeviceCheck(true);
  g_pRender->SetResetNeeded(true);
  EXPECT_FALSE(g_pRender->Begin());
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF003F3F);
  g_pRender->Clear();
  PresentAndCapture();
  EXPECT_EQ(m_iFrameWidth, 96);
  EXPECT_EQ(m_vFrame.size(), 96u * 48u * 3u);
  ExpectPixel(95, 47, {0, 0x3F, 0x3F}, 0);
}

}  // namespace
}  // namespace qel::test
