// Text runs of the sprite batch: glyph placement, pen advance, code points and colour codes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteBatch.h"
#include "tests/support/GlyphTestFont.h"

namespace qel::test {
namespace {

// Vertex colours are 0xAARRGGBB, while a code in the text names red, green, blue, then alpha:
// ^0000FFFF becomes 0xFF0000FF.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;    // "^FF0000FF"
constexpr uint32_t kGreen = 0xFF00FF00;  // "^00FF00FF"
constexpr uint32_t kBlue = 0xFF0000FF;   // "^0000FFFF"

// A glyph of the given size and advance, whose u records its character for the checks.
tGlyph MakeGlyph(char c, float fWidth, float fHeight, float fBearingX, float fBearingY, float fAdvance) {
  tGlyph glyph;
  glyph.m_fU = static_cast<float>(c);
  glyph.m_fV = 0.5f;
  glyph.m_fUw = 0.125f;
  glyph.m_fVh = 0.25f;
  glyph.m_fWidth = fWidth;
  glyph.m_fHeight = fHeight;
  glyph.m_fBearingX = fBearingX;
  glyph.m_fBearingY = fBearingY;
  glyph.m_fAdvanceX = fAdvance;
  return glyph;
}

class SpriteText : public ::testing::Test {
 protected:
  // The texture pointer is only the address of an int, good for comparing but not for reading
  // through; the tests here do not flush the batch. The glyph at 0xFFFD is marked '?' so that
  // Drawn can show it.
  SpriteText() : m_Font(reinterpret_cast<const cTexture*>(&m_iFontTexture)) {
    for (char c : std::string("abcz^1_"))
      m_Font.SetGlyph(static_cast<uint8_t>(c), MakeGlyph(c, 4, 8, 1, 6, 6));
    m_Font.SetGlyph(0xFFFD, MakeGlyph('?', 4, 8, 1, 6, 6));
  }

  // The characters drawn, from the first vertex of each glyph quad.
  std::string Drawn() const {
    std::string sDrawn;
    for (int i = 0; i < m_Batch.GetVertexCount(); i += 6)
      sDrawn += static_cast<char>(m_Batch.GetVertices()[i].m_fU);
    return sDrawn;
  }
  std::vector<uint32_t> Colours() const {
    std::vector<uint32_t> vColours;
    for (int i = 0; i < m_Batch.GetVertexCount(); i += 6)
      vColours.push_back(m_Batch.GetVertices()[i].m_uColour);
    return vColours;
  }
  // Left edges of the quads, which include the bearing: with a bearing of 1, a pen at 0 gives 1.
  std::vector<float> Lefts() const {
    std::vector<float> vLefts;
    for (int i = 0; i < m_Batch.GetVertexCount(); i += 6) vLefts.push_back(m_Batch.GetVertices()[i].m_fX);
    return vLefts;
  }

