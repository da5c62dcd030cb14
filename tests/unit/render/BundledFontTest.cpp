// The bundled fonts of data/font/en: each description runs as the engine's font functions will run
// it, and its glyphs match the picture beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/render/Font.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "tests/support/FontScriptReader.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {
namespace {

constexpr int kGlyphsPerFont =
    95 + 96 + 2;  // ASCII from the space, Latin-1 from U+00A0, per mille and not-equal
constexpr int kRgbaBytes = 4;
// Food, wood, money, gas and bone: full-colour icons among the white letters.
constexpr std::uint32_t kResourceCodes[] = {0xBD, 0xBC, 0xBE, 0x2030, 0x2260};

struct tBundledFont {
  const char* pName;
  float fEm;  // the size the font was drawn at, in pixels
};

void PrintTo(const tBundledFont& font, std::ostream* pOut) { *pOut << font.pName; }

const tBundledFont kFonts[] = {{"system9", 9}, {"system16", 16}, {"ArialBold18", 18}, {"ArialRegular18", 18}};

class BundledFont : public testing::TestWithParam<tBundledFont> {
 protected:
  void SetUp() override {
    m_sBase = std::string(BRIMWALD_DATA) + "/font/en/" + GetParam().pName;
    ASSERT_EQ(RunFontScript(cPath(m_sBase + ".lua")), 0);
    m_pFont = cFont::Find(GetParam().pName);
    ASSERT_NE(m_pFont, nullptr);
  }
  void TearDown() override { ClearFontMap(); }

  cScopedRecordingLog m_Log;
  std::string m_sBase;
  cFont* m_pFont = nullptr;
};

TEST_P(BundledFont, LoadsEveryGlyphWithoutAWarning) {
  EXPECT_TRUE(m_Log->m_vLines.empty());
  EXPECT_EQ(m_pFont->GetName(), GetParam().pName);
  EXPECT_EQ(m_pFont->GetTextureName(), GetParam().pName);
  EXPECT_EQ(m_pFont->GetGlyphCount(), kGlyphsPerFont);
  for (const std::uint32_t uCode : kResourceCodes) EXPECT_TRUE(m_pFont->HasGlyph(uCode)) << uCode;
  for (const std::uint32_t uCode : {std::uint32_t{'_'}, 0xFFu, 0x20u})
    EXPECT_TRUE(m_pFont->HasGlyph(uCode)) << uCode;
  EXPECT_FALSE(m_pFont->HasGlyph(0x100));
  EXPECT_GT(m_pFont->GetLineHeight(), GetParam().fEm);
  EXPECT_LT(m_pFont->GetLineHeight(), 1.5f * GetParam().fEm);
  EXPECT_GT(m_pFont->GetGlyph(' ').m_fAdvanceX, 0.0f);
  EXPECT_LT(m_pFont->GetGlyph('_').m_fBearingY, 1.0f);  // the caret sits on or under the baseline
}

TEST_P(BundledFont, MeasuresHelloPlausibly) {
  const float fEm = GetParam().fEm;
  const tTextRect hello = cFont::GetTextRect(m_pFont, "Hello", true);
  EXPECT_GT(hello.m_fWidth, 2.0f * fEm);
  EXPECT_LT(hello.m_fWidth, 4.0f * fEm);
  EXPECT_GE(hello.m_fY, -1.0f);  // no descender in "Hello": round letters overshoot by a pixel at most
  EXPECT_LE(hello.m_fY, 1.0f);
  EXPECT_GT(hello.m_fHeight, 0.6f * fEm);  // cap and ascender height
  EXPECT_LT(hello.m_fHeight, 1.0f * fEm);
  const tTextRect helloWorld = cFont::GetTextRect(m_pFont, "Hello world", true);
  EXPECT_GT(helloWorld.m_fWidth, hello.m_fWidth * 1.8f);
  const tTextRect descender = cFont::GetTextRect(m_pFont, "gypsy", true);
  EXPECT_LT(descender.m_fY, -1.0f);
}

// Every glyph lies inside the picture with a clear border, and the pixels of its letters are white
// with coverage (the resource characters are full-colour icons).
TEST_P(BundledFont, GlyphsMatchThePicture) {
  cImage image;
  ASSERT_EQ(cDataManager::ReadPNG(&image, cPath(m_sBase + ".png")), kReadDone);
  ASSERT_EQ(image.GetFormatId(), kFormatR8G8B8A8);
  ASSERT_EQ(image.GetWidth(), m_pFont->GetTextureWidth());
  ASSERT_EQ(image.GetHeight(), m_pFont->GetTextureHeight());
  const int iWidth = image.GetWidth();
  const int iHeight = image.GetHeight();
  const std::uint8_t* pPixels = image.GetLevel(0);
  auto pixel = [&](int x, int y) { return pPixels + (static_cast<size_t>(y) * iWidth + x) * kRgbaBytes; };
  std::vector<int> vOwner(static_cast<size_t>(iWidth * iHeight), 0);
  for (std::uint32_t uCode = 0; uCode < 0x10000; ++uCode) {
    if (!m_pFont->HasGlyph(uCode)) continue;
    const tGlyph& glyph = m_pFont->GetGlyph(uCode);
    if (glyph.m_fWidth == 0.0f) continue;
    // Back from texture coordinates (v from the bottom) to the pixel rectangle (y from the top).
    const int x0 = static_cast<int>(glyph.m_fU * iWidth + 0.5f);
    const int y0 = static_cast<int>((1.0f - glyph.m_fV - glyph.m_fVh) * iHeight + 0.5f);
    const int w = static_cast<int>(glyph.m_fWidth);
    const int h = static_cast<int>(glyph.m_fHeight);
    ASSERT_GE(x0, 1) << uCode;
    ASSERT_GE(y0, 1) << uCode;
    ASSERT_LE(x0 + w, iWidth - 1) << uCode;
    ASSERT_LE(y0 + h, iHeight - 1) << uCode;
    const bool bIcon =
        std::find(std::begin(kResourceCodes), std::end(kResourceCodes), uCode) != std::end(kResourceCodes);
    int iCoverage = 0;
    for (int y = y0 - 1; y <= y0 + h; ++y) {
      for (int x = x0 - 1; x <= x0 + w; ++x) {
        const std::uint8_t* p = pixel(x, y);
        if (!bIcon) {
          EXPECT_EQ(p[0] & p[1] & p[2], 0xFF) << uCode;
        }
        const bool bBorder = x < x0 || y < y0 || x == x0 + w || y == y0 + h;
        if (bBorder) {
          EXPECT_EQ(p[3], 0) << "border of " << uCode << " at " << x << ", " << y;
        } else {
          int& iOwner = vOwner[static_cast<size_t>(y * iWidth + x)];
          EXPECT_EQ(iOwner, 0) << uCode << " overlaps " << iOwner;
          iOwner = static_cast<int>(uCode);
          iCoverage += p[3];
        }
      }
    }
    EXPECT_GT(iCoverage, 0) << uCode;
  }
}

INSTANTIATE_TEST_SUITE_P(En, BundledFont, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<tBundledFont>& param) { return param.param.pName; });

}  // namespace
}  // namespace qel::test
