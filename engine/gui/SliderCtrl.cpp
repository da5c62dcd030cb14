/*
 * Drives the value from the pointer and the thumb from the value. A press or move goes to Drag,
 * which turns the position into a fraction of the track and calls SetValue; that clamps the value
 * and calls Layout, which places the thumb through SetRect.
 */
#include "engine/gui/SliderCtrl.h"

#include <algorithm>

#include "engine/gui/WindowMessages.h"

namespace qel {

namespace {

// Strict: a point on an edge is outside.
bool Inside(const tCtrlRect& rect, float x, float y) {
  return x > rect.m_fX && x < rect.m_fX + rect.m_fWidth && y > rect.m_fY && y < rect.m_fY + rect.m_fHeight;
}

// Where a thumb of that length sits along a track for the fraction, kept on the track.
float PlaceAlong(float fTrack, float fTrackLength, float fThumbLength, float fFraction) {
  // Centres the thumb on the fraction, then keeps it on the track: with a track at 10, 100 long,
  // and a thumb 20 long, 0.5 gives 50, 0 gives 10 and 1 gives 90.
  const float fPlace = std::max(fTrack, fTrack + fTrackLength * fFraction - fThumbLength * 0.5f);
  return std::min(fPlace, fTrack + fTrackLength - fThumbLength);
}

}  // namespace

int cSliderCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case kMsgFocusGained:
      m_bFocused = true;
      break;
    case kMsgFocusLost:
      m_bFocused = false;
      break;
    case kMsgLeftUp:
      m_bDragging = false;
      break;
    case kMsgLeftDown:
      m_bDragging = true;
      // The default window function gives the focus only after this message is answered, so the
      // press that brings the focus does not move the value yet; the next move does.
      Drag(uData);
      break;
    case kMsgMouseMove:
      Drag(uData);
      break;
    default:
      break;
  }
  return cCtrl::OnMessage(iMessage, uParam, uData);
}

void cSliderCtrl::Drag(uint32_t uPosition) {
  if (!m_bFocused || !m_bDragging) return;
  const tCtrlRect track = GetTrackRect();
  const float fFraction = m_bVertical
                              ? (static_cast<float>(PositionY(uPosition)) - track.m_fY) / track.m_fHeight
                              : (static_cast<float>(PositionX(uPosition)) - track.m_fX) / track.m_fWidth;
  SetValue(fFraction * (m_fMax - m_fMin) + m_fMin);
  Post(kMsgSliderMoved, static_cast<uint32_t>(static_cast<int>(m_fValue)));
}

void cSliderCtrl::Layout() {
  const tCtrlRect track = GetTrackRect();
  const tCtrlRect thumb = GetThumbRect();
  // An empty range would divide by zero, so it counts as fraction 0.
  const float fFraction = m_fMax > m_fMin ? (m_fValue - m_fMin) / (m_fMax - m_fMin) : 0.0f;
  tCtrlRect placed = thumb;
  if (m_bVertical) {
    placed.m_fY = PlaceAlong(track.m_fY, track.m_fHeight, thumb.m_fHeight, fFraction);
    placed.m_fX = track.m_fX + (track.m_fWidth - thumb.m_fWidth) * 0.5f;
  } else {
    placed.m_fX = PlaceAlong(track.m_fX, track.m_fWidth, thumb.m_fWidth, fFraction);
    placed.m_fY = track.m_fY + (track.m_fHeight - thumb.m_fHeight) * 0.5f;
  }
  // A derived SetRect may call Layout again; stopping once the thumb is in place ends that
  // recursion.
  if (placed.m_fX == thumb.m_fX && placed.m_fY == thumb.m_fY) return;
  SetRect(placed, 0);
}

bool cSliderCtrl::HitTest(float x, float y) const {
  return Inside(GetTrackRect(), x, y) || Inside(GetThumbRect(), x, y);
}

void cSliderCtrl::SetValue(float fValue) {
  m_fValue = std::min(std::max(fValue, m_fMin), m_fMax);
  Layout();
}

void cSliderCtrl::SetMinMax(float fMin, float fMax) {
  m_fMin = fMin;
  m_fMax = fMin > fMax ? fMin : fMax;
  // Fits the current value into the new range: 50 becomes 20 when the range becomes 0 to 20.
  SetValue(m_fValue);
}

}  // namespace qel
