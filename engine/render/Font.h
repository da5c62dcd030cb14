#pragma once
// Bitmap fonts: one texture and a glyph table over every 16-bit code point, kept in a process-wide
// registry by name and filled from the per-locale font descriptions. Measuring and line breaking
// carry colour codes through and never measure them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Glyph.h"
#include "engine/util/FloatRect.h"

namespace qel {

class cTextLayout;

inline constexpr int kGlyphSlots = 65536;                    // one glyph slot per code point 0 to 0xFFFF
inline constexpr std::uint32_t kFirstUnstoredCode = 0xFFFF;  // code points from here on never get a glyph
inline constexpr float kUnboundedWrapWidth = 4096.0f;        // what a negative wrap width means, in units

// A glyph as a font description gives it: the character (its first UTF-8 code point counts) and the
// rectangle in texture pixels with y measured from the top of the texture.
struct tGlyphDesc {
  std::string m_sChar;
  int m_iX = 0;
  int m_iY = 0;
  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iBearingX = 0;
  int m_iBearingY = 0;
  int m_iAdvanceX = 0;
  int m_iAdvanceY = 0;
};

using tTextRect = tFloatRect;  // x, y, width, height with y growing upwards

// Extremes over the glyphs of a font; all 0 while it has none.
struct tFontMetrics {
  float m_fMinBearingX = 0.0f;
  float m_fMinBottom = 0.0f;  // smallest bY - h: the lowest glyph bottom relative to the baseline
  float m_fMaxWidth = 0.0f;
  float m_fMaxHeight = 0.0f;
};

// A text measured piece by piece: the pen and the union of the glyph boxes met so far.
struct tTextExtent {
  float m_fPen = 0.0f;
  float m_fLeft = 0.0f;
  float m_fBottom = 0.0f;
  float m_fRight = 0.0f;
  float m_fTop = 0.0f;
  bool m_bHasBox = false;

  // (smallest x, smallest y, width, height) of the union; all 0 without a box.
  tTextRect GetRect() const;
};

// The sprite batch draws a font's text through its glyph-source side.
class cFont final : public cGlyphSource {
 public:
  cFont();
  ~cFont() override;
  cFont(const cFont&) = delete;
  cFont& operator=(const cFont&) = delete;

  // The registered font of that name, cleared; or a new empty font registered under the name.
  static cFont* Get(const std::string& sName);
  // The registered font of that name, or null; nothing is created.
  static cFont* Find(const std::string& sName);

  // Drops every glyph, the texture, the line height, the spacing, the three texts, the texture size
  // and the metrics of the glyphs dropped.
  void Clear();
  // The operations of the font description functions.
  void Init(const std::string& sName, const std::string& sDescription, float fLineHeight);
  // Keeps the texture's name and pixel size (a height of 0 takes the width), by which later glyph
  // rectangles become texture coordinates, and the registered texture of that name (none when no
  // texture has it).
  void SetTexture(const std::string& sTextureName, int iWidth, int iHeight);
  void SetSpacing(float fSpacing) { m_fSpacing = fSpacing; }
  // Adds the glyph of the description's first code point. An empty character, a code point of 0xFFFF
  // or above and a character that already has a glyph are logged and add nothing (the first glyph
  // stays). True when the glyph was added.
  bool AddGlyph(const tGlyphDesc& desc);

  // The glyph of a code point: the empty glyph when the font has none for it.
  const tGlyph& GetGlyph(std::uint32_t uCode) const override {
    return m_vGlyphs[uCode < kGlyphSlots ? m_vSlots[uCode] : 0];
  }
  const cTexture* GetGlyphTexture() const override { return m_pTexture.get(); }
  float GetGlyphSpacing() const override { return m_fSpacing; }
  bool HasGlyph(std::uint32_t uCode) const { return uCode < kGlyphSlots && m_vSlots[uCode] != 0; }
  const tGlyph& GetEmptyGlyph() const { return m_vGlyphs[0]; }
  int GetGlyphCount() const { return static_cast<int>(m_vGlyphs.size()) - 1; }

  float GetLineHeight() const { return m_fLineHeight; }
  const tFontMetrics& GetMetrics() const { return m_Metrics; }
  const std::string& GetName() const { return m_sName; }
  const std::string& GetDescription() const { return m_sDescription; }
  const std::string& GetTextureName() const { return m_sTextureName; }
  int GetTextureWidth() const { return m_iTextureWidth; }
  int GetTextureHeight() const { return m_iTextureHeight; }

  // Goes on measuring at the extent's pen. With bSkipCodes a "^" that starts a colour code is passed
  // over with its code, and one that does not is passed over alone. Code points above 0xFFFF are
  // skipped; glyphs without area add no box, only their advance.
  void Measure(tTextExtent& extent, std::string_view sText, bool bSkipCodes) const;
  // The text's box from a pen at 0 on a baseline at 0; all 0 without a font or without glyphs.
  // The advance alone adds no width: trailing spaces do not widen the box.
  static tTextRect GetTextRect(const cFont* pFont, std::string_view sText, bool bSkipCodes);

  // Line breaking into the layout (its lines, their rectangles and the bounding rectangle, which is
  // also returned). WrapText lays out against 4096 units for a negative width, by character with
  // bCharWrap (the locales that write without spaces), else by word.
  static tTextRect WrapText(cTextLayout& layout, const cFont* pFont, std::string_view sText, float fWidth,
                            bool bCharWrap);
  static tTextRect WrapTextByWord(cTextLayout& layout, const cFont* pFont, std::string_view sText,
                                  float fWidth);
  static tTextRect WrapTextByChar(cTextLayout& layout, const cFont* pFont, std::string_view sText,
                                  float fWidth);

 private:
  void UpdateMetrics(const tGlyph& glyph);

  std::shared_ptr<cTexture> m_pTexture;
  float m_fLineHeight = 0.0f;
  float m_fSpacing = 0.0f;
  std::vector<std::uint16_t> m_vSlots;  // per code point an index into m_vGlyphs; 0 is the empty glyph
  std::vector<tGlyph> m_vGlyphs;        // the empty glyph first, then the glyphs in the order added
  tFontMetrics m_Metrics;
  std::string m_sName;
  std::string m_sDescription;
  std::string m_sTextureName;
  int m_iTextureWidth = 0;
  int m_iTextureHeight = 0;
};

// Empties the font registry; the engine core calls it at shutdown.
void ClearFontMap();

}  // namespace qel
