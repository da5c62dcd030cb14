/*
 * Runs a dialogue window from its first line to its removal. Being shown starts the fade and the
 * talking state; while talking, a key or a click goes to MoveOn, which asks the focused scene for
 * the next line or ends the talk. A hide request stops that input and starts a countdown, and
 * Update removes the window when it runs out. Draw keeps the portraits out of the line's fade.
 */
#include "game/screens/TalkWF.h"

#include <algorithm>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"
#include "game/scene/BaseWidget.h"
#include "game/screens/BaseWF.h"
#include "game/shell/Middle.h"
#include "engine/platform/api/Keys.h"

namespace {

// The controls the scene's dialogue fills in.
constexpr const char* kTalkControls[] = {"left_face",   "right_face", "left_frame",
                                         "right_frame", "left_text",  "right_text"};
constexpr float kLineFadeSpeed = 3.0f;  // a line fades in within a third of a second
constexpr int kCloseUpdates = 2;        // updates a hidden dialogue stays on screen
constexpr uint32_t kOpaque = 0xFFFFFFFF;

cBaseWidget* FocusedScene() {
  // Null when there is no g_pMiddle or when the focused widget is of another type.
  return g_pMiddle ? dynamic_cast<cBaseWidget*>(g_pMiddle->GetFocusedWidget()) : nullptr;
}

void DrawIfVisible(qel::cCtrl* pCtrl) {
  if (pCtrl && pCtrl->TestFlags(qel::kCtrlVisible)) pCtrl->Draw();
}

void Flush(qel::cSpriteBatch* pBatch) {
  if (!pBatch) return;
  pBatch->Flush();
  pBatch->Clear();
}

}  // namespace

int cTalkWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (!pWindow) return 0;
  switch (iMessage) {
    case qel::kMsgLaidOut:
      m_pLeftFace = GetControl(pWindow, "left_face");
      m_pRightFace = GetControl(pWindow, "right_face");
      // A missing control only leaves its part of the dialogue undrawn: reported, not blocked.
      for (const char* pName : kTalkControls) {
        if (!GetControl(pWindow, pName)) FindControl(pWindow->GetName(), pName, true);
      }
      break;
    case qel::kMsgGuiDestroyed:
      m_pLeftFace = m_pRightFace = nullptr;  // the controls go with the GUI
      break;
    case qel::kMsgShown:
      m_fLineFade = 0.0f;
      m_iCloseCountdown = 0;  // a dialogue that starts again before the window went keeps it
      m_bTalking = true;
      break;
    case qel::kMsgDraw:
      Draw(*pWindow);
      return 0;
    case qel::kMsgUpdate:
      Update(*pWindow, uParam);
      return 0;
    case qel::kMsgHideRequest:
      // The first update takes the count from 2 to 1, the second to 0, which removes the window.
      m_iCloseCountdown = kCloseUpdates;
      m_bTalking = false;
      return 0;
    case qel::kMsgKeyDown:
      if (m_bTalking) {
        // The base class gets the input first; its answer is dropped for MoveOn's 1.
        qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
        return MoveOn(uParam == qel::kKeyEscape);
      }
      break;
    case qel::kMsgLeftDown:
      if (m_bTalking) {
        qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
        return MoveOn(false);
      }
      break;
    default:
      break;
  }
  return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
}

void cTalkWF::Draw(qel::cWindow& window) const {
  qel::cSpriteBatch* pBatch = window.GetGUI() ? window.GetGUI()->GetSpriteBatch() : nullptr;
  DrawIfVisible(m_pLeftFace);
  DrawIfVisible(m_pRightFace);
  // The portraits go out before the texture factor is set, so they keep their full strength while
  // the rest fades in.
  Flush(pBatch);
  const bool bFading = m_fLineFade < 1.0f && qel::g_pRender;
  if (bFading) qel::g_pRender->SetTextureFactor(qel::WhiteWithAlpha(m_fLineFade));
  for (int i = 0; i < window.GetControlCount(); ++i) {
    qel::cCtrl* pCtrl = window.GetControl(i);
    if (pCtrl != m_pLeftFace && pCtrl != m_pRightFace) DrawIfVisible(pCtrl);
  }
  // Sent while the factor still holds; a later flush would draw the fading line at full strength.
  Flush(pBatch);
  if (bFading) qel::g_pRender->SetTextureFactor(kOpaque);
}

void cTalkWF::Update(qel::cWindow& window, uint32_t uMilliseconds) {
  if (m_iCloseCountdown > 0 && --m_iCloseCountdown == 0 && window.GetGUI()) {
    window.GetGUI()->RemoveWindow(window.GetName());
    // RemoveWindow was given this very window, so nothing may touch it afterwards.
    return;
  }
  // From 0, updates of 100 ms add 0.3 each, so the fourth reaches the cap of 1, where Draw stops
  // setting the factor.
  m_fLineFade = std::min(1.0f, m_fLineFade + kLineFadeSpeed * static_cast<float>(uMilliseconds) / 1000.0f);
  // The portraits' mouths move on with their controls' updates.
  qel::cWindowFunction::OnMessage(&window, qel::kMsgUpdate, uMilliseconds, 0);
}

int cTalkWF::MoveOn(bool bEnd) {
  cBaseWidget* pScene = FocusedScene();
  // Without a focused scene the input still counts as handled.
  if (!pScene) return 1;
  if (bEnd || pScene->IsTalkDone()) {
    // Cleared before the call, so that a dialogue shown from within EndTalk can set it again.
    m_bTalking = false;
    pScene->EndTalk();
  } else {
    m_fLineFade = 0.0f;
    pScene->UpdateTalk();
  }
  return 1;
}
