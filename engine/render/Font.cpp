/*
 * Keeps bitmap fonts by name and measures text with them. Get creates or empties a font that the
 * registry owns; the caller then fills it with glyphs, which a slot table finds by code point.
 * SetTexture has to come before AddGlyph, because a glyph's texture coordinates are scaled once,
 * as it is added. Measure walks UTF-8 text and grows an extent, which GetTextRect turns into a
 * rectangle.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/util/ColorCode.h"
#include "engine/util/LiveObjects.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"

namespace qel {

namespace {

constexpr const char* kSender = "cFont";  // log sender of the fonts

std::map<std::string, std::unique_ptr<cFont>>& Registry() {
  static std::map<std::string, std::unique_ptr<cFont>> s_Registry;
  return s_Registry;
}

}  // namespace

tTextRect tTextExtent::GetRect() const {
  if (!m_bHasBox) return {};
  return {m_fLeft, m_fBottom, m_fRight - m_fLeft, m_fTop - m_fBottom};
}

// Glyph entry 0 is a placeholder, so a slot value of 0 can mean that the code has no glyph.
cFont::cFont() : m_vSlots(kGlyphSlots, 0), m_vGlyphs(1) { AddLiveObject(this, tLiveKind::kFont); }

cFont::~cFont() { RemoveLiveObject(this); }

cFont* cFont::Get(const std::string& sName) {
  // An unknown name gets an empty entry here, filled below. A known font is emptied in place, so
  // pointers handed out earlier stay valid but see the new contents.
  std::unique_ptr<cFont>& pFont = Registry()[sName];
  if (pFont) {
    pFont->Clear();
  } else {
    pFont = std::make_unique<cFont>();
  }
  return pFont.get();
}

cFont* cFont::Find(const std::string& sName) {
  const auto it = Registry().find(sName);
  return it == Registry().end() ? nullptr : it->second.get();
}

// Destroys the fonts, so pointers from Get and Find must not be used afterwards.
void ClearFontMap() { Registry().clear(); }

void cFont::Clear() {
  std::fill(m_vSlots.begin(), m_vSlots.end(), std::uint16_t{0});
  // Entry 0 stays, as the cleared slots refer to it.
  m_vGlyphs.resize(1);
  m_pTexture.reset();
  m_fLineHeight = 0.0f;
  m_fSpacing = 0.0f;
  m_Metrics = {};
  m_sName.clear();
  m_sDescription.clear();
  m_sTextureName.clear();
  m_iTextureWidth = 0;
  m_iTextureHeight = 0;
}

void cFont::Init(const std::string& sName, const std::string& sDescription, float fLineHeight) {
  m_sName = sName;
  m_sDescription = sDescription;
  m_fLineHeight = fLineHeight;
}

void cFont::SetTexture(const std::string& sTextureName, int iWidth, int iHeight) {
  m_sTextureName = sTextureName;
  m_pTexture = FindTexture(sTextureName);
  m_iTextureWidth = iWidth;
  // A height of 0 means a square texture.
  m_iTextureHeight = iHeight != 0 ? iHeight : iWidth;
}

bool cFont::AddGlyph(const tGlyphDesc& desc) {
  if (desc.m_sChar.empty()) {
    LogWarning(kSender, "%s - empty symbol founded", m_sName);
    return false;
  }
  const char* p = desc.m_sChar.data();
  // Only the first code point counts; further characters in the string are ignored.
  const std::uint32_t uCode = NextCodePoint(p, p + desc.m_sChar.size());
  if (uCode >= kFirstUnstoredCode) {
    LogWarning(kSender, "%s - unsupported symbol: %s", m_sName, desc.m_sChar);
    return false;
  }
  if (m_vSlots[uCode] != 0) {
    LogWarning(kSender, "%s - symbol %s already exist", m_sName, desc.m_sChar);
    return false;
  }

  tGlyph glyph;
  glyph.m_fU = static_cast<float>(desc.m_iX);
  glyph.m_fV = static_cast<float>(desc.m_iY);
  glyph.m_fUw = static_cast<float>(desc.m_iWidth);
  glyph.m_fVh = static_cast<float>(desc.m_iHeight);
  glyph.m_fWidth = static_cast<float>(desc.m_iWidth);
  glyph.m_fHeight = static_cast<float>(desc.m_iHeight);
  glyph.m_fBearingX = static_cast<float>(desc.m_iBearingX);
  glyph.m_fBearingY = static_cast<float>(desc.m_iBearingY);
  glyph.m_fAdvanceX = static_cast<float>(desc.m_iAdvanceX);
  glyph.m_fAdvanceY = static_cast<float>(desc.m_iAdvanceY);
  // Without the texture size the pixel rectangle stays as it is; with it, the top-down pixel
  // rectangle becomes bottom-up texture coordinates.
  if (m_iTextureWidth != 0 && m_iTextureHeight != 0) {
    const float fWidth = static_cast<float>(m_iTextureWidth);
    const float fHeight = static_cast<float>(m_iTextureHeight);
    glyph.m_fU = glyph.m_fU / fWidth;
    glyph.m_fUw = glyph.m_fUw / fWidth;
    glyph.m_fVh = glyph.m_fVh / fHeight;
    // Gives the glyph's bottom edge, so the scaled height must be ready: at row 64, 32 high, in a
    // texture of 256 rows, it is 1 - 0.25 - 0.125 = 0.625.
    glyph.m_fV = 1.0f - glyph.m_fV / fHeight - glyph.m_fVh;
  }
  // Has to run before the glyph joins the list, because the glyph count tells it whether this is
  // the first one.
  UpdateMetrics(glyph);
  m_vSlots[uCode] = static_cast<std::uint16_t>(m_vGlyphs.size());
  m_vGlyphs.push_back(glyph);
  return true;
}

void cFont::UpdateMetrics(const tGlyph& glyph) {
  // The bearing is the top edge above the baseline: bearing 10 and height 14 put the bottom at -4.
  const float fBottom = glyph.m_fBearingY - glyph.m_fHeight;
  if (GetGlyphCount() == 0) {
    // The first glyph sets the values outright; starting from zeros would hold the minimums at 0
    // or below.
    m_Metrics = {glyph.m_fBearingX, fBottom, glyph.m_fWidth, glyph.m_fHeight};
    return;
  }
  m_Metrics.m_fMinBearingX = std::min(m_Metrics.m_fMinBearingX, glyph.m_fBearingX);
  m_Metrics.m_fMinBottom = std::min(m_Metrics.m_fMinBottom, fBottom);
  m_Metrics.m_fMaxWidth = std::max(m_Metrics.m_fMaxWidth, glyph.m_fWidth);
  m_Metrics.m_fMaxHeight = std::max(m_Metrics.m_fMaxHeight, glyph.m_fHeight);
}

// Continues from the pen and box already in the extent, so a text can be measured in several
// pieces.
void cFont::Measure(tTextExtent& extent, std::string_view sText, bool bSkipCodes) const {
  const char* pEnd = sText.data() + sText.size();
  for (const char* p = sText.data(); p < pEnd;) {
    if (bSkipCodes && *p == '^') {
      ++p;
      ParseColor(nullptr, p, pEnd, 0);
      continue;
    }
    const std::uint32_t uCode = NextCodePoint(p, pEnd);
    if (uCode > kFirstUnstoredCode) continue;
    const tGlyph& glyph = GetGlyph(uCode);
    // A glyph without area, such as a space, moves the pen but leaves the box alone.
    if (glyph.m_fWidth > 0.0f && glyph.m_fHeight > 0.0f) {
      const float fLeft = extent.m_fPen + glyph.m_fBearingX;
      const float fBottom = glyph.m_fBearingY - glyph.m_fHeight;
      const float fRight = fLeft + glyph.m_fWidth;
      const float fTop = glyph.m_fBearingY;
      if (extent.m_bHasBox) {
        extent.m_fLeft = std::min(extent.m_fLeft, fLeft);
        extent.m_fBottom = std::min(extent.m_fBottom, fBottom);
        extent.m_fRight = std::max(extent.m_fRight, fRight);
        extent.m_fTop = std::max(extent.m_fTop, fTop);
      } else {
        extent = {extent.m_fPen, fLeft, fBottom, fRight, fTop, true};
      }
    }
    // Spacing follows the last glyph too, so the pen can end beyond the box's right edge.
    extent.m_fPen += glyph.m_fAdvanceX + m_fSpacing;
  }
}

// Gives the box of the drawn glyphs, not the pen's travel, so trailing spaces without area add no
// width. A null font or a text with no visible glyph gives an empty rectangle.
tTextRect cFont::GetTextRect(const cFont* pFont, std::string_view sText, bool bSkipCodes) {
  if (!pFont) return {};
  tTextExtent extent;
  pFont->Measure(extent, sText, bSkipCodes);
  return extent.GetRect();
}

}  // namespace qel
