/*
 * Mouse messages move the button between its states, and a release on a pressed button posts the
 * click; drawing then picks the face picture from that state. The face holds the rectangle, and
 * the calls that move or resize it end in Layout, which gives the caption the same rectangle.
 */
#include "engine/gui/ButtonSysCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/gui/SysCtrlSounds.h"
#include "engine/gui/WindowMessages.h"
#include "engine/sound/Sound.h"

namespace qel {

namespace {

constexpr int kDisabledPicture = 3;  // the face picture of a disabled button, counted down the texture

}  // namespace

cButtonSysCtrl::cButtonSysCtrl(cWindow* pWindow, const std::string& sName)
    : cCaptionedCtrl(pWindow, sName, kAlignCenter | kAlignMiddle) {
  m_Face.ShareGUI(*this);
}

void cButtonSysCtrl::Draw() {
  int iPicture = TestFlags(kCtrlDisabled) ? kDisabledPicture : m_iState;
  if (m_bSingleFrame) iPicture = 0;
  tCtrlRect uv = m_Face.GetUVRect();
  // The pictures run down the texture as the coordinate falls: with height 0.25 and the first
  // picture at 0.75, the disabled one starts at 0.75 - 3 * 0.25 = 0.
  uv.m_fY -= static_cast<float>(iPicture) * uv.m_fHeight;
  m_Face.DrawWith(uv, kCtrlWhite);
  Caption().Draw();
}

int cButtonSysCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case kMsgLeftDown:
      PlaySoundOnce(kClickSound);
      m_iState = kButtonPressed;
      break;
    case kMsgLeftUp:
      // Leaving has already reset the state, so a release after coming back posts nothing; a wheel
      // message fails the second test and leaves the press pending.
      if (m_iState == kButtonPressed && IsButtonRelease(iMessage, uParam)) {
        Post(kMsgClicked, 0);
        m_iState = kButtonNormal;
      }
      break;
    case kMsgMouseLeave:
      m_iState = kButtonNormal;
      break;
    case kMsgMouseEnter:
      PlaySoundOnce(kMouseInSound);
      m_iState = kButtonHovered;
      break;
    default:
      break;
  }
  return cCtrl::OnMessage(iMessage, uParam, uData);
}

void cButtonSysCtrl::Layout() { Caption().SetRect(m_Face.GetRect(), 0); }

void cButtonSysCtrl::MoveBy(float dx, float dy) {
  Caption().MoveBy(dx, dy);
  m_Face.MoveBy(dx, dy);
  Layout();
}

void cButtonSysCtrl::SetRect(const tCtrlRect& rect, int iParam) {
  m_Face.SetRect(rect, iParam);
  Layout();
}

void cButtonSysCtrl::SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) {
  m_Face.SetFrame(rect, fBorderX, fBorderY, iParam);
  Layout();
}

}  // namespace qel
