// The window layer of the application object: showing a screen closes the others.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/util/Log.h"
#include "game/shell/Middle.h"

namespace {

constexpr const char* kSender = "cMiddle";
constexpr const char* kMessageBoxWindow = "messagebox";       // shown over the other windows
constexpr const char* kAchievePopupWindow = "level_achieve";  // stays up across screen changes

}  // namespace

bool cMiddle::ShowWindow(const std::string& sName, int iMode) {
  if (sName != kMessageBoxWindow) CloseWindows();
  m_iShowMode = iMode;
  qel::LogInfo(kSender, "Show window '%s'", sName);
  if (qel::g_pGUI) {
    qel::g_pGUI->ShowWindow(sName);
    // An open notice stays in front of the screen shown after it.
    if (m_bNoticeOpen) qel::g_pGUI->RaiseWindow(kMessageBoxWindow);
  }
  return true;
}

void cMiddle::CloseWindows() {
  if (!qel::g_pGame) return;
  qel::cGUI& gui = *qel::g_pGUI;
  // The names first: a window may leave the shown list at once when asked.
  std::vector<std::string> vNames;
  for (const auto& pShown : gui.GetShownWindows()) {
    const bool bKept =
        pShown->GetName() == kAchievePopupWindow || (m_bNoticeOpen && pShown->GetName() == kMessageBoxWindow);
    if (!bKept && pShown->GetFunction()) vNames.push_back(pShown->GetName());
  }
  std::sort(vNames.begin(), vNames.end());
  for (const std::string& sName : vNames) {
    if (gui.IsWindowShown(sName)) gui.GetWindow(sName)->Send(qel::kMsgHideRequest);
  }
}
