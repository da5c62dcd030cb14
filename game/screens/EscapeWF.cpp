/*
 * Handles the pause menu input that needs no access to the level: Escape and the middle button
 * become a posted click on btResume, which the derived class carries out, and two buttons open
 * further windows.
 */
#include "game/screens/EscapeWF.h"

#include "engine/gui/WindowMessages.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/shell/Middle.h"
#include "engine/platform/api/Keys.h"

int cEscapeWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    if ((iMessage == qel::kMsgKeyDown && uParam == qel::kKeyEscape) || iMessage == qel::kMsgMiddleDown)
      ClickControl(pWindow, "btResume");
    if (iMessage == qel::kMsgClicked && g_pMiddle) {
      if (IsControl(pWindow, uData, "btOptions")) {
        g_pMiddle->ShowWindow("options", kLevelShowMode);
      } else if (IsControl(pWindow, uData, "btGuide")) {
        // Set before the guide is shown, because the guide reads it at its show message.
        g_pMiddle->SetGuideReturn(true);
        g_pMiddle->ShowWindow("levelGuide", kLevelShowMode);
      }
    }
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
