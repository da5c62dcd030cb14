// The device's two shader programs: the modulate-only one, which draws plain textured drawing, gives
// the same pixels as the general one.
#include "tests/gl/GlFixture.h"

namespace qel::test {
namespace {

using GlProgram = GlFixture;

// 8 x 8 texels of varied colour with alpha from 2 to 255, so that an alpha test against 1 passes all.
std::vector<uint32_t> VariedTexels() {
  std::vector<uint32_t> vTexels;
  for (uint32_t i = 0; i < 64; ++i)
    vTexels.push_back((2 + i * 4) << 24 | (i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (255 - i * 3));
  return vTexels;
}

TEST_F(GlProgram, ModulateOnlyDrawsAsTheGeneralProgram) {
  tDeviceTexture* pTexture = MakeTexture(8, 8, VariedTexels());
  ASSERT_NE(pTexture, nullptr);
  std::vector<uint8_t> vFrames[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(g_pRender->Begin());
    g_pRender->SetBlendMode(0);
    g_pRender->SetClearColor(0xFF336699);
    g_pRender->Clear();
    g_pRender->Begin2D(kWidth, kHeight, false);
    // Without an alpha test the modulate-only program draws; a test that every texel passes needs the
    // general one.
    g_pRender->SetBlendMode(1, i == 0 ? 0.0f : 1.0f / 255.0f);
    DrawQuad(3, 5, 50, 41, 0xC080FF40, pTexture);
    DrawQuad(20, 20, 30, 30, 0xFFFFFFFF, pTexture);
    PresentAndCapture();
    vFrames[i] = m_vFrame;
  }
  EXPECT_EQ(vFrames[0], vFrames[1]);
  EXPECT_NE(Pixel(30, 30).r, 0x33);  // something was drawn
  g_pRender->ReleaseTexture(pTexture);
}

}  // namespace
}  // namespace qel::test
