// The font builder run into a fresh folder gives the bundled font files byte for byte, draws the
// resource characters as coloured icons of the line's size, and refuses missing faces or art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "tests/scenario/support/RunProgram.h"
#include "tests/support/FontScriptReader.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

const char* const kFontNames[] = {"system9", "system16", "ArialBold18", "ArialRegular18"};
const char* const kFontFiles[] = {
    "system9.png",     "system9.lua",     "system16.png",       "system16.lua",
    "ArialBold18.png", "ArialBold18.lua", "ArialRegular18.png", "ArialRegular18.lua",
};
// Food, wood, money, gas and bone as the game writes them in its texts.
constexpr std::uint32_t kResourceCodes[] = {0xBD, 0xBC, 0xBE, 0x2030, 0x2260};
constexpr int kRgbaBytes = 4;
constexpr int kOpaque = 128;        // alpha from which a pixel counts as painted
constexpr int kWhiteDistance = 48;  // how far below white one channel of a coloured pixel is at least

TEST(FontGen, ReproducesTheBundledFontsByteForByte) {
  cTempFolder folder;
  ASSERT_EQ(RunProgram({FONTGEN_EXE, BRIMWALD_ART, folder.GetPath()}), 0);
  for (const char* pFile : kFontFiles) {
    const std::string sMade = ReadWholeFile(folder / pFile);
    const std::string sBundled = ReadWholeFile(std::string(BRIMWALD_DATA) + "/font/en/" + pFile);
    ASSERT_FALSE(sBundled.empty()) << pFile;
    EXPECT_TRUE(sMade == sBundled) << pFile << " differs: " << sMade.size() << " bytes made, "
                                   << sBundled.size() << " bundled";
  }
}

// Counts the painted and the coloured (not white) pixels of a glyph's rectangle in the picture.
struct tPaintCount {
  int m_iPainted = 0;
  int m_iColoured = 0;
};

tPaintCount CountPaint(const cImage& image, const tGlyph& glyph) {
  const int iWidth = image.GetWidth(), iHeight = image.GetHeight();
  const int x0 = static_cast<int>(glyph.m_fU * iWidth + 0.5f);
  const int y0 = static_cast<int>((1.0f - glyph.m_fV - glyph.m_fVh) * iHeight + 0.5f);
  tPaintCount count;
  for (int y = y0; y < y0 + static_cast<int>(glyph.m_fHeight); ++y) {
    for (int x = x0; x < x0 + static_cast<int>(glyph.m_fWidth); ++x) {
      const std::uint8_t* p = image.GetLevel(0) + (static_cast<size_t>(y) * iWidth + x) * kRgbaBytes;
      if (p[3] < kOpaque) continue;
      ++count.m_iPainted;
      if (std::min({p[0], p[1], p[2]}) <= 0xFF - kWhiteDistance) ++count.m_iColoured;
    }
  }
  return count;
}

TEST(FontGen, DrawsTheResourceCharactersAsColouredIconsOfTheLinesSize) {
  cTempFolder folder;
  ASSERT_EQ(RunProgram({FONTGEN_EXE, BRIMWALD_ART, folder.GetPath()}), 0);
  for (const char* pName : kFontNames) {
    SCOPED_TRACE(pName);
    cImage image;
    ASSERT_EQ(cDataManager::ReadPNG(&image, cPath(folder / (std::string(pName) + ".png"))), kReadDone);
    ASSERT_EQ(RunFontScript(cPath(folder / (std::string(pName) + ".lua"))), 0);
    const cFont* pFont = cFont::Find(pName);
    ASSERT_NE(pFont, nullptr);
    const float fLine = pFont->GetLineHeight();
    const tGlyph& digit = pFont->GetGlyph('0');
    for (const std::uint32_t uCode : kResourceCodes) {
      SCOPED_TRACE(uCode);
      const tGlyph& icon = pFont->GetGlyph(uCode);
      // Inside the line, at least half its height (wide drawings are less tall), centred on the
      // digits of the amount before it.
      EXPECT_GE(icon.m_fHeight, fLine / 2);
      EXPECT_LE(icon.m_fHeight, fLine);
      EXPECT_LE(icon.m_fBearingY, fLine);
      EXPECT_GE(icon.m_fBearingY - icon.m_fHeight, -fLine / 4);
      EXPECT_NEAR(icon.m_fBearingY - icon.m_fHeight / 2, digit.m_fBearingY - digit.m_fHeight / 2, 1.5f);
      EXPECT_LE(icon.m_fWidth, 2.0f * fLine);
      EXPECT_GT(icon.m_fBearingX, 0.0f);  // clear of the amount before it and of what follows
      EXPECT_GT(icon.m_fAdvanceX, icon.m_fBearingX + icon.m_fWidth);
      const tPaintCount paint = CountPaint(image, icon);
      EXPECT_GE(paint.m_iPainted, icon.m_fWidth * icon.m_fHeight / 4);
      EXPECT_GE(paint.m_iColoured, paint.m_iPainted / 4);
    }
    EXPECT_EQ(CountPaint(image, digit).m_iColoured, 0);  // letters stay white for their text's tint
    ClearFontMap();
  }
}

TEST(FontGen, RefusesMissingFacesOrArt) {
  cTempFolder folder;
  const std::string sOut = folder.GetPath();
  struct tCase {
    const char* pName;
    std::vector<std::string> vArguments;
    int iExit;
  };
  const tCase cases[] = {
      {"no faces", {FONTGEN_EXE, BRIMWALD_ART, sOut, sOut}, 1},
      {"no resource art", {FONTGEN_EXE, sOut, sOut}, 1},
      {"no output folder", {FONTGEN_EXE, BRIMWALD_ART}, 2},
  };
  for (const tCase& c : cases) {
    EXPECT_EQ(RunProgram(c.vArguments), c.iExit) << c.pName;
    EXPECT_EQ(ReadWholeFile(folder / "system9.png"), "") << c.pName;
  }
}

}  // namespace
}  // namespace qel::test
