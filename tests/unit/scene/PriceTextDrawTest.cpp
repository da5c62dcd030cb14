// A price text drawn in a bundled font: each amount's digits in the text's colour, then the icon of
// its resource, white so that the texture's own colours show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "game/scene/Resources.h"
#include "tests/support/FontScriptReader.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {
namespace {

constexpr std::uint32_t kLabelColour = 0xFFE0E0E0;  // the colour a label draws its text in
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr int kQuadVertices = 6;

class PriceTextDraw : public testing::Test {
 protected:
  PriceTextDraw() : m_pFont(LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", "ArialRegular18")) {}
  ~PriceTextDraw() override {
    ClearFontMap();
    ClearTextureMap();
  }

  cScopedRecordingLog m_Log;
  cFont* m_pFont;
  cSpriteBatch m_Batch;
};

TEST_F(PriceTextDraw, DrawsTheAmountThenItsResourceIconInWhite) {
  ASSERT_NE(m_pFont, nullptr);
  const cResources stock{100, 100, 100, 100, 100};
  struct tCase {
    cResources price;
    std::uint32_t uIcon;
  };
  const tCase cases[] = {{{40, 0, 0, 0, 0}, 0xBD},
                         {{0, 40, 0, 0, 0}, 0xBC},
                         {{0, 0, 40, 0, 0}, 0xBE},
                         {{0, 0, 0, 40, 0}, 0x2030},
                         {{0, 0, 0, 0, 40}, 0x2260}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.uIcon);
    m_Batch.Clear();
    std::uint32_t uColour = kLabelColour;
    m_Batch.DrawColoredText(m_pFont, c.price.ToText(stock), 10, 20, &uColour);
    ASSERT_EQ(m_Batch.GetVertexCount(), 3 * kQuadVertices);  // "4", "0" and the icon
    const tSpriteVertex* pVertices = m_Batch.GetVertices();
    EXPECT_EQ(pVertices[0].m_uColour, kLabelColour);
    EXPECT_EQ(pVertices[kQuadVertices].m_uColour, kLabelColour);
    const tSpriteVertex& icon = pVertices[2 * kQuadVertices];
    const tGlyph& glyph = m_pFont->GetGlyph(c.uIcon);
    EXPECT_EQ(icon.m_uColour, kWhite);
    EXPECT_EQ(icon.m_fU, glyph.m_fU);
    EXPECT_EQ(icon.m_fV, glyph.m_fV);
    // Right after the digits, on the same baseline.
    const tGlyph& zero = m_pFont->GetGlyph('0');
    const float fPen = 10 + m_pFont->GetGlyph('4').m_fAdvanceX + zero.m_fAdvanceX;
    EXPECT_EQ(icon.m_fX, fPen + glyph.m_fBearingX);
    EXPECT_EQ(icon.m_fY, 20 + glyph.m_fBearingY - glyph.m_fHeight);
    EXPECT_EQ(uColour, kLabelColour);  // the text's colour again after the icon
  }
}

}  // namespace
}  // namespace qel::test
