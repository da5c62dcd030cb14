/*
 * Looks the window up in the GUI before asking for the switch, so an unknown name leaves the
 * current screens up.
 */
#include "game/screens/ShowScreen.h"

#include "engine/gui/GUI.h"
#include "engine/util/Log.h"
#include "game/shell/Middle.h"

bool ShowExistingScreen(const std::string& sName, int iMode) {
  if (!qel::g_pGUI || !qel::g_pGUI->GetWindow(sName)) {
    qel::LogWarning("ShowExistingScreen", "no window '%s': the screens on show stay", sName);
    return false;
  }
  if (g_pMiddle) g_pMiddle->ShowWindow(sName, iMode);
  return true;
}
