// Line breaking by word and by character, the rectangles it gives, and colour codes across lines.
#include <utility>
#include <vector>

#include "engine/render/TextColour.h"
#include "engine/render/TextLayout.h"
#include "tests/unit/render/FontFixture.h"

namespace qel::test {
namespace {

using TextLayout = FontFixture;

constexpr float kOneWord = LettersWidth(3);              // "abc" fits, "abc def" does not
constexpr float kTwoWords = 2 * LettersWidth(3) + 4.0f;  // "abc def": a space of 3 and a bearing of 1

std::vector<std::string> Lines(const cTextLayout& layout) {
  std::vector<std::string> vLines;
  for (int i = 0; i < layout.GetLineCount(); ++i) vLines.push_back(layout.GetLine(i));
  return vLines;
}

struct tWrapCase {
  const char* pText;
  float fWidth;
  std::vector<std::string> vLines;
};

void ExpectWraps(const cFont* pFont, bool bCharWrap, const std::vector<tWrapCase>& vCases) {
  cTextLayout layout;  // one layout for all cases: nothing of a case is left over for the next
  for (const tWrapCase& c : vCases) {
    if (bCharWrap) {
      cFont::WrapTextByChar(layout, pFont, c.pText, c.fWidth);
    } else {
      cFont::WrapTextByWord(layout, pFont, c.pText, c.fWidth);
    }
    EXPECT_EQ(Lines(layout), c.vLines) << '"' << c.pText << "\" at " << c.fWidth;
  }
}

TEST_F(TextLayout, WordWrapBreaksAtSpaces) {
  ExpectWraps(m_pFont, false,
              {
                  {"abc def", kOneWord, {"abc", "def"}},
                  {"abc def", kTwoWords, {"abc def"}},
                  {"abc def", kTwoWords - 1, {"abc", "def"}},
                  {"abc def ghi", kTwoWords, {"abc def", "ghi"}},
                  {"", 100, {}},
                  {"abc", 100, {"abc"}},
                  {"ab  cd", 100, {"ab  cd"}},  // spaces inside a line are kept
                  {"abc ", 100, {"abc "}},
                  // A word wider than the width takes a line of its own, with no empty line before.
                  {"verylongword", 10, {"verylongword"}},
                  {"verylongword next", 10, {"verylongword", "next"}},
                  {"ab verylongword cd", 30, {"ab", "verylongword", "cd"}},
                  // A line break always ends a line, also an empty one.
                  {"a\n\nb", 100, {"a", "", "b"}},
                  {"\n", 100, {""}},
                  {"abc def\nghi", kOneWord, {"abc", "def", "ghi"}},
                  // Characters above U+FFFF are dropped.
                  {"ab\xF0\x9F\x98\x80"
                   "c",
                   100,
                   {"abc"}},
              });
}

TEST_F(TextLayout, TwoThreeLetterWordsAtOneWordWidthMakeTwoLines) {
  cTextLayout layout;
  const tTextRect bounds = cFont::WrapTextByWord(layout, m_pFont, "abc def", kOneWord);
  ASSERT_EQ(layout.GetLineCount(), 2);
  EXPECT_EQ(layout.GetLine(0), "abc");
  EXPECT_EQ(layout.GetLine(1), "def");
  EXPECT_EQ(layout.GetLineRect(0), (tTextRect{1, 0, kOneWord, 7}));
  EXPECT_EQ(layout.GetLineRect(1), (tTextRect{1, 0, kOneWord, 7}));
  EXPECT_EQ(bounds, (tTextRect{1, 0, kOneWord, 7 + kTestLineHeight}));
  EXPECT_EQ(layout.GetBounds(), bounds);
}

TEST_F(TextLayout, CharacterWrapBreaksInsideWords) {
  ExpectWraps(m_pFont, true,
              {
                  {"abcdef", kOneWord, {"abc", "def"}},
                  {"abcdefg", kOneWord, {"abc", "def", "g"}},
                  {"abc def", kOneWord, {"abc ", "def"}},  // a space has no box: it fits at the end
                  {"ab cd", kOneWord, {"ab ", "cd"}},
                  {"", 10, {}},
                  {"W", 5, {"W"}},  // wider than the width on its own, with no empty line before
                  {"a\n\nb", 100, {"a", "", "b"}},
                  {"ab\xF0\x9F\x98\x80"
                   "c",
                   100,
                   {"abc"}},
              });
}

TEST_F(TextLayout, SpacingCountsInTheWidth) {
  m_pFont->SetSpacing(1.0f);
  ExpectWraps(m_pFont, true,
              {{"abcdef", kOneWord, {"ab", "cd", "ef"}}, {"abcdef", kOneWord + 2, {"abc", "def"}}});
}

TEST_F(TextLayout, BoundsStartFromTheFirstLineAndGrowByTheLineHeight) {
  cTextLayout layout;
  const tTextRect bounds = cFont::WrapTextByWord(layout, m_pFont, "ag\nabcd\nab", 100);
  ASSERT_EQ(layout.GetLineCount(), 3);
  EXPECT_EQ(layout.GetLineRect(0), (tTextRect{1, -3, LettersWidth(2), 10}));
  EXPECT_EQ(layout.GetLineRect(1), (tTextRect{1, 0, LettersWidth(4), 7}));
  EXPECT_EQ(layout.GetLineRect(2), (tTextRect{1, 0, LettersWidth(2), 7}));
  // The first line's height plus two line heights; the widest line's width.
  EXPECT_EQ(bounds, (tTextRect{1, -3, LettersWidth(4), 10 + 2 * kTestLineHeight}));
}

TEST_F(TextLayout, EmptyTextHasNoLinesAndNoBounds) {
  cTextLayout layout;
  cFont::WrapTextByWord(layout, m_pFont, "abc def", kOneWord);
  EXPECT_EQ(cFont::WrapText(layout, m_pFont, "", 100, false), tTextRect{});
  EXPECT_EQ(layout.GetLineCount(), 0);
  EXPECT_EQ(cFont::WrapText(layout, m_pFont, "", 100, true), tTextRect{});
  EXPECT_EQ(layout.GetLineCount(), 0);
}

TEST_F(TextLayout, TextWiderThanTheWidthWithoutSpaceStaysOneLine) {
  cTextLayout layout;
  const tTextRect bounds = cFont::WrapText(layout, m_pFont, "abcdefghij", 20, false);
  ASSERT_EQ(layout.GetLineCount(), 1);
  EXPECT_EQ(layout.GetLine(0), "abcdefghij");
  EXPECT_EQ(bounds.m_fWidth, LettersWidth(10));
}

TEST_F(TextLayout, WrapTextChoosesTheModeAndReadsANegativeWidthAs4096) {
  std::string sText;
  for (int i = 0; i < 150; ++i) sText += "abc ";  // 150 x 21 = 3150 units: within 4096
  cTextLayout layout;
  cFont::WrapText(layout, m_pFont, sText, -1, false);
  EXPECT_EQ(layout.GetLineCount(), 1);
  cFont::WrapText(layout, m_pFont, sText + sText, -1, false);
  EXPECT_EQ(layout.GetLineCount(), 2);
  cFont::WrapTextByWord(layout, m_pFont, "abc def", -1);  // taken as it is: every word alone
  EXPECT_EQ(layout.GetLineCount(), 2);

  cFont::WrapText(layout, m_pFont, "abcdef", kOneWord, true);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"abc", "def"}));
  cFont::WrapText(layout, m_pFont, "abcdef", kOneWord, false);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"abcdef"}));
}

