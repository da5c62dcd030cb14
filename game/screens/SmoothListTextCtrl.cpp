/*
 * Draws one line of text in a list row; PlaceListText measures and aligns it, and serves the
 * selectable rows as well.
 */
#include "game/screens/SmoothListTextCtrl.h"

#include "engine/gui/LabelCtrl.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"

namespace {

constexpr uint32_t kTextColour = 0xFFFFFFFF;  // ARGB

float LineHeight(const qel::cFont* pFont) { return pFont ? pFont->GetLineHeight() : 0.0f; }

}  // namespace

void PlaceListText(const qel::cFont& font, const std::string& sText, int iAlign, const qel::tFloatRect& rect,
                   float* pX, float* pY) {
  // The measured box may start off the pen position; taking its offset away puts the box, not the
  // pen, at the aligned spot. With an offset of 2 the pen moves back by 2.
  const qel::tTextRect text = qel::cFont::GetTextRect(&font, sText, false);
  *pX = rect.m_fX + qel::AlignShiftX(iAlign, rect.m_fWidth, text.m_fWidth) - text.m_fX;
  *pY = rect.m_fY + qel::AlignShiftY(iAlign, rect.m_fHeight, text.m_fHeight) - text.m_fY;
}

cSmoothListTextCtrl::cSmoothListTextCtrl(const std::string& sFont, const std::string& sText, int iAlign,
                                         int iMargin)
    : m_pFont(qel::cFont::Find(sFont)), m_sText(sText), m_iAlign(iAlign), m_iMargin(iMargin) {
  SetSize(0.0f, m_pFont ? LineHeight(m_pFont) + 2.0f * static_cast<float>(m_iMargin) : 0.0f);
}

void cSmoothListTextCtrl::Draw(qel::cSpriteBatch& batch) const {
  if (!m_pFont || m_sText.empty()) return;
  float x = 0.0f, y = 0.0f;
  PlaceListText(*m_pFont, m_sText, m_iAlign, GetRect(), &x, &y);
  // A margin of 4 raises the text by 2 from its aligned place.
  batch.DrawText(m_pFont, m_sText, x, y + 0.5f * static_cast<float>(m_iMargin), kTextColour);
}
