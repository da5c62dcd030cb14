/*
 * Looks controls up by name in two steps, first the window and then the control inside it.
 * FindControl resolves the window through the global GUI and leaves the rest to GetControl, which
 * accepts a null window.
 */
#include "engine/gui/FindControl.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/util/Log.h"

namespace {

constexpr const char* kSender = "FindControl";

}  // namespace

qel::cCtrl* GetControl(const qel::cWindow* pWindow, const std::string& sControl) {
  if (!pWindow) return nullptr;
  return pWindow->GetControl(pWindow->GetControlIndex(sControl));
}

qel::cCtrl* FindControl(const std::string& sWindow, const std::string& sControl, bool bReport) {
  // Having no GUI counts as a missing window and gives the same warning.
  const qel::cWindow* pWindow = qel::g_pGUI ? qel::g_pGUI->GetWindow(sWindow) : nullptr;
  if (!pWindow) {
    if (bReport) qel::LogWarning(kSender, "window '%s' not found", sWindow);
    return nullptr;
  }
  qel::cCtrl* pCtrl = GetControl(pWindow, sControl);
  if (!pCtrl && bReport) qel::LogWarning(kSender, "control '%s' not found in window '%s'", sControl, sWindow);
  return pCtrl;
}
