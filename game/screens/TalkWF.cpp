#include "game/screens/TalkWF.h"

#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "game/scene/BaseWidget.h"
#include "engine/gui/FindControl.h"
#include "game/shell/Middle.h"

namespace {

// The controls the scene's dialogue fills in.
constexpr const char* kTalkControls[] = {"left_face",   "right_face", "left_frame",
                                         "right_frame", "left_text",  "right_text"};

cBaseWidget* FocusedScene() {
  return g_pMiddle ? dynamic_cast<cBaseWidget*>(g_pMiddle->GetFocusedWidget()) : nullptr;
}

}  // namespace

int cTalkWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case qel::kMsgLaidOut:
      // A missing control only leaves its part of the dialogue undrawn: reported, not blocked.
      for (const char* pName : kTalkControls) {
        if (pWindow && !GetControl(pWindow, pName)) FindControl(pWindow->GetName(), pName, true);
      }
      break;
    case qel::kMsgShown:
      m_bTalking = true;
      break;
    case qel::kMsgHideRequest:
      m_bTalking = false;
      break;
    case qel::kMsgKeyDown:
      if (m_bTalking) return MoveOn(uParam == kKeyEscape);
      break;
    case qel::kMsgLeftUp:
      if (m_bTalking && qel::IsButtonRelease(iMessage, uParam)) {
        cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
        return MoveOn(false);
      }
      break;
    default:
      break;
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

int cTalkWF::MoveOn(bool bEnd) {
  cBaseWidget* pScene = FocusedScene();
  if (!pScene) return 1;
  if (bEnd || pScene->IsTalkDone()) {
    m_bTalking = false;
    pScene->EndTalk();
  } else {
    pScene->UpdateTalk();
  }
  return 1;
}
