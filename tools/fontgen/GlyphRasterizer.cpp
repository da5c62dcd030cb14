/*
 * Opens a font held in memory and copies each rendered glyph out of FreeType into a record of its
 * own. Open must succeed before Render or the metric getters are called, since they use the face
 * unchecked. FreeType reuses one glyph slot per face, so every Render overwrites the last bitmap,
 * and the copy is what lets glyphs be collected.
 */
#include "tools/fontgen/GlyphRasterizer.h"

#include <cstdio>

#include "engine/resources/DataManager.h"

namespace fontgen {

namespace {

// 26.6 fixed point to whole pixels, rounded.
int RoundPixels(FT_Pos iValue) { return static_cast<int>((iValue + 32) >> 6); }

}  // namespace

// The face goes first, because closing the library also frees its faces. The null checks cover an
// Open that failed partway.
cGlyphRasterizer::~cGlyphRasterizer() {
  if (m_pFace) FT_Done_Face(m_pFace);
  if (m_pLibrary) FT_Done_FreeType(m_pLibrary);
}

bool cGlyphRasterizer::Open(const std::string& sFontFile, int iPixelSize) {
  if (qel::cDataManager::ReadBuffer(&m_vFile, qel::cPath(sFontFile), false) != qel::kReadDone) {
    std::fprintf(stderr, "fontgen: cannot read %s\n", sFontFile.c_str());
    return false;
  }
  if (FT_Init_FreeType(&m_pLibrary) != 0 ||
      FT_New_Memory_Face(m_pLibrary, m_vFile.data(), static_cast<FT_Long>(m_vFile.size()), 0, &m_pFace) !=
          0 ||
      FT_Set_Pixel_Sizes(m_pFace, 0, static_cast<FT_UInt>(iPixelSize)) != 0) {
    std::fprintf(stderr, "fontgen: %s is no font FreeType can size to %i px\n", sFontFile.c_str(),
                 iPixelSize);
    return false;
  }
  return true;
}

bool cGlyphRasterizer::Render(std::uint32_t uCode, tRenderedGlyph& glyph) {
  const FT_UInt iIndex = FT_Get_Char_Index(m_pFace, uCode);
  // Index 0 is the face's missing-glyph picture, refused here so that it never passes for the
  // character.
  if (iIndex == 0 || FT_Load_Glyph(m_pFace, iIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
    return false;
  const FT_GlyphSlot pSlot = m_pFace->glyph;
  const FT_Bitmap& bitmap = pSlot->bitmap;
  // A glyph without pixels, such as the space, passes whatever its pixel mode.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows * bitmap.width != 0) return false;
  if (bitmap.pitch < 0) return false;
  glyph = {};
  glyph.m_uCode = uCode;
  glyph.m_iWidth = static_cast<int>(bitmap.width);
  glyph.m_iHeight = static_cast<int>(bitmap.rows);
  glyph.m_iBearingX = pSlot->bitmap_left;
  glyph.m_iBearingY = pSlot->bitmap_top;
  // Advances are in 64ths of a pixel: 416 is 6.5 and gives (416 + 32) >> 6 = 7.
  glyph.m_iAdvanceX = RoundPixels(pSlot->advance.x);
  glyph.m_vCoverage.reserve(static_cast<size_t>(glyph.m_iWidth) * static_cast<size_t>(glyph.m_iHeight));
  for (unsigned int y = 0; y < bitmap.rows; ++y) {
    // Rows lie pitch bytes apart, which can exceed the width; only width bytes are kept.
    const unsigned char* pRow = bitmap.buffer + static_cast<size_t>(y) * static_cast<size_t>(bitmap.pitch);
    glyph.m_vCoverage.insert(glyph.m_vCoverage.end(), pRow, pRow + bitmap.width);
  }
  return true;
}

int cGlyphRasterizer::GetLineHeight() const { return RoundPixels(m_pFace->size->metrics.height); }

int cGlyphRasterizer::GetAscender() const { return RoundPixels(m_pFace->size->metrics.ascender); }

int cGlyphRasterizer::GetDescender() const { return RoundPixels(m_pFace->size->metrics.descender); }

}  // namespace fontgen
