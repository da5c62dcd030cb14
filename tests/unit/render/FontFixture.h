#pragma once
// A small font of fixed glyphs for measuring and layout tests: letters and digits 5 x 7 pixels with
// bearing 1 and advance 6; "g" and "p" reach 3 below the baseline; "W" is 9 wide; a space advances 3
// and has no picture. Line height 10, no spacing.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Font.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {

constexpr float kTestLineHeight = 10.0f;  // line height of the test font, in units
constexpr float kTestAdvance = 6.0f;      // advance of every letter and digit
constexpr float kTestSpaceAdvance = 3.0f;

inline void FillTestFont(cFont& font) {
  font.Init("test", "fixed glyphs", kTestLineHeight);
  const std::string sGlyphs = "abcdefhijklmnoqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVXYZ0123456789";
  for (const char c : sGlyphs) font.AddGlyph({std::string(1, c), 0, 0, 5, 7, 1, 7, 6, 0});
  font.AddGlyph({"g", 0, 0, 5, 10, 1, 7, 6, 0});
  font.AddGlyph({"p", 0, 0, 5, 10, 1, 7, 6, 0});
  font.AddGlyph({"W", 0, 0, 9, 7, 0, 7, 9, 0});
  font.AddGlyph({" ", 0, 0, 0, 0, 0, 0, 3, 0});
}

// A fresh test font with a recording logger, the registry emptied afterwards.
class FontFixture : public testing::Test {
 protected:
  FontFixture() : m_pFont(cFont::Get("test")) { FillTestFont(*m_pFont); }
  ~FontFixture() override { ClearFontMap(); }

  cScopedRecordingLog m_Log;
  cFont* m_pFont;
};

// Measured width of n letters in a row: the first box starts at the bearing 1, the last ends at 6n.
constexpr float LettersWidth(int iCount) { return kTestAdvance * static_cast<float>(iCount) - 1.0f; }

}  // namespace qel::test
