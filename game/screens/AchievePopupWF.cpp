#include "game/screens/AchievePopupWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "game/screens/SpriteAnim.h"

int cAchievePopupWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // Every show starts the time anew, also one that comes while the pop-up fades out: that show
  // brings it back, and it must go again.
  if (iMessage == qel::kMsgShown) m_fSecondsLeft = kAchievePopupSeconds;
  if (IsActive() && iMessage == qel::kMsgUpdate && m_fSecondsLeft > 0.0f) {
    m_fSecondsLeft -= UpdateSeconds(uParam);
    if (m_fSecondsLeft <= 0.0f && pWindow->GetGUI()) pWindow->GetGUI()->HideWindow(pWindow->GetName());
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
