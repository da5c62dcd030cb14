/*
 * Turns the level index in g_iExtraIndex into a filled page: Refresh runs that level's script,
 * reads the saved stars and best time and rebuilds the list. Layout caches the controls; showing
 * the window and the previous and next buttons lead to Refresh. The guide-return flag in g_pMiddle
 * switches between two uses of the screen. While it is set, the index is taken from the level
 * being played and the pause raised at showing is lowered again by Back.
 */
#include "game/screens/extras/LevelGuideWF.h"

#include <memory>
#include <string>

#include "engine/gui/FindControl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/script/Script.h"
#include "engine/util/Format.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/EscapeWF.h"
#include "game/screens/ScreenPause.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/screens/extras/GuidePage.h"
#include "game/screens/extras/StartingResourceItemCtrl.h"
#include "game/shell/LevelResults.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"

namespace {

constexpr int kSecondsPerMinute = 60;

// "m:ss" of whole seconds.
std::string MinutesAndSeconds(int iSeconds) {
  // 125 seconds give 2 minutes and a rest of 5, written 2:05. Minutes do not roll over into hours,
  // so 3725 seconds become 62:05.
  const int iMinutes = iSeconds / kSecondsPerMinute;
  return qel::Format("%i:%02i", iMinutes, iSeconds - iMinutes * kSecondsPerMinute);
}

bool IsGuideReturn() { return g_pMiddle && g_pMiddle->GetGuideReturn(); }

}  // namespace

int cLevelGuideWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgShown:
        if (IsGuideReturn()) RaiseScreenPause();
        if (m_pPrev) m_pPrev->Show(!IsGuideReturn());
        if (m_pNext) m_pNext->Show(!IsGuideReturn());
        Refresh(pWindow);
        break;
      case qel::kMsgLaidOut:
        // The arrows, texts and stars may be missing and are tested for null where they are used;
        // the list alone is required.
        m_pPrev = GetControl(pWindow, "btPrev");
        m_pNext = GetControl(pWindow, "btNext");
        m_pTime = GetControl(pWindow, "time");
        m_pNeedTime = GetControl(pWindow, "needtime");
        for (int i = 0; i < static_cast<int>(m_apStars.size()); ++i)
          m_apStars[i] = GetControl(pWindow, qel::Format("star%i", i));
        if (!FindList(pWindow)) return Block(pWindow, "Some controls not found");
        break;
      case qel::kMsgClicked:
        OnClicked(pWindow, uData);
        break;
      default:
        break;
    }
  }
  return cListPageWF::OnMessage(pWindow, iMessage, uParam, uData);
}

int cLevelGuideWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  if (IsControl(pWindow, uControl, kBackButton) && g_pMiddle) {
    if (IsGuideReturn()) {
      // Back to the level it was opened from; the flag is read once, so that a later visit from the
      // extras list is not taken for one from the level.
      g_pMiddle->ShowWindow("level", kLevelShowMode);
      LowerScreenPause();
      g_pMiddle->SetGuideReturn(false);
    } else {
      g_pMiddle->ShowWindow("extraContent", kMenuShowMode);
    }
  } else if (IsControl(pWindow, uControl, "btPrev")) {
    WalkTo(pWindow, PreviousEntry(g_iExtraIndex));
  } else if (IsControl(pWindow, uControl, "btNext")) {
    WalkTo(pWindow, NextEntry(g_iExtraIndex));
  }
  return 1;
}

void cLevelGuideWF::WalkTo(qel::cWindow* pWindow, int iIndex) {
  // A locked neighbour leaves both the index and the page as they are; the walk does not jump over
  // it to the next open level.
  if (IsExtraLevelLocked(iIndex)) return;
  g_iExtraIndex = iIndex;
  Refresh(pWindow);
}

void cLevelGuideWF::Refresh(qel::cWindow* pWindow) {
  if (!m_pList) return;
  if (IsGuideReturn()) g_iExtraIndex = g_pMiddle->GetCurLevelIndex();
  const std::string sId = GetGuideLevelId(g_iExtraIndex);
  // The script has to run before max_time is read and before the resource row is made further
  // down, because both take their values from its globals.
  qel::luafile(qel::cPath("{StaticPath}/level/level" + sId + ".lua"));

  const unsigned int uStars = PeekProfileValue("levels", sId, "stars").AsUInt();
  // Star i is shown while uStars > i: with 2 stars, star0 and star1 appear and star2 is hidden.
  for (unsigned int i = 0; i < m_apStars.size(); ++i)
    if (m_apStars[i]) m_apStars[i]->Show(uStars > i);
  // The cast drops the fraction, so a best time of 83.9 seconds is shown as 1:23.
  const int iBestTime = static_cast<int>(PeekProfileValue("levels", sId, "best_time").AsFloat());
  if (m_pTime) m_pTime->SetText(qel::GetLocaleString("finishTime") + " " + MinutesAndSeconds(iBestTime), 0);
  const int iMaxTime = qel::cScript::GetInt("max_time", 0);
  if (m_pNeedTime)
    m_pNeedTime->SetText(qel::GetLocaleString("needTime") + " " + MinutesAndSeconds(iMaxTime), 0);
  if (qel::cCtrl* pTitle = GetControl(pWindow, "wnd_title"))
    pTitle->SetText(GetGuideLevelName(g_iExtraIndex), 0);

  const std::string sLocale = qel::g_pGame ? qel::g_pGame->GetLocale() : std::string();
  m_pList->BeginUpdate();
  m_pList->Clear();
  m_pList->AddImageItem(-1, "lvlimage" + sId, 0);
  m_pList->InsertItem(-1, std::make_unique<cStartingResourceItemCtrl>());
  AddDescription(*m_pList, "{StaticPath}/texture/extra/guide/" + sLocale + "/lvldesc" + sId + ".lua",
                 "desctext" + sId);
  m_pList->EndUpdate();
  // The list is reused from level to level, so the scroll is reset once the new items are in, or
  // the next page would open where the last one was left.
  ResetScroll();
}
