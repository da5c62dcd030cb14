/*
 * Places a line of text inside a rectangle and draws it from a stored origin. Layout computes that
 * origin from the rectangle, alignment, font and shown text, so Draw only adds the control's
 * offset.
 */
#include "engine/gui/LabelCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/render/Font.h"

namespace qel {

float AlignShiftX(int iAlign, float fSpace, float fSize) {
  if (iAlign & kAlignRight) return fSpace - fSize;
  // For a text 30 wide in a space of 100, right gives 70 and centre 35. Right wins if both bits
  // are set.
  if (iAlign & kAlignCenter) return (fSpace - fSize) * 0.5f;
  return 0.0f;
}

float AlignShiftY(int iAlign, float fSpace, float fSize) {
  // The y axis points up, so the top lies at the far end and a shift of 0 means the bottom.
  if (iAlign & kAlignTop) return fSpace - fSize;
  if (iAlign & kAlignMiddle) return (fSpace - fSize) * 0.5f;
  return 0.0f;
}

void cLabelCtrl::Draw() {
  cSpriteBatch* pBatch = GetBatch();
  if (!pBatch || !m_pFont) return;
  uint32_t uColour = m_uColour;
  pBatch->DrawColoredText(m_pFont, m_sShown, m_Origin.m_fX + GetOffsetX(), m_Origin.m_fY + GetOffsetY(),
                          &uColour);
}

void cLabelCtrl::Layout() {
  if (!m_pFont) return;
  const tFontMetrics& metrics = m_pFont->GetMetrics();
  const tTextRect text = cFont::GetTextRect(m_pFont, m_sShown, true);
  const float fShiftX = AlignShiftX(m_iAlign, m_Rect.m_fWidth, text.m_fWidth);
  // Uses the font's full height, not the text's, so the line keeps its height whatever letters it
  // holds.
  const float fShiftY = AlignShiftY(m_iAlign, m_Rect.m_fHeight, metrics.m_fMaxHeight);
  m_TextArea = {m_Rect.m_fX + fShiftX, m_Rect.m_fY + fShiftY, text.m_fWidth, metrics.m_fMaxHeight};
  // Subtracting the text's own left edge puts its visible start at the aligned place: with an edge
  // of 2, an aligned x of 10 gives origin 8.
  m_Origin = {m_Rect.m_fX + fShiftX - text.m_fX, m_Rect.m_fY + fShiftY - metrics.m_fMinBottom};
}

void cLabelCtrl::MoveBy(float dx, float dy) {
  m_Rect = MovedRect(m_Rect, dx, dy);
  Layout();
}

void cLabelCtrl::SetRect(const tCtrlRect& rect, int) {
  m_Rect = rect;
  Layout();
}

void cLabelCtrl::SetColor(float fRed, float fGreen, float fBlue, int) {
  m_uColour = OpaqueColour(fRed, fGreen, fBlue);
}

void cLabelCtrl::SetText(const std::string& sText, int iParam) {
  m_sShown = sText;
  cCtrl::SetText(sText, iParam);
}

void cLabelCtrl::SetFont(const std::string& sName, int) {
  m_pFont = cFont::Find(sName);
  Layout();
}

void cLabelCtrl::SetAlign(int iBits, int) {
  m_iAlign = iBits;
  Layout();
}

}  // namespace qel
