/*
 * Turns a request to press a named control into a posted kMsgClicked message, so key handlers and
 * callers elsewhere run the window's own click code. The other two functions settle the window or
 * the key and then rely on ClickControl.
 */
#include "game/screens/ClickControl.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/platform/api/Keys.h"

bool ClickControl(qel::cWindow* pWindow, const std::string& sControl) {
  if (!pWindow || !pWindow->GetGUI()) return false;
  const auto uIndex = static_cast<uint32_t>(pWindow->GetControlIndex(sControl));
  pWindow->GetGUI()->PostMessage(pWindow, qel::kMsgClicked, 0, uIndex);
  return true;
}

bool ClickOnLeaveKey(qel::cWindow* pWindow, uint32_t uKey, const std::string& sControl) {
  // The key test comes first, so no other key gets as far as posting.
  return (uKey == qel::kKeyEnter || uKey == qel::kKeyEscape || uKey == qel::kKeySpace) &&
         ClickControl(pWindow, sControl);
}

bool ClickControlByWindowName(const std::string& sWindow, const std::string& sControl) {
  if (!qel::g_pGame) return false;
  return ClickControl(qel::g_pGUI->GetWindow(sWindow), sControl);
}
