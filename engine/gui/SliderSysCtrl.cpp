/*
 * Draws a slider from a framed track and a thumb image, and leaves the value and the thumb's place
 * to the base class. Calls that move or size a part end in Layout, which brings the thumb back to
 * the value's place.
 */
#include "engine/gui/SliderSysCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/gui/SysCtrlSounds.h"
#include "engine/gui/WindowMessages.h"
#include "engine/sound/Sound.h"

namespace qel {

cSliderSysCtrl::cSliderSysCtrl(cWindow* pWindow, const std::string& sName) : cSliderCtrl(pWindow, sName) {
  m_Thumb.ShareGUI(*this);
  m_Track.ShareGUI(*this);
}

void cSliderSysCtrl::Draw() {
  m_Track.Draw();
  cSpriteBatch* pBatch = GetBatch();
  if (!pBatch) return;
  tCtrlRect uv = m_Thumb.GetUVRect();
  // The hovered picture starts one thumb width further right: a texture rectangle at 0 with width
  // 0.25 is read from 0.25.
  if (m_bHovered) uv.m_fX += uv.m_fWidth;
  pBatch->AddQuad(m_Thumb.GetTexture(), uv, m_Thumb.GetRect(), kCtrlWhite);
}

int cSliderSysCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == kMsgMouseEnter) {
    m_bHovered = true;
    PlaySoundOnce(kMouseInSound);
  } else if (iMessage == kMsgMouseLeave) {
    m_bHovered = false;
  }
  return cSliderCtrl::OnMessage(iMessage, uParam, uData);
}

void cSliderSysCtrl::MoveBy(float dx, float dy) {
  m_Thumb.MoveBy(dx, dy);
  m_Track.MoveBy(dx, dy);
  Layout();
}

void cSliderSysCtrl::SetRect(const tCtrlRect& rect, int iParam) {
  m_Thumb.SetRect(rect, iParam);
  // Only the size given lasts, as Layout sets the position from the value. Its own SetRect call
  // lands here again and stops once the thumb is in place.
  Layout();
}

void cSliderSysCtrl::SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) {
  m_Track.SetFrame(rect, fBorderX, fBorderY, iParam);
  Layout();
}

void cSliderSysCtrl::SetTexture(const std::string& sName, int iMask) {
  const int iParts = iMask == 0 ? (kSliderThumb | kSliderTrack) : iMask;
  if (iParts & kSliderTrack) m_Track.SetTexture(sName, 0);
  if (iParts & kSliderThumb) m_Thumb.SetTexture(sName, 0);
}

}  // namespace qel
