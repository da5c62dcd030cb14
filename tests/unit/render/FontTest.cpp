// The glyph table, the font registry and text measuring.
#include "tests/unit/render/FontFixture.h"

namespace qel::test {
namespace {

using Font = FontFixture;

struct tAddCase {
  const char* pChar;
  bool bAdded;
  const char* pLogFormat;  // the warning logged, or null
  const char* pLogText;
};

TEST_F(Font, AddGlyphRefusesEmptyUnsupportedAndDuplicateCharacters) {
  cFont* pFont = cFont::Get("table");
  pFont->Init("table", "", 10.0f);
  const tAddCase kCases[] = {
      {"A", true, nullptr, nullptr},
      {"", false, "%s - empty symbol founded", "table - empty symbol founded"},
      {"\xEF\xBF\xBF", false, "%s - unsupported symbol: %s", "table - unsupported symbol: \xEF\xBF\xBF"},
      {"\xF0\x9F\x98\x80", false, "%s - unsupported symbol: %s",
       "table - unsupported symbol: \xF0\x9F\x98\x80"},
      {"A", false, "%s - symbol %s already exist", "table - symbol A already exist"},
      {"Ab", false, "%s - symbol %s already exist", "table - symbol Ab already exist"},  // the first counts
      {"\xE2\x80\xB0", true, nullptr, nullptr},                                          // U+2030
      {"\xEF\xBF\xBE", true, nullptr, nullptr},  // U+FFFE, the last slot stored
  };
  for (const tAddCase& c : kCases) {
    const size_t iLines = m_Log->m_vLines.size();
    EXPECT_EQ(pFont->AddGlyph({c.pChar, 0, 0, 4, 4, 0, 4, 5, 0}), c.bAdded) << c.pChar;
    if (c.pLogFormat) {
      ASSERT_EQ(m_Log->m_vLines.size(), iLines + 1) << c.pChar;
      EXPECT_EQ(m_Log->m_vLines.back().m_sSender, "cFont");
      EXPECT_EQ(m_Log->m_vLines.back().m_sColour, kLogWarning);
      EXPECT_EQ(m_Log->m_vLines.back().m_sFormat, c.pLogFormat);
      EXPECT_EQ(m_Log->m_vLines.back().m_sText, c.pLogText);
    } else {
      EXPECT_EQ(m_Log->m_vLines.size(), iLines) << c.pChar;
    }
  }
  EXPECT_EQ(pFont->GetGlyphCount(), 3);
  EXPECT_TRUE(pFont->HasGlyph(0x2030));
  EXPECT_FALSE(pFont->HasGlyph(0xFFFF));
}

TEST_F(Font, DuplicateGlyphKeepsTheFirst) {
  cFont* pFont = cFont::Get("dup");
  pFont->Init("dup", "", 10.0f);
  EXPECT_TRUE(pFont->AddGlyph({"x", 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(pFont->AddGlyph({"x", 9, 9, 9, 9, 9, 9, 9, 9}));
  const tGlyph& glyph = pFont->GetGlyph('x');
  EXPECT_EQ(glyph.m_fWidth, 3.0f);
  EXPECT_EQ(glyph.m_fBearingX, 5.0f);
  EXPECT_EQ(glyph.m_fAdvanceX, 7.0f);
  EXPECT_EQ(glyph.m_fAdvanceY, 8.0f);
  EXPECT_EQ(m_Log->Count("cFont", "%s - symbol %s already exist"), 1);
  EXPECT_EQ(pFont->GetMetrics().m_fMaxWidth, 3.0f);  // the refused glyph changes no metric
}

TEST_F(Font, TextureSizeTurnsPixelRectanglesIntoTextureCoordinates) {
  cFont* pFont = cFont::Get("uv");
  pFont->AddGlyph({"a", 32, 16, 8, 12, 0, 0, 0, 0});  // before the size is known: pixels stay
  pFont->SetTexture("uv", 128, 64);
  pFont->AddGlyph({"b", 32, 16, 8, 12, 0, 0, 0, 0});
  const tGlyph& a = pFont->GetGlyph('a');
  EXPECT_EQ(a.m_fU, 32.0f);
  EXPECT_EQ(a.m_fV, 16.0f);
  EXPECT_EQ(a.m_fUw, 8.0f);
  EXPECT_EQ(a.m_fVh, 12.0f);
  const tGlyph& b = pFont->GetGlyph('b');
  EXPECT_FLOAT_EQ(b.m_fU, 0.25f);
  EXPECT_FLOAT_EQ(b.m_fUw, 0.0625f);
  EXPECT_FLOAT_EQ(b.m_fVh, 0.1875f);
  EXPECT_FLOAT_EQ(b.m_fV, 1.0f - 0.25f - 0.1875f);  // bottom edge, measured from the bottom
  EXPECT_EQ(b.m_fWidth, 8.0f);
  EXPECT_EQ(b.m_fHeight, 12.0f);
}

TEST_F(Font, MissingTextureHeightTakesTheWidth) {
  cFont* pFont = cFont::Get("square");
  pFont->SetTexture("square", 256, 0);
  EXPECT_EQ(pFont->GetTextureName(), "square");
  EXPECT_EQ(pFont->GetTextureWidth(), 256);
  EXPECT_EQ(pFont->GetTextureHeight(), 256);
}

TEST_F(Font, MetricsAreTheExtremesOfTheGlyphs) {
  const tFontMetrics& metrics = m_pFont->GetMetrics();
  EXPECT_EQ(metrics.m_fMinBearingX, 0.0f);  // "W" and the space
  EXPECT_EQ(metrics.m_fMinBottom, -3.0f);   // "g" and "p"
  EXPECT_EQ(metrics.m_fMaxWidth, 9.0f);
  EXPECT_EQ(metrics.m_fMaxHeight, 10.0f);

  cFont* pFont = cFont::Get("one");
  pFont->AddGlyph({"q", 0, 0, 4, 6, 2, 5, 5, 0});  // the first glyph sets every metric
  EXPECT_EQ(pFont->GetMetrics().m_fMinBearingX, 2.0f);
  EXPECT_EQ(pFont->GetMetrics().m_fMinBottom, -1.0f);
  EXPECT_EQ(pFont->GetMetrics().m_fMaxWidth, 4.0f);
  EXPECT_EQ(pFont->GetMetrics().m_fMaxHeight, 6.0f);
}

TEST_F(Font, GetClearsTheRegisteredFont) {
  m_pFont->SetTexture("tex", 64, 32);
  m_pFont->SetSpacing(2.0f);
  EXPECT_EQ(cFont::Find("test"), m_pFont);
  EXPECT_EQ(cFont::Get("test"), m_pFont);  // the same font, emptied
  EXPECT_EQ(m_pFont->GetGlyphCount(), 0);
  EXPECT_FALSE(m_pFont->HasGlyph('a'));
  EXPECT_EQ(m_pFont->GetLineHeight(), 0.0f);
  EXPECT_EQ(m_pFont->GetGlyphSpacing(), 0.0f);
  EXPECT_EQ(m_pFont->GetName(), "");
  EXPECT_EQ(m_pFont->GetDescription(), "");
  EXPECT_EQ(m_pFont->GetTextureName(), "");
  EXPECT_EQ(m_pFont->GetTextureWidth(), 0);
  EXPECT_EQ(m_pFont->GetTextureHeight(), 0);
  // The metrics describe the glyphs held, so they go with them: a font filled again from another
  // description does not keep the extremes of the one before.
  EXPECT_EQ(m_pFont->GetMetrics().m_fMaxHeight, 0.0f);
  EXPECT_EQ(m_pFont->GetMetrics().m_fMinBottom, 0.0f);
  EXPECT_TRUE(m_pFont->AddGlyph({"a", 0, 0, 5, 7, 1, 7, 6, 0}));  // the slot is free again
}

TEST_F(Font, RegistryFindsOnlyWhatWasMadeAndEmptiesAtShutdown) {
  EXPECT_EQ(cFont::Find("nothing"), nullptr);
  EXPECT_EQ(cFont::Find("nothing"), nullptr);  // looking up registers nothing
  cFont* pOther = cFont::Get("other");
  EXPECT_NE(pOther, m_pFont);
  EXPECT_EQ(cFont::Find("other"), pOther);
  ClearFontMap();
  EXPECT_EQ(cFont::Find("test"), nullptr);
  EXPECT_EQ(cFont::Find("other"), nullptr);
}

TEST_F(Font, EveryUnfilledCodePointGivesTheEmptyGlyph) {
  const tGlyph& empty = m_pFont->GetEmptyGlyph();
  EXPECT_EQ(&m_pFont->GetGlyph(0), &empty);
  EXPECT_EQ(&m_pFont->GetGlyph(0xFFFF), &empty);
  EXPECT_EQ(&m_pFont->GetGlyph(0x10000), &empty);
  EXPECT_EQ(empty.m_fAdvanceX, 0.0f);
  EXPECT_EQ(empty.m_fWidth, 0.0f);
}

struct tMeasureCase {
  const char* pText;
  bool bSkipCodes;
  float fSpacing;
  tTextRect rect;
};

TEST_F(Font, MeasuresGlyphBoxesWithBearingsAndSpacing) {
  const tMeasureCase kCases[] = {
      {"", true, 0, {}},
      {"   ", true, 0, {}},  // spaces only: no box
      {"a", true, 0, {1, 0, 5, 7}},
      {"ab", true, 0, {1, 0, LettersWidth(2), 7}},
      {"abc", true, 0, {1, 0, LettersWidth(3), 7}},
      {"ab", true, 2, {1, 0, LettersWidth(2) + 2, 7}},  // spacing after every glyph
      {"abc", true, 2, {1, 0, LettersWidth(3) + 4, 7}},
      {"a   ", true, 0, {1, 0, 5, 7}},   // trailing spaces add no width
      {" a", true, 0, {4, 0, 5, 7}},     // a leading space moves the box
      {" a", true, 2, {6, 0, 5, 7}},     // ... by its advance and the spacing
      {"ag", true, 0, {1, -3, 11, 10}},  // "g" reaches below the baseline
      {"Wa", true, 0, {0, 0, 15, 7}},    // "W" has no bearing and advances 9
      {"a~a", true, 0, {1, 0, 11, 7}},   // no glyph: the empty glyph advances nothing
      {"a~a", true, 2, {1, 0, 15, 7}},   // ... but the spacing still applies
      {"a\xF0\x9F\x98\x80"
       "a",
       true,
       2,
       {1, 0, 13, 7}},  // above 0xFFFF: skipped, no spacing either
      {"^FF0000FFab^^", true, 0, {1, 0, LettersWidth(2), 7}},
      {"^4ab^^", true, 0, {1, 0, LettersWidth(2), 7}},
      {"^~^", true, 0, {}},                           // lone carets are skipped alone; "~" has no glyph
      {"^9a", true, 0, {1, 0, LettersWidth(2), 7}},   // "^9a" starts no code: "9" is measured
      {"^4a", false, 0, {1, 0, LettersWidth(2), 7}},  // codes measured: "^" has no glyph, "4" has
  };
  for (const tMeasureCase& c : kCases) {
    m_pFont->SetSpacing(c.fSpacing);
    EXPECT_EQ(cFont::GetTextRect(m_pFont, c.pText, c.bSkipCodes), c.rect)
        << c.pText << " spacing " << c.fSpacing << " skip " << c.bSkipCodes;
  }
}

TEST_F(Font, CodedTextMeasuresAsTheBareText) {
  EXPECT_EQ(cFont::GetTextRect(m_pFont, "^FF5555FFHello world^^", true),
            cFont::GetTextRect(m_pFont, "Hello world", true));
}

TEST_F(Font, NoFontMeasuresNothing) { EXPECT_EQ(cFont::GetTextRect(nullptr, "abc", true), tTextRect{}); }

TEST_F(Font, MeasuringGoesOnFromAnExtent) {
  tTextExtent extent;
  m_pFont->Measure(extent, "ab", true);
  m_pFont->Measure(extent, " ", true);
  m_pFont->Measure(extent, "cd", true);
  EXPECT_EQ(extent.GetRect(), cFont::GetTextRect(m_pFont, "ab cd", true));
  EXPECT_EQ(extent.m_fPen, 4 * kTestAdvance + kTestSpaceAdvance);
}

}  // namespace
}  // namespace qel::test
