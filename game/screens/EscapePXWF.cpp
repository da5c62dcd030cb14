#include "game/screens/EscapePXWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "game/level/MagicWidget.h"
#include "game/screens/ControlName.h"
#include "game/screens/LevelActions.h"
#include "game/screens/ScreenPause.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/Middle.h"

namespace {

void HideWindow(const qel::cWindow* pWindow) {
  if (pWindow->GetGUI()) pWindow->GetGUI()->HideWindow(pWindow->GetName());
}

void Resume(const qel::cWindow* pWindow) {
  LowerScreenPause();
  HideWindow(pWindow);
  // While a dialogue panel is out, the dialogue stays the window on screen.
  if ((!g_pLevel || g_pLevel->IsTalkPanelAway()) && g_pMiddle) g_pMiddle->ShowWindow("level", kLevelShowMode);
}

void Ask(const qel::cWindow* pWindow, const char* pText, const char* pCommand, MessageBoxAction* pAction) {
  HideWindow(pWindow);
  if (g_pMiddle)
    g_pMiddle->ShowMessageBox(kBoxAskYesNo, qel::GetLocaleString(pText), pCommand, pAction);
  else
    delete pAction;
}

void OnClicked(const qel::cWindow* pWindow, uint32_t uControl) {
  if (IsControl(pWindow, uControl, "btResume"))
    Resume(pWindow);
  else if (IsControl(pWindow, uControl, "btRestart"))
    Ask(pWindow, "LevelRestartConfirmation", "level_restart_confirmation", new RestartLevelAction);
  else if (IsControl(pWindow, uControl, "btEnd"))
    Ask(pWindow, "LevelLeavingConfirmation", "level_leaving_confirmation", new EscapeLevelAction);
}

}  // namespace

int cEscapePXWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // A show also takes back a fade-out under way (the window shown again while it was closing), so
  // the pause it lowered is held again.
  if (IsActive() || iMessage == qel::kMsgShown) {
    if (iMessage == qel::kMsgShown) RaiseScreenPause();
    if (iMessage == qel::kMsgHideRequest) LowerScreenPause();
    if (iMessage == qel::kMsgClicked) OnClicked(pWindow, uData);
  }
  return cEscapeWF::OnMessage(pWindow, iMessage, uParam, uData);
}
