/*
 * Turns pointer messages into a link's look and sound: entering and leaving flip the hover flag
 * and reapply the matching colour. Each message then goes on to the label's own handler, whose
 * answer is returned.
 */
#include "engine/gui/LinkSysCtrl.h"

#include "engine/gui/SysCtrlSounds.h"
#include "engine/gui/WindowMessages.h"
#include "engine/sound/Sound.h"

namespace qel {

int cLinkSysCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case kMsgLeftDown:
      PlaySoundOnce(kClickSound);
      break;
    case kMsgLeftUp:
      if (IsButtonRelease(iMessage, uParam)) Post(kMsgClicked, 0);
      break;
    case kMsgMouseEnter:
      PlaySoundOnce(kMouseInSound);
      m_bHovered = true;
      ShowColour();
      break;
    case kMsgMouseLeave:
      m_bHovered = false;
      ShowColour();
      break;
    default:
      break;
  }
  return cLabelCtrl::OnMessage(iMessage, uParam, uData);
}

void cLinkSysCtrl::SetColor(float fRed, float fGreen, float fBlue, int iSelector) {
  const bool bHoverColour = iSelector != 0;
  (bHoverColour ? m_uHoverColour : m_uNormalColour) = OpaqueColour(fRed, fGreen, fBlue);
  // A new colour shows at once only when its state is the current one; the other waits for the
  // next enter or leave.
  if (bHoverColour == m_bHovered) ShowColour();
}

}  // namespace qel
