/*
 * Runs the credits window from its messages: the layout finds the list, a show raises the pause
 * and refills the list, updates move it on, and a click on "back" picks the way out. The leaving
 * keys post that same click, so they reach Leave through OnClicked as well. The list has to be
 * found at layout first, since Fill and Scroll do nothing without it.
 */
#include "game/screens/CreditsWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/screens/ClickControl.h"
#include "engine/gui/FindControl.h"
#include "game/screens/ScreenPause.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/shell/Middle.h"

namespace {

constexpr const char* kListName = "list0";
constexpr const char* kBackButton = "back";
constexpr const char* kGameCenterButton = "game_center";
constexpr const char* kLineKey = "credits%i";
constexpr const char* kEndOfCredits = "<.>";  // the text that ends the list
constexpr const char* kLineFont = "ArialRegular18";

// The level's dialogue bands have slid out completely (or there is no level scene).
bool IsTalkPanelAway() { return !g_pLevel || g_pLevel->IsTalkPanelAway(); }

}  // namespace

int cCreditsWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgLaidOut:
        m_pList = dynamic_cast<cSmoothListCtrl*>(GetControl(pWindow, kListName));
        if (!m_pList) return Block(pWindow, "Some controls not found");
        break;
      case qel::kMsgShown:
        RaiseScreenPause();
        Fill();
        break;
      case qel::kMsgUpdate:
        // The update carries milliseconds: 20 becomes 0.02 seconds, which at 25 units per second
        // moves the list by 0.5.
        Scroll(static_cast<float>(uParam) / 1000.0f);
        break;
      case qel::kMsgKeyDown:
        ClickOnLeaveKey(pWindow, uParam, kBackButton);
        break;
      case qel::kMsgClicked:
        // Clicks end here: OnClicked answers 1 whichever control it was, and the base class does
        // not get them.
        return OnClicked(pWindow, uData);
      default:
        break;
    }
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

void cCreditsWF::Fill() {
  if (!m_pList) return;
  m_pList->BeginUpdate();
  m_pList->Clear();
  // The bound ends the loop when the locale has no closing "<.>" line.
  for (int i = 0; i < kMaxCreditLines; ++i) {
    const std::string& sLine = qel::GetLocaleString(qel::Format(kLineKey, i));
    if (sLine == kEndOfCredits) break;
    m_pList->AddAchieveItem(-1, "", kLineFont, sLine, true);
  }
  m_pList->EndUpdate();
  m_fScroll = kCreditsStartScroll;
  m_pList->SetScroll(m_fScroll);
}

// A list that no longer moves has reached its end (or cannot scroll at all): it starts over.
void cCreditsWF::Scroll(float fSeconds) {
  if (!m_pList) return;
  const float fBefore = m_pList->GetScroll();
  m_fScroll += kCreditsScrollSpeed * fSeconds;
  m_pList->SetScroll(m_fScroll);
  // The list's own position is compared, since m_fScroll grows whether or not the list can follow.
  // If the list stops at 400, m_fScroll goes on to 400.5 while GetScroll stays at 400, and both
  // return to 0, not to the 150 the credits open with.
  if (m_pList->GetScroll() == fBefore) {
    m_fScroll = 0.0f;
    m_pList->SetScroll(m_fScroll);
  }
}

int cCreditsWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  const auto iControl = static_cast<int>(uControl);
  if (pWindow && iControl == pWindow->GetControlIndex(kBackButton))
    Leave(pWindow);
  else if (pWindow && iControl == pWindow->GetControlIndex(kGameCenterButton) && qel::g_pGame)
    qel::g_pGame->ExecCommand("dialog=achievements");
  return 1;
}

void cCreditsWF::Leave(qel::cWindow* pWindow) {
  // After the last story level the credits lead to the main-menu scene; the focus change ends the
  // pause.
  if (g_pGameApplication && g_pGameApplication->IsCreditsPending()) {
    // The flag is used up here, so the next time the credits are left the show mode decides again.
    g_pGameApplication->SetCreditsPending(false);
    g_pGameApplication->SwitchWidget("menu", "level");
    return;
  }
  if (!g_pMiddle) return;
  switch (g_pMiddle->GetShowMode()) {
    case kMenuShowMode:
      LowerScreenPause();
      g_pMiddle->ShowWindow("menu", kMenuShowMode);
      break;
    case kLevelShowMode:
      LowerScreenPause();
      // The window is hidden in its own right, because the show below is skipped while a dialogue
      // panel is out.
      if (pWindow->GetGUI()) pWindow->GetGUI()->HideWindow(pWindow->GetName());
      if (IsTalkPanelAway()) g_pMiddle->ShowWindow("level", kLevelShowMode);
      break;
    default:
      break;
  }
}
