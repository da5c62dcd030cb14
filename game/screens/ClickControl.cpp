#include "game/screens/ClickControl.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"

bool ClickControl(qel::cWindow* pWindow, const std::string& sControl) {
  if (!pWindow || !pWindow->GetGUI()) return false;
  const auto uIndex = static_cast<uint32_t>(pWindow->GetControlIndex(sControl));
  pWindow->GetGUI()->PostMessage(pWindow, qel::kMsgClicked, 0, uIndex);
  return true;
}
