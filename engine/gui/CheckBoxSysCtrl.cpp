/*
 * Keeps a tick and a hover flag, which mouse messages change and Draw turns into an offset within
 * the box texture. A press flips the tick at once, without waiting for the release, and posts the
 * new value to the window.
 */
#include "engine/gui/CheckBoxSysCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/gui/SysCtrlSounds.h"
#include "engine/gui/WindowMessages.h"
#include "engine/sound/Sound.h"

namespace qel {

namespace {

constexpr float kCaptionRaise = 2.0f;  // units the caption sits above the box's bottom

}  // namespace

cCheckBoxSysCtrl::cCheckBoxSysCtrl(cWindow* pWindow, const std::string& sName)
    : cCaptionedCtrl(pWindow, sName, kAlignLeft | kAlignMiddle) {
  m_Box.ShareGUI(*this);
  Layout();
}

void cCheckBoxSysCtrl::Draw() {
  if (cSpriteBatch* pBatch = GetBatch()) {
    tCtrlRect uv = m_Box.GetUVRect();
    // The two offsets add up: from (0, 0.5) with a picture of 0.5 by 0.5, a hovered and ticked box
    // reads from (0.5, 0).
    if (m_bHovered) uv.m_fX += uv.m_fWidth;
    if (m_bTicked) uv.m_fY -= uv.m_fHeight;
    pBatch->AddQuad(m_Box.GetTexture(), uv, m_Box.GetRect(), kCtrlWhite);
  }
  Caption().Draw();
}

int cCheckBoxSysCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case kMsgMouseEnter:
      PlaySoundOnce(kMouseInSound);
      m_bHovered = true;
      break;
    case kMsgMouseLeave:
      m_bHovered = false;
      break;
    case kMsgLeftDown:
      // Leaves before the toggle, so nothing is posted and no sound plays, yet the base class
      // still gets the message.
      if (m_bKeepTicked && m_bTicked) break;
      m_bTicked = !m_bTicked;
      Post(kMsgCheckToggled, m_bTicked ? 1 : 0);
      PlaySoundOnce(kClickSound);
      break;
    default:
      break;
  }
  return cCtrl::OnMessage(iMessage, uParam, uData);
}

void cCheckBoxSysCtrl::Layout() {
  const tCtrlRect box = m_Box.GetRect();
  Caption().SetRect(
      {box.m_fX + box.m_fHeight, box.m_fY + kCaptionRaise, box.m_fWidth - box.m_fHeight, box.m_fHeight}, 0);
  m_Box.SetRect({box.m_fX, box.m_fY, box.m_fHeight, box.m_fHeight}, 0);
}

void cCheckBoxSysCtrl::MoveBy(float dx, float dy) {
  m_Box.MoveBy(dx, dy);
  Caption().MoveBy(dx, dy);
  Layout();
}

void cCheckBoxSysCtrl::SetRect(const tCtrlRect& rect, int iParam) {
  m_Box.SetRect(rect, iParam);
  Layout();
}

}  // namespace qel
