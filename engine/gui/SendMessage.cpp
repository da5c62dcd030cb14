/*
 * Finds the window by name in the global GUI and passes the message straight on; a null GUI counts
 * as a window not found.
 */
#include "engine/gui/SendMessage.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/util/Log.h"

int SendMessage(const std::string& sWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  qel::cWindow* pWindow = qel::g_pGUI ? qel::g_pGUI->GetWindow(sWindow) : nullptr;
  if (!pWindow) {
    qel::LogWarning("SendMessage", "window '%s' not found\n", sWindow);
    return 0;
  }
  return pWindow->Send(iMessage, uParam, uData);
}