  int m_iFontTexture = 0;  // stands for the font's texture
  cTestFont m_Font;
  cSpriteBatch m_Batch;
};

TEST_F(SpriteText, GlyphQuadIsFlooredAtThePen) {
  m_Batch.DrawText(&m_Font, "a", 10.7f, 20.2f, 0xFF112233);
  ASSERT_EQ(m_Batch.GetVertexCount(), 6);
  ASSERT_EQ(m_Batch.GetRunCount(), 1);
  EXPECT_EQ(m_Batch.GetRun(0).m_pTexture, m_Font.GetGlyphTexture());
  const tSpriteVertex* v = m_Batch.GetVertices();
  // Pen (10, 20): x from 10 + 1 to 15, y from 20 + 6 - 8 to 26.
  const float aExpected[6][4] = {{11, 18, 97, 0.5f},  {15, 18, 97.125f, 0.5f}, {11, 26, 97, 0.75f},
                                 {11, 26, 97, 0.75f}, {15, 18, 97.125f, 0.5f}, {15, 26, 97.125f, 0.75f}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(v[i].m_fX, aExpected[i][0]) << i;
    EXPECT_EQ(v[i].m_fY, aExpected[i][1]) << i;
    EXPECT_EQ(v[i].m_fU, aExpected[i][2]) << i;
    EXPECT_EQ(v[i].m_fV, aExpected[i][3]) << i;
    EXPECT_EQ(v[i].m_uColour, 0xFF112233u);
  }
}

// The size is added to the edge already floored: the right edge is floor(0 + 4.5) = 4, where
// floor(0.6 + 4.5) would be 5.
TEST_F(SpriteText, FractionalBearingsAndSizesAreFloored) {
  m_Font.SetGlyph('a', MakeGlyph('a', 4.5f, 7.5f, 0.6f, 6.4f, 6));
  m_Batch.DrawText(&m_Font, "a", 0, 0, kWhite);
  const tSpriteVertex* v = m_Batch.GetVertices();
  EXPECT_EQ(v[0].m_fX, 0.0f);   // floor(0.6)
  EXPECT_EQ(v[0].m_fY, -2.0f);  // floor(6.4 - 7.5)
  EXPECT_EQ(v[5].m_fX, 4.0f);   // floor(0 + 4.5)
  EXPECT_EQ(v[5].m_fY, 5.0f);   // floor(-2 + 7.5)
}

// Only the drawn position is floored. Flooring the pen too would put it at 5 and then 10.75, and
// the third glyph would start at 10 instead of 11.
TEST_F(SpriteText, PenAdvancesUnroundedWithTheSpacing) {
  cTestFont font(nullptr, 0.25f);
  for (char c : std::string("abc")) font.SetGlyph(static_cast<uint8_t>(c), MakeGlyph(c, 4, 8, 0, 8, 5.5f));
  m_Batch.DrawText(&font, "abc", 0, 0, kWhite);
  EXPECT_EQ(Lefts(), (std::vector<float>{0, 5, 11}));  // pens 0, 5.75, 11.5
}

TEST_F(SpriteText, CharactersWithoutGlyphAdvanceBySpacingOnly) {
  cTestFont font(nullptr, 2.0f);
  font.SetGlyph('a', MakeGlyph('a', 4, 8, 0, 8, 6));
  m_Batch.DrawText(&font, "a a", 0, 0, kWhite);
  EXPECT_EQ(Lefts(), (std::vector<float>{0, 10}));  // the space has no glyph: 6 + 2, then 2
}

// The four bytes are one valid code point, U+1F600. It is skipped without moving the pen, so b
// starts at 6 + 1 = 7.
TEST_F(SpriteText, CodePointsAboveFFFFAreSkipped) {
  // The literal is split because a hex escape takes in all the hex digits that follow, and b is
  // one.
  m_Batch.DrawText(&m_Font,
                   "a\xF0\x9F\x98\x80"
                   "b",
                   0, 0, kWhite);
  EXPECT_EQ(Drawn(), "ab");
  EXPECT_EQ(Lefts(), (std::vector<float>{1, 7}));
}

// 0xFF occurs in no valid UTF-8. It is not dropped: it takes the glyph of U+FFFD, and decoding
// goes on with the next byte.
TEST_F(SpriteText, InvalidBytesDrawTheReplacementGlyph) {
  m_Batch.DrawText(&m_Font,
                   "a\xFF"
                   "b",
                   0, 0, kWhite);
  EXPECT_EQ(Drawn(), "a?b");
}

// DrawText does not read codes, so ^ and 1 need glyphs of their own, which the fixture gives them.
TEST_F(SpriteText, PlainTextDrawsColourCodesAsCharacters) {
  m_Batch.DrawText(&m_Font, "^1a", 0, 0, kWhite);
  EXPECT_EQ(Drawn(), "^1a");
}

// A missing font must leave the caller's colour alone, even though the text has a code for green.
TEST_F(SpriteText, NoFontDrawsNothing) {
  uint32_t uColour = kRed;
  m_Batch.DrawText(nullptr, "abc", 0, 0, kWhite);
  m_Batch.DrawColoredText(nullptr, "^00FF00FFabc", 0, 0, &uColour);
  m_Batch.DrawCaret(nullptr, 0, 0, kWhite);
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
  EXPECT_EQ(uColour, kRed);
}

// Text and starting colour go in; the characters drawn, the colour of each and the colour handed
// back are expected.
struct tColourCase {
  const char* m_pText;
  uint32_t m_uStart;
  const char* m_pDrawn;
  std::vector<uint32_t> m_vColours;
  uint32_t m_uEnd;
};

class ColouredText : public SpriteText, public ::testing::WithParamInterface<tColourCase> {};

TEST_P(ColouredText, CodesColourTheGlyphsAndTheLastColourIsHandedBack) {
  const tColourCase& test = GetParam();
  uint32_t uColour = test.m_uStart;
  m_Batch.DrawColoredText(&m_Font, test.m_pText, 0, 0, &uColour);
  EXPECT_EQ(Drawn(), test.m_pDrawn);
  EXPECT_EQ(Colours(), test.m_vColours);
  EXPECT_EQ(uColour, test.m_uEnd);
}

// Open colours form a stack on top of the caller's colour: an eight-digit code pushes and ^^ pops.
// In the nested case red and green go on top of white, ^^ takes green off, and both c and the
// caller get red. A ^ at the very end of the text is dropped without changing the colour.
INSTANTIATE_TEST_SUITE_P(
    Codes, ColouredText,
    ::testing::Values(tColourCase{"ab", kBlue, "ab", {kBlue, kBlue}, kBlue},
                      // An opened colour that is not closed goes back to the caller.
                      tColourCase{"a^FF0000FFb", kWhite, "ab", {kWhite, kRed}, kRed},
                      tColourCase{"^FF0000FFa^^b", kWhite, "ab", {kRed, kWhite}, kWhite},
                      // "^^" after two nested codes returns to the first of them.
                      tColourCase{"^FF0000FFa^00FF00FFb^^c", kWhite, "abc", {kRed, kGreen, kRed}, kRed},
                      // Fixed colours by digit; a "^" that starts no code is skipped alone.
                      tColourCase{"^1a^zb", kWhite, "azb", {kBlue, kBlue, kBlue}, kBlue},
                      tColourCase{"a^", kGreen, "a", {kGreen}, kGreen}));

// A null pointer means white to start with and nothing handed back.
TEST_F(SpriteText, ColouredTextWithoutColourStartsWhite) {
  m_Batch.DrawColoredText(&m_Font, "a^00FF00FFb", 0, 0, nullptr);
  EXPECT_EQ(Colours(), (std::vector<uint32_t>{kWhite, kGreen}));
}

// The batch keeps adding, so the third entry is the second line's c. It has no code of its own and
// is red because the first call wrote its open colour back.
TEST_F(SpriteText, ColourGoesOnAcrossLines) {
  uint32_t uColour = kWhite;
  m_Batch.DrawColoredText(&m_Font, "a^FF0000FFb", 0, 20, &uColour);
  m_Batch.DrawColoredText(&m_Font, "c", 0, 0, &uColour);
  EXPECT_EQ(Colours(), (std::vector<uint32_t>{kWhite, kRed, kRed}));
}

// The pen is not floored before the bearing is added: flooring 10.6 first would give floor(10.5) =
// 10 instead of 11.
TEST_F(SpriteText, CaretIsTheUnderscoreGlyph) {
  m_Font.SetGlyph('_', MakeGlyph('_', 5.5f, 2.5f, 0.5f, 0.2f, 6));
  m_Batch.DrawCaret(&m_Font, 10.6f, 20.5f, kGreen);
  ASSERT_EQ(m_Batch.GetVertexCount(), 6);
  const tSpriteVertex* v = m_Batch.GetVertices();
  EXPECT_EQ(v[0].m_fU, static_cast<float>('_'));
  EXPECT_EQ(v[0].m_fX, 11.0f);  // floor(10.6 + 0.5)
  EXPECT_EQ(v[0].m_fY, 18.0f);  // floor(20.5 + 0.2 - 2.5)
  EXPECT_EQ(v[5].m_fX, 16.0f);  // + floor(5.5)
  EXPECT_EQ(v[5].m_fY, 20.0f);  // + floor(2.5)
  EXPECT_EQ(v[0].m_uColour, kGreen);
}

}  // namespace
}  // namespace qel::test
