#include "game/screens/MainWF.h"

#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/util/Format.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "engine/gui/FindControl.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/Middle.h"
#include "game/shell/Player.h"
#include "engine/platform/api/Keys.h"

namespace {

// The player's name in the profile label, or the new-player screen when nobody plays yet.
// The player's name into the label "lbProfile", whose layout text is a key whose text holds "%s".
void ShowPlayer(qel::cCtrl* pProfileLabel) {
  cPlayer* pPlayer = g_pMiddle ? g_pMiddle->GetProfiles().GetActivePlayer() : nullptr;
  const std::string sName = pPlayer ? pPlayer->GetName() : std::string();
  if (sName.empty()) {
    if (g_pMiddle) g_pMiddle->ShowWindow("profile_new", kMenuShowMode);
    return;
  }
  // The control keeps its first text, the layout's key, as its source text.
  if (pProfileLabel)
    pProfileLabel->SetText(qel::FormatString(qel::GetLocaleString(pProfileLabel->GetText()), sName), 0);
}

void OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  if (!g_pMiddle) return;
  if (IsControl(pWindow, uControl, "btProfile"))
    g_pMiddle->ShowWindow("profile_select", kMenuShowMode);
  else if (IsControl(pWindow, uControl, "btOptions"))
    g_pMiddle->ShowWindow("options", kMenuShowMode);
  else if (IsControl(pWindow, uControl, "btExit"))
    g_pMiddle->ShowMessageBox(kBoxAskYesNo, qel::GetLocaleString("ConfirmExitGame"), "exit_game", nullptr);
}

}  // namespace

int cMainWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == qel::kMsgGuiDestroyed) m_pProfileLabel = nullptr;  // the controls go with the GUI
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgKeyDown:
        if (uParam == qel::kKeyEscape) ClickControl(pWindow, "btExit");
        break;
      case qel::kMsgLaidOut:
        m_pProfileLabel = GetControl(pWindow, "lbProfile");
        break;
      case qel::kMsgUpdateCursor:
        ShowPlayer(m_pProfileLabel);
        break;
      case qel::kMsgClicked:
        OnClicked(pWindow, uData);
        break;
      default:
        break;
    }
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
