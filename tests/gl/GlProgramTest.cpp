// The device's shader programs: each shading drawn with the program specialised to it gives the same
// pixels as the general program, and the specialised programs are really drawn with (every shape
// here differs from plain drawing).
#include <string>

#include "tests/gl/GlFixture.h"

namespace qel::test {
namespace {

// 8 x 8 texels of varied colour with alpha from 2 to 254.
std::vector<uint32_t> VariedTexels() {
  // Each index keeps its channels inside their own bytes, so no shift spills into a neighbour: the
  // last one, 63, gives alpha 2 + 252 = 254 and blue 255 - 189 = 66. Alpha rises by 4 a texel,
  // which gives the alpha tests values on both sides of their references.
  std::vector<uint32_t> vTexels;
  for (uint32_t i = 0; i < 64; ++i)
    vTexels.push_back((2 + i * 4) << 24 | (i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (255 - i * 3));
  return vTexels;
}

// One fixed-function setup of texture stage 0 with its alpha test. The argument order in the
// arrays matters, as DrawCase maps index 0, 1, 2 onto consecutive stage states.
struct tShadingCase {
  const char* m_pName;
  uint32_t m_aColour[3];  // operation, argument 1, argument 2
  uint32_t m_aAlpha[3];
  uint32_t m_uAlphaFunc;  // 0: no test
  uint32_t m_uAlphaRef;
  bool m_bTextured;
};

// Texture times the current colour; at stage 0 the current colour is the quad's vertex colour.
constexpr uint32_t kPlain[3] = {kTopModulate, kTaTexture, kTaCurrent};

// The plain case must stay first: the test keeps its frame as the baseline, and every later case
// has to give a different picture.
const tShadingCase kCases[] = {
    {"plain", {kPlain[0], kPlain[1], kPlain[2]}, {kPlain[0], kPlain[1], kPlain[2]}, 0, 0, true},
    {"alpha test greater", {kPlain[0], kPlain[1], kPlain[2]}, {kPlain[0], kPlain[1], kPlain[2]}, kCmpGreater, 100,
     true},
    {"alpha test less", {kPlain[0], kPlain[1], kPlain[2]}, {kPlain[0], kPlain[1], kPlain[2]}, kCmpLess, 100, true},
    {"alpha test never", {kPlain[0], kPlain[1], kPlain[2]}, {kPlain[0], kPlain[1], kPlain[2]}, kCmpNever, 0, true},
    {"factor", {kTopModulate, kTaTexture, kTaTFactor}, {kTopModulate, kTaTexture, kTaTFactor}, 0, 0, true},
    {"texture alone", {kTopSelectArg1, kTaTexture, kTaCurrent}, {kTopSelectArg1, kTaTexture, kTaCurrent}, 0, 0,
     true},
    {"untextured", {kPlain[0], kPlain[1], kPlain[2]}, {kPlain[0], kPlain[1], kPlain[2]}, 0, 0, false},
    {"complement and replicate",
     {kTopModulate2x, kTaTexture | kTaComplement, kTaDiffuse | kTaAlphaReplicate},
     {kTopSelectArg2, kTaTexture, kTaTFactor | kTaComplement},
     0,
     0,
     true},
    {"add signed", {kTopAddSigned2x, kTaTexture, kTaDiffuse}, {kTopAdd, kTaTexture, kTaDiffuse}, kCmpGreaterEqual, 50,
     true},
    {"subtract", {kTopSubtract, kTaTexture, kTaTFactor}, {kTopModulate4x, kTaTexture, kTaDiffuse}, kCmpNotEqual, 255,
     true},
    {"disabled stage", {kTopDisable, kTaTexture, kTaCurrent}, {kTopDisable, kTaTexture, kTaCurrent}, kCmpEqual, 255,
     true},
};

class GlProgram : public GlFixture {
 protected:
  // The case drawn on a fresh device of the given programs, read back.
  std::vector<uint8_t> DrawCase(tGlPrograms ePrograms, const tShadingCase& shading) {
    // Needs the previous device stopped, since this starts a renderer and window of its own.
    StartDevice(kWidth, kHeight, ePrograms);
    std::vector<uint8_t> vFrame;
    tDeviceTexture* pTexture = MakeTexture(8, 8, VariedTexels());
    if (!pTexture || !g_pRender->Begin()) {
      ADD_FAILURE() << "no texture or no frame";
      StopDevice();
      // An empty frame tells the caller that nothing was drawn.
      return vFrame;
    }
    g_pRender->SetBlendMode(0);
    g_pRender->SetClearColor(0xFF336699);
    g_pRender->Clear();
    g_pRender->Begin2D(kWidth, kHeight, false);
    g_pRender->SetBlendMode(1);
    g_pRender->SetTexture(shading.m_bTextured ? pTexture : nullptr);
    cDevice* pDevice = g_pRender->GetDevice();
    // Relies on the operation and its two arguments being consecutive enumerators, for colour and
    // alpha alike.
    for (int i = 0; i < 3; ++i) {
      pDevice->SetTextureStageState(0, static_cast<tStageState>(kTssColorOp + i), shading.m_aColour[i]);
      pDevice->SetTextureStageState(0, static_cast<tStageState>(kTssAlphaOp + i), shading.m_aAlpha[i]);
    }
    pDevice->SetRenderState(kRsTextureFactor, 0xA0FF8020);
    pDevice->SetRenderState(kRsAlphaTestEnable, shading.m_uAlphaFunc != 0);
    pDevice->SetRenderState(kRsAlphaFunc, shading.m_uAlphaFunc);
    // With plain shading and reference 100, the second quad's alpha peaks at 254 * 96 / 255, about
    // 96, so "greater" drops it whole and "less" keeps it whole; the first, with vertex alpha 192,
    // is split by both.
    pDevice->SetRenderState(kRsAlphaRef, shading.m_uAlphaRef);
    DrawQuad(3, 5, 50, 41, 0xC080FF40, shading.m_bTextured ? pTexture : nullptr);
    // Overlaps the first quad up to row 46 and passes it by four rows, so blending is compared
    // over drawn pixels and over the clear colour.
    DrawQuad(20, 20, 30, 30, 0x60FFFFFF, shading.m_bTextured ? pTexture : nullptr);
    PresentAndCapture();
    vFrame = m_vFrame;
    // Released while its device still exists.
    g_pRender->ReleaseTexture(pTexture);
    StopDevice();
    return vFrame;
  }
};

TEST_F(GlProgram, EveryShadingDrawsWithItsSpecialisedProgramAsWithTheGeneralOne) {
  // TearDown stops the device again after this.
  StopDevice();  // each drawing starts its own device
  std::vector<uint8_t> vPlain;
  for (const tShadingCase& shading : kCases) {
    SCOPED_TRACE(shading.m_pName);
    const std::vector<uint8_t> vSpecialised = DrawCase(tGlPrograms::kSpecialised, shading);
    const std::vector<uint8_t> vGeneral = DrawCase(tGlPrograms::kGeneralOnly, shading);
    // Without this, two failed drawings would compare as equal empty frames.
    ASSERT_FALSE(vGeneral.empty());
    EXPECT_EQ(vSpecialised, vGeneral);
    // True only for the first case, as the frame stored is never empty.
    if (vPlain.empty())
      vPlain = vGeneral;
    else
      EXPECT_NE(vGeneral, vPlain) << "the shading's states did not reach the device";
  }
}

}  // namespace
}  // namespace qel::test
