// The sprite batch and textures on the OpenGL device: what reaches the pixels.
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/GlyphTestFont.h"

namespace qel::test {
namespace {

constexpr uint32_t kBlue = 0xFF0000FF;
constexpr float kPi = std::numbers::pi_v<float>;

// An image in the texture byte order (B, G, R, A) with a colour per pixel, given as ARGB of (x, y)
// with rows from the top.
template <typename tColourOf>
cImage MakeImage(int iWidth, int iHeight, tColourOf colourOf) {
  cImage image(kFormatR8G8B8A8, iWidth, iHeight, 1);
  uint8_t* p = image.GetLevel(0);
  for (int y = 0; y < iHeight; ++y)
    for (int x = 0; x < iWidth; ++x, p += 4) {
      const uint32_t uArgb = colourOf(x, y);
      for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(uArgb >> (8 * i));
    }
  return image;
}

// 8 x 8 texels in four cells of one colour, from the top: red, green; white, black.
cImage MakeAtlas() {
  return MakeImage(8, 8, [](int x, int y) {
    const uint32_t aCells[4] = {0xFFFF0000, 0xFF00FF00, 0xFFFFFFFF, 0xFF000000};
    return aCells[(y / 4) * 2 + x / 4];
  });
}

class GlSpriteBatch : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    m_pAtlas = cTexture::CreateFromImage("atlas", MakeAtlas());
    ASSERT_NE(m_pAtlas->GetDeviceTexture(), nullptr);
    m_pAtlas->SetAddressMode(kAddressClamp);
  }
  void TearDown() override {
    m_pAtlas.reset();
    ClearTextureMap();
    GlFixture::TearDown();
  }

  void BeginFrame() {
    ASSERT_TRUE(g_pRender->Begin());
    g_pRender->SetBlendMode(0);
    g_pRender->SetClearColor(kBlue);
    g_pRender->Clear();
    g_pRender->Begin2D(kWidth, kHeight, false);
    g_pRender->SetBlendMode(1);
    g_pRender->ResetFrameCounters();
    m_Batch.Clear();
  }

  // The inner half of an atlas cell, by column and row from the top: filtering stays inside the cell.
  static tFloatRect Cell(int iColumn, int iRow) {
    return {0.5f * static_cast<float>(iColumn) + 0.125f, 0.5f * static_cast<float>(1 - iRow) + 0.125f, 0.25f,
            0.25f};
  }

  std::shared_ptr<cTexture> m_pAtlas;
  cSpriteBatch m_Batch;
};

TEST_F(GlSpriteBatch, QuadsShowTheirPartOfTheAtlas) {
  BeginFrame();
  m_Batch.AddQuad(m_pAtlas.get(), Cell(0, 0), {0, 32, 32, 32}, 0xFFFFFFFF);
  m_Batch.AddQuad(m_pAtlas.get(), Cell(1, 0), {32, 32, 32, 32}, 0xFFFFFFFF);
  m_Batch.AddQuad(m_pAtlas.get(), Cell(0, 1), {0, 0, 32, 32}, 0xFF00FFFF);  // white tinted cyan
  m_Batch.Flush();
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iDrawCalls, 1);
  PresentAndCapture();
  ExpectPixel(16, 48, {255, 0, 0});
  ExpectPixel(48, 48, {0, 255, 0});
  ExpectPixel(16, 16, {0, 255, 255});
  ExpectPixel(48, 16, {0, 0, 255});  // nothing drawn there
}

TEST_F(GlSpriteBatch, ColourAlphaBlends) {
  BeginFrame();
  m_Batch.AddQuad(m_pAtlas.get(), Cell(0, 1), {0, 0, 64, 64}, 0x80FF0000);
  m_Batch.Flush();
  PresentAndCapture();
  ExpectPixel(32, 32, {128, 0, 127});
}

TEST_F(GlSpriteBatch, LinesAndCirclesAreUntexturedOrTextured) {
  BeginFrame();
  m_Batch.AddLine(kWholeTexture, 0, 8, 64, 8, 4, 0xFFFFFF00);
  m_Batch.AddCircle(m_pAtlas.get(), Cell(1, 0), 32, 40, 12, 24, 0, 2 * kPi, 0xFFFFFFFF);
  m_Batch.AddCircle(nullptr, kWholeTexture, 8, 56, 6, 16, 0, kPi / 2, 0xFFFF00FF);  // a quarter
  m_Batch.Flush();
  PresentAndCapture();
  ExpectPixel(32, 7, {255, 255, 0});
  ExpectPixel(32, 12, {0, 0, 255});
  ExpectPixel(32, 40, {0, 255, 0});
  ExpectPixel(32, 54, {0, 0, 255});  // outside the radius
  ExpectPixel(10, 58, {255, 0, 255});
  ExpectPixel(6, 54, {0, 0, 255});  // outside the sector
}

