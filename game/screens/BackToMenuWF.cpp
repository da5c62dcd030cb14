/*
 * Turns Escape into a click on the back button, and that button's click into a switch to the main
 * menu, unless the window is blocked or fading out.
 */
#include "game/screens/BackToMenuWF.h"

#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/shell/Middle.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr const char* kBackButton = "back";

}  // namespace

int cBackToMenuWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    if (iMessage == qel::kMsgKeyDown && uParam == qel::kKeyEscape) ClickControl(pWindow, kBackButton);
    if (iMessage == qel::kMsgClicked && static_cast<int>(uData) == pWindow->GetControlIndex(kBackButton) &&
        g_pMiddle)
      g_pMiddle->ShowWindow("menu", kMenuShowMode);
  }
  // The base class sees every message, as its fades depend on them.
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
