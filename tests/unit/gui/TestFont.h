#pragma once
// A registered font for control tests: "a" is a 20 x 20 glyph on the baseline with an advance of
// 20, "g" the same size reaching 5 below the baseline.
#include <string>

#include "engine/render/Font.h"

namespace qel::test {

inline constexpr const char* kTestFontName = "gui_test_font";

inline cFont* MakeTestFont() {
  cFont* pFont = cFont::Get(kTestFontName);
  pFont->AddGlyph({"a", 0, 0, 20, 20, 0, 20, 20, 0});
  pFont->AddGlyph({"g", 20, 0, 20, 20, 0, 15, 20, 0});
  return pFont;
}

}  // namespace qel::test
