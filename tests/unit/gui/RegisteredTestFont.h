#pragma once
// A font registered by name for control tests with a line height of 20: "a" is a 20 x 20 glyph on the
// baseline with an advance of 20, "g" the same size reaching 5 below the baseline, and the space an
// advance of 20 without a picture.
#include <string>

#include "engine/render/Font.h"

namespace qel::test {

inline constexpr const char* kTestFontName = "gui_test_font";

inline cFont* MakeTestFont() {
  cFont* pFont = cFont::Get(kTestFontName);
  pFont->Init(kTestFontName, "", 20.0f);
  pFont->AddGlyph({" ", 0, 0, 0, 0, 0, 0, 20, 0});
  pFont->AddGlyph({"a", 0, 0, 20, 20, 0, 20, 20, 0});
  pFont->AddGlyph({"g", 20, 0, 20, 20, 0, 15, 20, 0});
  return pFont;
}

}  // namespace qel::test