TEST_F(TextLayout, NoFontGivesLinesWithoutSize) {
  cTextLayout layout;
  EXPECT_EQ(cFont::WrapText(layout, nullptr, "abc def\nx", 10, false), tTextRect{});
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"abc def", "x"}));
}

// A line that starts inside a coloured span begins with the codes of the colours it starts in.
TEST_F(TextLayout, LinesStartWithTheColoursTheyStartIn) {
  ExpectWraps(m_pFont, false,
              {
                  {"^FF0000FFabc def", kOneWord, {"^FF0000FFabc", "^FF0000FFdef"}},
                  {"^4abc def", kOneWord, {"^4abc", "^FF0000FFdef"}},
                  {"abc^4 def", kOneWord, {"abc^4", "^FF0000FFdef"}},
                  // A code inside the moved word stays in the word only.
                  {"abc ^4def", kOneWord, {"abc", "^4def"}},
                  // Closed spans leave the next line plain: the codes return to the start colour.
                  {"^FF0000FFabc def^^ ghi", kOneWord, {"^FF0000FFabc", "^FF0000FFdef^^", "^FF0000FF^^ghi"}},
                  // Without a colour met nothing is put in front: a word starting with a digit stays whole.
                  {"abc 3de", kOneWord, {"abc", "3de"}},
                  // Colour codes alone are no reason for a line of their own.
                  {"^FF0000FF abc", 10, {"^FF0000FF abc"}},
                  {"^4a\nb", 100, {"^4a", "^FF0000FFb"}},
              });
  ExpectWraps(m_pFont, true,
              {
                  {"^FF0000FFabcdef", kOneWord, {"^FF0000FFabc", "^FF0000FFdef"}},
                  {"^00FF00FFab^^cdef", kOneWord, {"^00FF00FFab^^c", "^00FF00FF^^def"}},
              });
}

// The glyphs of a text with their colours, drawn from a start colour the way coloured text is drawn:
// a "^" that starts no code is skipped; spaces and line breaks are left out.
std::vector<std::pair<char, std::uint32_t>> DrawnColours(const std::string& sText, std::uint32_t uStart) {
  std::vector<std::pair<char, std::uint32_t>> vOut;
  cTextColour colour;
  const char* pEnd = sText.data() + sText.size();
  for (const char* p = sText.data(); p < pEnd;) {
    const char c = *p++;
    if (c == '^') {
      colour.Apply(p, pEnd);
    } else if (c != ' ' && c != '\n') {
      vOut.emplace_back(c, colour.GetCurrent(uStart));
    }
  }
  return vOut;
}

TEST_F(TextLayout, EveryLineDrawnAloneShowsTheColoursOfTheWholeText) {
  const std::string kTexts[] = {
      "plain ^FF0000FFred ^00FF00FFgreen nested ^^red again ^^green again^^ red",
      "^4red ^2green^^ red ^^ plain words after the spans ^7white",
      "^^ no opener ^3cyan ^ lone caret ^9 no code ^^^^ twice",
      "line\n^5magenta\nmore ^^back\nplain",
  };
  constexpr std::uint32_t kStart = 0xFF123456;  // the caller's colour
  cTextLayout layout;
  for (const std::string& sText : kTexts) {
    for (const bool bCharWrap : {false, true}) {
      cFont::WrapText(layout, m_pFont, sText, bCharWrap ? 20.0f : 1.0f, bCharWrap);
      std::vector<std::pair<char, std::uint32_t>> vLines;
      for (int i = 0; i < layout.GetLineCount(); ++i) {
        const auto vLine = DrawnColours(layout.GetLine(i), kStart);
        vLines.insert(vLines.end(), vLine.begin(), vLine.end());
      }
      EXPECT_EQ(vLines, DrawnColours(sText, kStart)) << sText << (bCharWrap ? " by character" : " by word");
      EXPECT_GT(layout.GetLineCount(), 3);
    }
  }
}

}  // namespace
}  // namespace qel::test
