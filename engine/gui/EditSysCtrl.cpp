/*
 * Builds an edit box from a frame and a label and forwards the control's calls to one or the
 * other. The frame's rectangle and borders are the master: Layout derives the label's rectangle
 * from them, so the setters that affect placement end with it. Typed characters pass a glyph check
 * here before the base class edits the label's text.
 */
#include "engine/gui/EditSysCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Font.h"

namespace qel {

namespace {

constexpr int kRefused = 1;  // the answer for a character the box does not take

}  // namespace

cEditSysCtrl::cEditSysCtrl(cWindow* pWindow, const std::string& sName) : cEditCtrl(pWindow, sName) {
  // Both parts are made without a window, so they take their GUI from this control.
  m_Text.ShareGUI(*this);
  m_Box.ShareGUI(*this);
  m_Text.SetAlign(kAlignLeft | kAlignMiddle, 0);
  Layout();
}

void cEditSysCtrl::Draw() {
  m_Box.Draw();
  m_Text.Draw();
  const cGUI* pGUI = GetGUI();
  cSpriteBatch* pBatch = GetBatch();
  const bool bFocused = GetWindow() && GetWindow()->GetFocus() == this;
  if (!pBatch || !pGUI || !pGUI->IsBlink() || !bFocused) return;
  const tCtrlPoint origin = m_Text.GetTextOrigin();
  // The caret stands at the end of the text: an origin at x 20 and a text 35 wide put it at 55.
  pBatch->DrawCaret(m_Text.GetFont(), origin.m_fX + m_Text.GetTextArea().m_fWidth, origin.m_fY,
                    m_Text.GetColor());
}

bool cEditSysCtrl::CanShow(uint32_t uCode) const {
  const cFont* pFont = m_Text.GetFont();
  // Without a font no character is accepted, though Backspace and Enter still work because only
  // kMsgChar is checked.
  return pFont && pFont->HasGlyph(uCode);
}

int cEditSysCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == kMsgChar && !CanShow(uParam)) return kRefused;
  return cEditCtrl::OnMessage(iMessage, uParam, uData);
}

void cEditSysCtrl::Layout() {
  const tCtrlRect box = m_Box.GetRect();
  const float fBorderX = m_Box.GetBorderX();
  const float fBorderY = m_Box.GetBorderY();
  // A box at x 10, 100 wide with a border of 8, gives the text x 18 and width 84.
  m_Text.SetRect({box.m_fX + fBorderX, box.m_fY + fBorderY, box.m_fWidth - 2.0f * fBorderX,
                  box.m_fHeight - 2.0f * fBorderY},
                 0);
}

void cEditSysCtrl::MoveBy(float dx, float dy) {
  m_Text.MoveBy(dx, dy);
  m_Box.MoveBy(dx, dy);
  // Sets the label's rectangle outright from the moved box, so the text does not shift twice.
  Layout();
}

void cEditSysCtrl::SetRect(const tCtrlRect& rect, int iParam) {
  m_Box.SetRect(rect, iParam);
  Layout();
}

void cEditSysCtrl::SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) {
  m_Box.SetFrame(rect, fBorderX, fBorderY, iParam);
  Layout();
}

void cEditSysCtrl::SetFont(const std::string& sName, int iParam) {
  m_Text.SetFont(sName, iParam);
  Layout();
}

void cEditSysCtrl::SetAlign(int iBits, int iParam) {
  m_Text.SetAlign(iBits, iParam);
  Layout();
}

}  // namespace qel
