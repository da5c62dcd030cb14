/*
 * Turns packed glyphs into a font's two outputs: pixels handed to the PNG writer, and Lua source
 * returned as text for the caller to save. Both functions read the places PackGlyphs stored in the
 * glyphs and the size it returned, so packing must come first. The same glyph list and size must
 * go to both, or the rectangles in the description miss the letters in the picture.
 */
#include "tools/fontgen/FontFiles.h"

#include <utf8.h>

#include <algorithm>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/util/Format.h"

namespace fontgen {

namespace {

constexpr int kPixelBytes = 4;  // R8G8B8A8

// The character as the text of a Lua string literal between double quotes.
std::string LuaCharacter(std::uint32_t uCode) {
  // A bare quote would end the literal and a bare backslash would start an escape. Other
  // characters go in as raw UTF-8: U+00BD becomes the two bytes C2 BD.
  if (uCode == '"' || uCode == '\\') return std::string("\\") + static_cast<char>(uCode);
  std::string sText;
  utf8::append(static_cast<char32_t>(uCode), sText);
  return sText;
}

}  // namespace

int WriteFontPicture(const std::vector<tRenderedGlyph>& vGlyphs, tAtlasSize size, const std::string& sPath) {
  qel::cImage image(qel::kFormatR8G8B8A8, size.m_iWidth, size.m_iHeight, 1);
  std::uint8_t* pPixels = image.GetLevel(0);
  // White everywhere, so that filtering at glyph edges never darkens them; only alpha carries a
  // letter's shape. Full-colour glyphs (the resource icons) keep their own colours.
  for (size_t i = 0; i < image.GetLevelSize(0); i += kPixelBytes) {
    pPixels[i] = pPixels[i + 1] = pPixels[i + 2] = 0xFF;
    pPixels[i + 3] = 0;
  }
  const size_t iRowBytes = static_cast<size_t>(size.m_iWidth) * kPixelBytes;
  for (const tRenderedGlyph& glyph : vGlyphs) {
    // In a picture 64 high, a glyph with m_iY 1 puts its row 0 into buffer row 62. Places are used
    // without a bounds check, so they must lie inside size.
    for (int y = 0; y < glyph.m_iHeight; ++y) {
      // The picture writer takes its rows bottom-up.
      std::uint8_t* pRow = pPixels + static_cast<size_t>(size.m_iHeight - 1 - (glyph.m_iY + y)) * iRowBytes;
      std::uint8_t* pPixel = pRow + static_cast<size_t>(glyph.m_iX) * kPixelBytes;
      const size_t iFirst = static_cast<size_t>(y) * static_cast<size_t>(glyph.m_iWidth);
      // Colour rows replace all four bytes, the white included. Coverage is not read for such a
      // glyph, so it may stay empty, as the resource icons leave it.
      if (!glyph.m_vRgba.empty()) {
        std::copy_n(glyph.m_vRgba.begin() + static_cast<std::ptrdiff_t>(iFirst * kPixelBytes),
                    static_cast<size_t>(glyph.m_iWidth) * kPixelBytes, pPixel);
        continue;
      }
      for (int x = 0; x < glyph.m_iWidth; ++x) pPixel[x * kPixelBytes + 3] = glyph.m_vCoverage[iFirst + x];
    }
  }
  return qel::cDataManager::WritePNG(image, qel::cPath(sPath));
}

std::string FontDescription(const tFontInfo& info, const std::vector<tRenderedGlyph>& vGlyphs,
                            tAtlasSize size) {
  // Name and description go between the quotes unescaped, unlike the glyph characters, so neither
  // may contain a double quote.
  const qel::cFormatArg name(info.m_sName);
  std::string sText = qel::Format("-- Font %s: %s, drawn by tools/fontgen into %s.png beside this file.\n",
                                  name, qel::cFormatArg(info.m_sDescription), name);
  sText += qel::Format("local font = createFont(\"%s\")\n", name);
  sText += qel::Format("initFont(font, \"%s\", \"%s\", %i)\n", name, qel::cFormatArg(info.m_sDescription),
                       info.m_iLineHeight);
  sText += qel::Format("setFontTexture(font, \"%s\", %i, %i)\n", name, size.m_iWidth, size.m_iHeight);
  sText += "setFontTransform(font, 0, 0)\n";
  sText += "fillFont(font, {\n";
  for (const tRenderedGlyph& glyph : vGlyphs) {
    const std::string sChar = LuaCharacter(glyph.m_uCode);
    // Here y counts from the picture's top although the pixel buffer runs bottom-up, and w and h
    // leave out the packer's border.
    sText += qel::Format("  {ch = \"%s\", x = %i, y = %i, w = %i, h = %i, ", qel::cFormatArg(sChar),
                         glyph.m_iX, glyph.m_iY, glyph.m_iWidth, glyph.m_iHeight);
    sText += qel::Format("bX = %i, bY = %i, aX = %i, aY = 0},\n", glyph.m_iBearingX, glyph.m_iBearingY,
                         glyph.m_iAdvanceX);
  }
  sText += "})\n";
  return sText;
}

}  // namespace fontgen
