/*
 * Answers clicks on "map" and "restart", and turns Escape, Enter and Space into clicks on the same
 * two controls, so keys and mouse end in one branch. Nothing is remembered between messages.
 */
#include "game/screens/level/GameOverWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/LevelActions.h"
#include "game/shell/Middle.h"
#include "engine/platform/api/Keys.h"

namespace {


}  // namespace

int cGameOverWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == qel::kMsgClicked && pWindow) {
    if (IsControl(pWindow, uData, "map")) {
      if (g_pGameApplication) g_pGameApplication->SwitchWidget("map", "level");
    } else if (IsControl(pWindow, uData, "restart")) {
      if (pWindow->GetGUI()) pWindow->GetGUI()->HideWindow(pWindow->GetName());
      RestartLevel();
    }
    return 1;
  }
  const char* pClicked = nullptr;
  if (iMessage == qel::kMsgKeyDown) {
    if (uParam == qel::kKeyEnter || uParam == qel::kKeySpace)
      pClicked = "restart";
    else if (uParam == qel::kKeyEscape)
      pClicked = "map";
  }
  // The base sees the key before the click, which may hide this window or switch the screen; its
  // result counts only when the message was not one of these keys.
  const int iResult = cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
  if (!pClicked) return iResult;
  // The key is this screen's: left to the level scene, Escape would open the pause menu over it.
  ClickControl(pWindow, pClicked);
  return 1;
}
