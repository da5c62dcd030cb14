// A bundled font drawn through the sprite batch: its texture, its glyph quads and the colours of
// coloured text, also when the text is broken into lines that are drawn one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "tests/support/FontScriptReader.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {
namespace {

constexpr std::uint32_t kLabelColour = 0xFFE0E0E0;  // the colour a label draws its lines in
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;

class FontDraw : public testing::Test {
 protected:
  FontDraw() : m_pFont(LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", "ArialRegular18")) {}
  ~FontDraw() override {
    ClearFontMap();
    ClearTextureMap();
  }

  // The colour of every glyph quad drawn.
  std::vector<std::uint32_t> Colours() const {
    std::vector<std::uint32_t> vColours;
    for (int i = 0; i < m_Batch.GetVertexCount(); i += 6)
      vColours.push_back(m_Batch.GetVertices()[i].m_uColour);
    return vColours;
  }

  cScopedRecordingLog m_Log;
  cFont* m_pFont;
  cSpriteBatch m_Batch;
};

TEST_F(FontDraw, DrawsGlyphQuadsOnItsTexture) {
  ASSERT_NE(m_pFont, nullptr);
  ASSERT_NE(m_pFont->GetGlyphTexture(), nullptr);
  EXPECT_EQ(m_pFont->GetGlyphTexture(), FindTexture("ArialRegular18").get());
  m_Batch.DrawText(m_pFont, "Hi there", 100, 200, 0xFFFFFFFF);
  ASSERT_EQ(m_Batch.GetRunCount(), 1);
  EXPECT_EQ(m_Batch.GetRun(0).m_pTexture, m_pFont->GetGlyphTexture());
  EXPECT_EQ(m_Batch.GetVertexCount(), 7 * 6);  // the space has no picture
  const tGlyph& h = m_pFont->GetGlyph('H');
  const tSpriteVertex& first = m_Batch.GetVertices()[0];
  EXPECT_EQ(first.m_fX, 100 + h.m_fBearingX);
  EXPECT_EQ(first.m_fY, 200 + h.m_fBearingY - h.m_fHeight);
  EXPECT_EQ(first.m_fU, h.m_fU);
  EXPECT_EQ(first.m_fV, h.m_fV);
}

TEST_F(FontDraw, NestedReturnGoesBackToTheFirstColour) {
  ASSERT_NE(m_pFont, nullptr);
  std::uint32_t uColour = kLabelColour;
  m_Batch.DrawColoredText(m_pFont, "^FF0000FFa^00FF00FFb^^c^^d", 0, 0, &uColour);
  EXPECT_EQ(Colours(), (std::vector<std::uint32_t>{kRed, kGreen, kRed, kGreen}));
}

// A label draws every line of a wrapped text from its own colour: each glyph still gets the colour
// it has in the whole text drawn as one line.
TEST_F(FontDraw, WrappedLinesDrawInTheColoursOfTheWholeText) {
  ASSERT_NE(m_pFont, nullptr);
  const std::string kText =
      "Send the ^FF5555FFfire brigade ^FFCC00FFto the burning mill^^ before it spreads^^ to the "
      "farm, then 20^FFFFFFFF\xC2\xBD^^ and 15^4\xC2\xBC^^ for the ^00FF00FFhospital";
  for (const bool bCharWrap : {false, true}) {
    m_Batch.Clear();
    std::uint32_t uWhole = kLabelColour;
    m_Batch.DrawColoredText(m_pFont, kText, 0, 0, &uWhole);
    const std::vector<std::uint32_t> vWhole = Colours();

    cTextLayout layout;
    cFont::WrapText(layout, m_pFont, kText, 120, bCharWrap);
    ASSERT_GT(layout.GetLineCount(), 4);
    m_Batch.Clear();
    for (int i = 0; i < layout.GetLineCount(); ++i) {
      std::uint32_t uColour = kLabelColour;
      m_Batch.DrawColoredText(m_pFont, layout.GetLine(i), 0, -20.0f * static_cast<float>(i), &uColour);
    }
    EXPECT_EQ(Colours(), vWhole) << (bCharWrap ? "by character" : "by word");
  }
}

}  // namespace
}  // namespace qel::test
