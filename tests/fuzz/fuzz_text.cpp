// Measures and breaks the input bytes as a text (any bytes: broken UTF-8, stray and cut colour codes)
// with a font of a few glyphs, by word and by character, at a width taken from the first byte.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace {

const qel::cFont& FuzzFont() {
  static qel::cFont* s_pFont = [] {
    qel::cFont* pFont = qel::cFont::Get("fuzz");
    pFont->Init("fuzz", "", 10.0f);
    pFont->SetSpacing(1.0f);
    for (const char* pChar : {"a", "b", "^", "4", " ", "\xC3\xA4", "\xE2\x80\xB0"})
      pFont->AddGlyph({pChar, 0, 0, 5, 7, 1, 7, 6, 0});
    return pFont;
  }();
  return *s_pFont;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
  if (iSize == 0) return 0;
  const float fWidth = static_cast<float>(pData[0]) - 16.0f;  // negative widths too
  const std::string_view sText(reinterpret_cast<const char*>(pData + 1), iSize - 1);
  static qel::cTextLayout s_Layout;
  for (const bool bCharWrap : {false, true}) {
    qel::cFont::WrapText(s_Layout, &FuzzFont(), sText, fWidth, bCharWrap);
    // Every line, drawn or measured alone, stays within the text's own characters.
    for (int i = 0; i < s_Layout.GetLineCount(); ++i)
      qel::cFont::GetTextRect(&FuzzFont(), s_Layout.GetLine(i), true);
    if (s_Layout.GetLineCount() > static_cast<int>(sText.size()) + 1) std::abort();
  }
  qel::cFont::GetTextRect(&FuzzFont(), sText, false);
  return 0;
}
