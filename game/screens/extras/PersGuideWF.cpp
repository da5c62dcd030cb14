/*
 * Fills a list page from the character number in g_iExtraIndex, by which the title, picture and
 * description are all looked up. Showing the window and both arrow buttons end in Refresh, which
 * rebuilds the whole list, so the index alone decides which character is seen. Layout has to find
 * the list first; without it Refresh does nothing.
 */
#include "game/screens/extras/PersGuideWF.h"

#include <string>

#include "engine/gui/FindControl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/util/Format.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/screens/extras/GuidePage.h"
#include "game/shell/Middle.h"

int cPersGuideWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgShown:
        Refresh(pWindow);
        break;
      case qel::kMsgLaidOut:
        if (!FindList(pWindow)) return Block(pWindow, "Some controls not found");
        break;
      case qel::kMsgClicked:
        // The result is not used, so the click still goes on to cListPageWF::OnMessage.
        OnClicked(pWindow, uData);
        break;
      default:
        break;
    }
  }
  return cListPageWF::OnMessage(pWindow, iMessage, uParam, uData);
}

int cPersGuideWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  if (IsControl(pWindow, uControl, kBackButton)) {
    if (g_pMiddle) g_pMiddle->ShowWindow("extraContent", kMenuShowMode);
  } else if (IsControl(pWindow, uControl, "btPrev")) {
    // The index changes before Refresh, which reads it. There is no lock test here, unlike the
    // walk through the level guide.
    g_iExtraIndex = PreviousEntry(g_iExtraIndex);
    Refresh(pWindow);
  } else if (IsControl(pWindow, uControl, "btNext")) {
    g_iExtraIndex = NextEntry(g_iExtraIndex);
    Refresh(pWindow);
  }
  return 1;
}

void cPersGuideWF::Refresh(qel::cWindow* pWindow) {
  if (!m_pList) return;
  // One number ties the parts together: 4 stands for persimage4, persdesc4.lua and the text
  // persdesctext4.
  const int n = g_iExtraIndex;
  if (qel::cCtrl* pTitle = GetControl(pWindow, "wnd_title"))
    pTitle->SetText(GetLocaleEntry("personage", n), 0);
  m_pList->BeginUpdate();
  m_pList->Clear();
  const std::string sLocale = qel::g_pGame ? qel::g_pGame->GetLocale() : std::string();
  m_pList->AddImageItem(-1, qel::Format("persimage%i", n), 0);
  AddDescription(*m_pList, qel::Format("{StaticPath}/texture/extra/personages/%s/persdesc%i.lua", sLocale, n),
                 "persdesctext" + std::to_string(n));
  m_pList->EndUpdate();
  ResetScroll();
}
