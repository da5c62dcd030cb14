/*
 * Fills the achievement list and handles its two buttons. GetAchieveEntries turns the
 * application's achievement table into icon and text pairs, and Fill puts them into the list
 * control on every show. The list has to be found when the window is laid out, before the first
 * show; without it the window is blocked and no longer reacts to messages here.
 */
#include "game/screens/AchieveWF.h"

#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/util/Format.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/shell/Middle.h"

namespace {

constexpr const char* kBackButton = "back";
constexpr const char* kGameCenterButton = "game_center";
constexpr const char* kLockIcon = "achieve_lock";    // in place of the icon of one not earned yet
constexpr const char* kDelimiter = "achieve_delim";  // the rule between two entries
constexpr const char* kEntryFont = "ArialRegular18";
constexpr const char* kEntryText = "^29454BFF%s^^\n^185560FF%s^^";  // the name, the description below it

}  // namespace

std::vector<tAchieveEntry> GetAchieveEntries(const cMiddle& middle) {
  std::vector<tAchieveEntry> vEntries;
  for (const tAchievement& achievement : middle.GetAchievements()) {
    vEntries.push_back({middle.IsAchievementEarned(achievement.m_sId) ? achievement.m_sIcon : kLockIcon,
                        qel::FormatString(kEntryText, qel::GetLocaleString(achievement.m_sId),
                                          qel::GetLocaleString(achievement.m_sDescription))});
  }
  return vEntries;
}

int cAchieveWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgLaidOut:
        // Block answers 0, so this message skips the base class.
        if (!FindList(pWindow)) return Block(pWindow, "Some controls not found");
        break;
      case qel::kMsgShown:
        Fill();
        break;
      case qel::kMsgKeyDown:
        ClickOnLeaveKey(pWindow, uParam, kBackButton);
        break;
      case qel::kMsgClicked:
        return OnClicked(pWindow, uData);
      default:
        break;
    }
  }
  return cListPageWF::OnMessage(pWindow, iMessage, uParam, uData);
}

void cAchieveWF::Fill() {
  // The list pointer is set by FindList during layout, and the application object may be absent;
  // either way the list keeps what it had.
  if (!m_pList || !g_pMiddle) return;
  m_pList->BeginUpdate();
  m_pList->Clear();
  bool bFirst = true;
  for (const tAchieveEntry& entry : GetAchieveEntries(*g_pMiddle)) {
    // The rule goes before each entry but the first, so three entries make five items and none
    // ends the list.
    if (!bFirst) m_pList->AddImageItem(-1, kDelimiter, 0);
    bFirst = false;
    m_pList->AddAchieveItem(-1, entry.m_sIcon, kEntryFont, entry.m_sText, false);
  }
  m_pList->EndUpdate();
  ResetScroll();
}

// Answers 1 for every click, also one on another control, and such clicks never reach the base
// handler.
int cAchieveWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  const auto iControl = static_cast<int>(uControl);
  if (iControl == pWindow->GetControlIndex(kBackButton) && g_pMiddle)
    g_pMiddle->ShowWindow("menu", kMenuShowMode);
  else if (iControl == pWindow->GetControlIndex(kGameCenterButton) && qel::g_pGame)
    qel::g_pGame->ExecCommand("dialog=achievements");
  return 1;
}
