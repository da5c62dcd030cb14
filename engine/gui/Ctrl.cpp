/*
 * Ties a control to its window and GUI, gives the default answers to messages and shifts anchored
 * controls to the visible screen's edges. A control joins its window's list on construction and
 * takes its id from there; that id goes with each message it sends or posts, to identify the
 * sender.
 */
#include "engine/gui/Ctrl.h"

#include <cmath>

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Render.h"
#include "engine/util/LiveObjects.h"

namespace qel {

cCtrl::cCtrl(cWindow* pWindow, const std::string& sName)
    : m_pWindow(pWindow),
      m_pGUI(pWindow ? pWindow->GetGUI() : g_pGUI),
      m_sName(sName) {
  // Only the base part exists at this point, so AddControl cannot reach a derived class's
  // overrides through the pointer. Without a window the id stays 0.
  if (m_pWindow) m_iId = m_pWindow->AddControl(this);
  AddLiveObject(this, tLiveKind::kControl);
}

cCtrl::~cCtrl() { RemoveLiveObject(this); }

int cCtrl::OnMessage(int iMessage, uint32_t, uint32_t) {
  switch (iMessage) {
    case kMsgKeyDown:
    case kMsgChar:
      return 1;
    case kMsgMouseEnter:
    case kMsgMouseLeave:
      if (m_pWindow) m_pWindow->Send(iMessage, 0, static_cast<uint32_t>(m_iId));
      return 0;
    default:
      return 0;
  }
}

void cCtrl::SetOffset(float x, float y) {
  m_fOffsetX = x;
  m_fOffsetY = y;
}

void cCtrl::SetText(const std::string& sText, int) {
  Layout();
  // Only the first non-empty text is kept; later calls leave GetText unchanged.
  if (m_sSourceText.empty()) m_sSourceText = sText;
}

void cCtrl::ApplyAnchor(const tCtrlRect&) {
  if (m_iAnchor == 0) return;
  // A base narrower than one unit counts as not taken yet.
  if (std::fabs(m_rcAnchorBase.m_fWidth) < 1.0f) m_rcAnchorBase = GetRect();
  tCtrlRect rect = GetRect();
  int iLeft = 0, iRight = 0;
  GetVisibleScreenRange(iLeft, iRight);
  rect.m_fX = m_rcAnchorBase.m_fX;
  // With iLeft at 100, a left-anchored control with base x 10 goes to 110; if iLeft is 0 or less,
  // the control returns to its base x. The left bit wins when both are set.
  if (iLeft > 0) {
    if (m_iAnchor & kAnchorLeft)
      rect.m_fX += static_cast<float>(iLeft);
    else if (m_iAnchor & kAnchorRight)
      rect.m_fX += static_cast<float>(iRight - kVirtualWidth);
  }
  SetRect(rect, 0);
}

namespace {

// The low 8 bits of the channel times 255, truncated; values beyond an int's range (and NaN) are
// kept in it so the conversion stays defined.
uint32_t ChannelByte(float fChannel) {
  constexpr double kIntLimit = 2147483647.0;  // largest int
  const double dScaled = static_cast<double>(fChannel) * 255.0;
  // NaN fails both comparisons and becomes 0. Channels above 1 wrap instead of saturating: 2.0
  // gives 510, whose low byte is 254.
  const double dKept = dScaled >= -kIntLimit && dScaled <= kIntLimit ? dScaled : 0.0;
  return static_cast<uint32_t>(static_cast<int>(dKept)) & 0xFF;
}

}  // namespace

uint32_t OpaqueColour(float fRed, float fGreen, float fBlue) {
  return 0xFF000000 | (ChannelByte(fRed) << 16) | (ChannelByte(fGreen) << 8) | ChannelByte(fBlue);
}

cSpriteBatch* cCtrl::GetBatch() const { return m_pGUI ? m_pGUI->GetSpriteBatch() : nullptr; }

void cCtrl::Post(int iMessage, uint32_t uParam) {
  if (m_pGUI) m_pGUI->PostMessage(m_pWindow, iMessage, uParam, static_cast<uint32_t>(m_iId));
}

}  // namespace qel
