/*
 * Breaks the label's text into lines and keeps a rectangle and a strike mark for each under the
 * same index. Layout fills them from the font, the wrap width and the alignment; Draw and the
 * per-line calls read them back, so they show the state of the last layout.
 */
#include "engine/gui/TextBoxSysCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/CtrlBatch.h"
#include "engine/gui/Locale.h"

namespace qel {

namespace {

constexpr float kStrikeThickness = 2.0f;  // units
constexpr float kStrikeDrop = 1.0f;       // units the strike sits below the line's middle

}  // namespace

void cTextBoxSysCtrl::Draw() {
  cSpriteBatch* pBatch = GetBatch();
  if (!pBatch || !GetFont()) return;
  for (int i = 0; i < GetLineCount(); ++i) {
    const tCtrlRect& line = m_vLineRects[static_cast<size_t>(i)];
    uint32_t uColour = GetColor();
    pBatch->DrawColoredText(GetFont(), m_Layout.GetLine(i), line.m_fX, line.m_fY, &uColour);
    if (m_vStrikes[static_cast<size_t>(i)] != 1) continue;
    // The strike is floored to whole units: a line at y 10 that is 15 high gives 16.5, so the
    // strike sits at 16.
    const tFloatRect strike{std::floor(line.m_fX),
                            std::floor(line.m_fY + line.m_fHeight * 0.5f - kStrikeDrop),
                            std::floor(line.m_fWidth), kStrikeThickness};
    pBatch->AddQuad(nullptr, kWholeTexture, strike, GetColor());
  }
}

void cTextBoxSysCtrl::Layout() {
  const cFont* pFont = GetFont();
  if (!pFont) return;
  const tCtrlRect rect = GetRect();
  const float fLineHeight = pFont->GetLineHeight();
  const bool bCharWrap = IsLocaleCharWrap();
  // A negative width wraps as unbounded, while 0 is passed on as it is.
  cFont::WrapText(m_Layout, pFont, GetLabelText(), rect.m_fWidth < 0.0f ? kUnboundedWrapWidth : rect.m_fWidth,
                  bCharWrap);
  const int iLines = m_Layout.GetLineCount();
  m_vLineRects.resize(static_cast<size_t>(iLines));
  // Resizing keeps the marks of the remaining lines and gives new ones 0, so a strike belongs to a
  // line number, not to its words.
  m_vStrikes.resize(static_cast<size_t>(iLines));
  const float fTextHeight = static_cast<float>(iLines) * fLineHeight;
  const float fBottom = rect.m_fY + AlignShiftY(GetAlign(), rect.m_fHeight, fTextHeight);
  float fLeft = rect.m_fX;
  float fRight = rect.m_fX;
  for (int i = 0; i < iLines; ++i) {
    const float fWidth = m_Layout.GetLineRect(i).m_fWidth;
    const float fX = rect.m_fX + AlignShiftX(GetAlign(), rect.m_fWidth, fWidth);
    const float fY = fBottom + static_cast<float>(iLines - 1 - i) * fLineHeight;
    m_vLineRects[static_cast<size_t>(i)] = {fX, fY, fWidth, fLineHeight};
    // The first line starts the extent; starting from the rectangle's left edge would stretch the
    // area of centred or right-aligned text.
    fLeft = i == 0 ? fX : std::min(fLeft, fX);
    fRight = i == 0 ? fX + fWidth : std::max(fRight, fX + fWidth);
  }
  SetTextArea({fLeft, fBottom, fRight - fLeft, fTextHeight});
}

tCtrlRect cTextBoxSysCtrl::GetLineTextRect(int iLine) const {
  if (!HasLine(iLine)) return {};
  const tTextRect text = cFont::GetTextRect(GetFont(), m_Layout.GetLine(iLine), true);
  const tCtrlRect& line = m_vLineRects[static_cast<size_t>(iLine)];
  return {text.m_fX + line.m_fX, text.m_fY + line.m_fY, text.m_fWidth, text.m_fHeight};
}

void cTextBoxSysCtrl::SetLineStrike(int iLine, int iValue) {
  if (HasLine(iLine)) m_vStrikes[static_cast<size_t>(iLine)] = iValue;
}

}  // namespace qel
