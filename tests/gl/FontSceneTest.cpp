// The four bundled fonts drawn on the OpenGL device through the sprite batch: samples of their
// characters, colour codes, the resource glyphs, the caret and wrapped text. With QEL_FONT_SCREENSHOT
// set to a file path the picture is written there, to be looked at.
#include <cstdlib>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/FontScriptReader.h"

namespace qel::test {
namespace {

constexpr int kSceneWidth = 1366;  // window and back buffer, pixels: one unit a pixel
constexpr int kSceneHeight = 768;
constexpr std::uint32_t kBackground = 0xFF202830;
constexpr tRgb kBackgroundRgb{0x20, 0x28, 0x30};
constexpr const char* kFontNames[] = {"system9", "system16", "ArialBold18", "ArialRegular18"};

const char* const kParagraph =
    "The ^FF5555FFfire brigade^^ needs 20\xC2\xBD and 15\xC2\xBC to reach the ^FFCC00FFburning mill "
    "before the ^7wind^^ turns^^; the hospital waits for 3\xE2\x80\xB0 and 9\xE2\x89\xA0.";

class GlFontScene : public GlFixture {
 protected:
  void SetUp() override {
    StartDevice(kSceneWidth, kSceneHeight);
    for (const char* pName : kFontNames) {
      cFont* pFont = LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", pName);
      ASSERT_NE(pFont, nullptr) << pName;
      ASSERT_NE(pFont->GetGlyphTexture(), nullptr) << pName;
    }
  }
  void TearDown() override {
    ClearFontMap();
    ClearTextureMap();
    GlFixture::TearDown();
  }

  static void DrawLines(cSpriteBatch& batch, const cFont* pFont, const char* pText, float x, float y,
                        float fWidth, bool bCharWrap) {
    cTextLayout layout;
    cFont::WrapText(layout, pFont, pText, fWidth, bCharWrap);
    for (int i = 0; i < layout.GetLineCount(); ++i) {
      std::uint32_t uColour = 0xFFFFFFFF;
      batch.DrawColoredText(pFont, layout.GetLine(i), x, y - pFont->GetLineHeight() * static_cast<float>(i),
                            &uColour);
    }
  }

  void DrawScene(cSpriteBatch& batch) {
    batch.Clear();
    batch.AddQuad(nullptr, kWholeTexture, {0, 0, kSceneWidth, kSceneHeight}, kBackground);
    float y = 730;
    for (const char* pName : kFontNames) {
      const cFont* pFont = cFont::Find(pName);
      std::uint32_t uColour = 0xFFFFFFFF;
      batch.DrawColoredText(
          pFont,
          (std::string("^FFCC00FF") + pName + "^^  The quick brown fox jumps over the lazy dog 0123456789")
              .c_str(),
          30, y, &uColour);
      y -= pFont->GetLineHeight();
      batch.DrawColoredText(
          pFont,
          "\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C \xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC"
          " \xC3\x9F\xC3\xB1\xC3\xA7 \xC2\xA9\xC2\xAE\xC2\xB0\xC2\xB1\xC2\xB5 \xC2\xAB\xC2\xBB"
          "  ^FF5555FF12^^^FFFFFFFF\xC2\xBD^^ 40\xC2\xBC 7\xC2\xBE 3\xE2\x80\xB0 9\xE2\x89\xA0"
          "  ^4red ^2green ^^red^^ ^6yellow",
          30, y, &uColour);
      batch.DrawCaret(pFont, 1200, y, 0xFF80C0FF);
      y -= pFont->GetLineHeight() * 1.6f;
    }
    // Word and character wrapping into 360-unit boxes; lines start in the colours they start in.
    DrawLines(batch, cFont::Find("ArialRegular18"), kParagraph, 30, 380, 360, false);
    DrawLines(batch, cFont::Find("ArialBold18"), kParagraph, 460, 380, 360, false);
    DrawLines(batch, cFont::Find("system16"), kParagraph, 900, 380, 360, true);
    // The probe: a red "H" on its own.
    batch.DrawText(cFont::Find("system16"), "H", 1300, 60, 0xFFFF0000);
    batch.Flush();
  }
};

TEST_F(GlFontScene, DrawsTheFourFontsAndSavesThePicture) {
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF000000);
  g_pRender->Clear();
  g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
  g_pRender->SetBlendMode(1);
  cSpriteBatch batch;
  DrawScene(batch);
  PresentAndCapture();

  // Each texel of the probe's left stem lands on one pixel: red blended over the background by the
  // glyph's coverage in the font's picture.
  const cFont* pFont = cFont::Find("system16");
  const tGlyph& h = pFont->GetGlyph('H');
  cImage atlas;
  ASSERT_EQ(cDataManager::ReadPNG(&atlas, cPath(std::string(BRIMWALD_DATA) + "/font/en/system16.png")),
            kReadDone);
  const int iTexelX = static_cast<int>(h.m_fU * atlas.GetWidth() + 0.5f);
  const int iTexelTop = static_cast<int>((1.0f - h.m_fV - h.m_fVh) * atlas.GetHeight() + 0.5f);
  for (int iRow = 1; iRow + 1 < static_cast<int>(h.m_fHeight); ++iRow) {
    const int iAlpha =
        atlas.GetLevel(0)[(static_cast<size_t>(iTexelTop + iRow) * atlas.GetWidth() + iTexelX) * 4 + 3];
    const auto blend = [&](int iFrom, int iTo) { return iFrom + (iTo - iFrom) * iAlpha / 255; };
    ExpectPixel(1300 + static_cast<int>(h.m_fBearingX), 60 + static_cast<int>(h.m_fBearingY) - 1 - iRow,
                {blend(kBackgroundRgb.r, 255), blend(kBackgroundRgb.g, 0), blend(kBackgroundRgb.b, 0)}, 3);
  }

  if (const char* pOut = std::getenv("QEL_FONT_SCREENSHOT")) {
    cImage shot(kFormatR8G8B8, kSceneWidth, kSceneHeight, 1);
    std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(pOut)), kReadDone);
  }
}

}  // namespace
}  // namespace qel::test
