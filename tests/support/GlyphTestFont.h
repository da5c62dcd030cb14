#pragma once
// A font for tests of text drawing: glyphs set by code point, the empty glyph for the others.
#include <map>

#include "engine/render/Glyph.h"

namespace qel::test {

class cTestFont : public cGlyphSource {
 public:
  explicit cTestFont(const cTexture* pTexture = nullptr, float fSpacing = 0.0f)
      : m_pTexture(pTexture), m_fSpacing(fSpacing) {}

  void SetGlyph(uint32_t uCodePoint, const tGlyph& glyph) { m_Glyphs[uCodePoint] = glyph; }

  const cTexture* GetGlyphTexture() const override { return m_pTexture; }
  const tGlyph& GetGlyph(uint32_t uCodePoint) const override {
    const auto it = m_Glyphs.find(uCodePoint);
    return it == m_Glyphs.end() ? m_Empty : it->second;
  }
  float GetGlyphSpacing() const override { return m_fSpacing; }

 private:
  const cTexture* m_pTexture;
  float m_fSpacing;
  tGlyph m_Empty;
  std::map<uint32_t, tGlyph> m_Glyphs;
};

}  // namespace qel::test