TEST_F(GlSpriteBatch, FrameKeepsItsBordersAndStretchesItsCentre) {
  // 12 x 12 texels: a red border three texels wide (a quarter of the side) round a green centre.
  const auto pFrame = cTexture::CreateFromImage("frame", MakeImage(12, 12, [](int x, int y) {
                                                  const bool bBorder = x < 3 || x > 8 || y < 3 || y > 8;
                                                  return bBorder ? 0xFFFF0000u : 0xFF00FF00u;
                                                }));
  BeginFrame();
  m_Batch.AddFrame(pFrame.get(), kWholeTexture, 0.25f, 0.25f, {4, 4, 56, 40}, 6, 6, true, 0xFFFFFFFF);
  m_Batch.AddFrame(pFrame.get(), kWholeTexture, 0.25f, 0.25f, {8, 50, 48, 12}, 4, 4, false, 0xFFFFFFFF);
  m_Batch.Flush();
  PresentAndCapture();
  ExpectPixel(6, 6, {255, 0, 0});
  ExpectPixel(57, 41, {255, 0, 0});
  ExpectPixel(32, 6, {255, 0, 0});
  ExpectPixel(32, 24, {0, 255, 0});
  ExpectPixel(20, 24, {0, 255, 0});
  ExpectPixel(32, 56, {0, 0, 255});  // no centre
  ExpectPixel(32, 52, {255, 0, 0});
}

TEST_F(GlSpriteBatch, TextDrawsGlyphsFromTheFontTexture) {
  // Glyph "a" is the atlas's green cell as a 6 x 10 block; "b" the red one.
  cTestFont font(m_pAtlas.get(), 2.0f);
  const auto glyph = [&](int iColumn) {
    const tFloatRect uv = Cell(iColumn, 0);
    return tGlyph{uv.m_fX, uv.m_fY, uv.m_fWidth, uv.m_fHeight, 6, 10, 1, 10, 8, 0};
  };
  font.SetGlyph('a', glyph(1));
  font.SetGlyph('b', glyph(0));
  BeginFrame();
  uint32_t uColour = 0xFFFFFFFF;
  m_Batch.DrawColoredText(&font, "a^FFFF00FFb", 10.5f, 20.5f, &uColour);
  m_Batch.Flush();
  PresentAndCapture();
  // Pen (10, 20): "a" covers x 11..16, y 20..29; "b" starts 10 units on, tinted yellow: red stays red.
  ExpectPixel(11, 20, {0, 255, 0});
  ExpectPixel(16, 29, {0, 255, 0});
  ExpectPixel(10, 25, {0, 0, 255});
  ExpectPixel(17, 25, {0, 0, 255});
  ExpectPixel(21, 25, {255, 0, 0});
  ExpectPixel(21, 30, {0, 0, 255});
}

TEST_F(GlSpriteBatch, ReleasedAndRecreatedTextureKeepsItsPixels) {
  ReleaseDeviceTextures();
  EXPECT_EQ(m_pAtlas->GetDeviceTexture(), nullptr);
  ASSERT_NE(m_pAtlas->GetImage(), nullptr);
  const cImage atlas = MakeAtlas();
  ASSERT_EQ(m_pAtlas->GetImage()->GetLevelSize(0), atlas.GetLevelSize(0));
  EXPECT_TRUE(std::equal(atlas.GetLevel(0), atlas.GetLevel(0) + atlas.GetLevelSize(0),
                         m_pAtlas->GetImage()->GetLevel(0)));
  RecreateDeviceTextures();
  ASSERT_NE(m_pAtlas->GetDeviceTexture(), nullptr);
  BeginFrame();
  m_Batch.AddQuad(m_pAtlas.get(), Cell(0, 0), {0, 0, 32, 64}, 0xFFFFFFFF);
  m_Batch.AddQuad(m_pAtlas.get(), Cell(1, 0), {32, 0, 32, 64}, 0xFFFFFFFF);
  m_Batch.Flush();
  PresentAndCapture();
  ExpectPixel(16, 32, {255, 0, 0});
  ExpectPixel(48, 32, {0, 255, 0});
}

TEST_F(GlSpriteBatch, AFullBatchDrawsEverything) {
  BeginFrame();
  // 64 x 64 one-pixel quads, each cycled through the batch's full vertex array several times over.
  const int kRepeats = 3;
  for (int iRepeat = 0; iRepeat < kRepeats; ++iRepeat)
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        m_Batch.AddQuad(m_pAtlas.get(), Cell(1, 0), {float(x), float(y), 1, 1}, 0xFFFFFFFF);
  m_Batch.Flush();
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iPrimitives, 2 * kWidth * kHeight * kRepeats);
  PresentAndCapture();
  for (int y = 0; y < kHeight; y += 5)
    for (int x = 0; x < kWidth; x += 5) ExpectPixel(x, y, {0, 255, 0}, 0);
}

}  // namespace
}  // namespace qel::test
