/*
 * Runs the life of a pop-up menu from window messages and leaves its content to the derived class.
 * Showing starts the fade in, updates refresh the buttons and advance the fade, and a hide request
 * turns it round until Fade removes the window. The target is fetched from the level for each
 * message that needs it, so a cleared selection takes effect at once.
 */
#include "game/screens/build/RingMenuWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"
#include "engine/util/Log.h"
#include "game/level/MagicWidget.h"
#include "engine/render/VirtualScreen.h"

namespace {

constexpr float kFadeRate = 3.0f;  // opacity per second: a fade takes a third of a second
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

cGameObject* MenuTarget() { return g_pLevel ? g_pLevel->GetSelectedObject() : nullptr; }

void SetHoverLock(bool bLock) {
  if (g_pLevel) g_pLevel->SetEditorLock(bLock);
}

}  // namespace

bool cRingMenuWF::ReportMissing(const qel::cWindow& window, const std::string& sControl) {
  qel::LogWarning("GUI", "[%s] Control '%s' not found", window.GetName(), sControl);
  return false;
}

void cRingMenuWF::GetVisibleRange(int& iLeft, int& iRight) {
  iLeft = 0;
  iRight = qel::kVirtualWidth;
  if (qel::g_pRender) qel::g_pRender->GetVisibleRangeX(iLeft, iRight);
}

// OnCreate runs once, at whichever of the laid-out and shown messages comes first; its answer is
// kept, so a missing control is not logged again.
bool cRingMenuWF::Prepare(qel::cWindow& window) {
  if (!m_bCreated) {
    m_bCreated = true;
    m_bComplete = OnCreate(window);
  }
  return m_bComplete;
}

void cRingMenuWF::Hide(qel::cWindow& window) {
  if (window.GetGUI()) window.GetGUI()->HideWindow(window.GetName());
}

// The opacity is not reset on showing, so a menu shown again while fading out continues from where
// it is. A step from 0.95 over 0.05 seconds would give 1.10 and is held at 1.
void cRingMenuWF::Fade(qel::cWindow& window, float fSeconds) {
  if (m_iDirection == 0) return;
  m_fAlpha += static_cast<float>(m_iDirection) * kFadeRate * fSeconds;
  if (m_iDirection > 0 && m_fAlpha >= 1.0f) {
    m_fAlpha = 1.0f;
    m_iDirection = 0;
  } else if (m_iDirection < 0 && m_fAlpha <= 0.0f) {
    m_fAlpha = 0.0f;
    m_iDirection = 0;
    if (window.GetGUI()) window.GetGUI()->RemoveWindow(window.GetName());
  }
}

// The texture factor carries the opacity in its top byte and leaves the colour bytes full, so only
// transparency changes.
int cRingMenuWF::DrawFaded(qel::cWindow& window, uint32_t uParam, uint32_t uData) {
  qel::cGUI* pGUI = window.GetGUI();
  if (m_fAlpha >= 1.0f || !qel::g_pRender || !pGUI)
    return qel::cWindowFunction::OnMessage(&window, qel::kMsgDraw, uParam, uData);
  // The controls only add to the shared batch: it is drawn here, while the factor is in force.
  qel::g_pRender->SetTextureFactor((qel::ColourByteRounded(m_fAlpha) << 24) | 0x00FFFFFF);
  qel::cWindowFunction::OnMessage(&window, qel::kMsgDraw, uParam, uData);
  if (qel::cSpriteBatch* pBatch = pGUI->GetSpriteBatch()) {
    // Clearing after the flush keeps these quads from being drawn again with the batch's next
    // contents.
    pBatch->Flush();
    pBatch->Clear();
  }
  // The factor is render state shared with later drawing, which would otherwise be faded too.
  qel::g_pRender->SetTextureFactor(kOpaqueWhite);
  return 0;
}

int cRingMenuWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (!pWindow) return 0;
  qel::cWindow& window = *pWindow;
  const float x = static_cast<float>(qel::PositionX(uData));
  const float y = static_cast<float>(qel::PositionY(uData));
  switch (iMessage) {
    case qel::kMsgLaidOut:
      Prepare(window);
      break;
    case qel::kMsgShown: {
      cGameObject* pTarget = MenuTarget();
      if (Prepare(window) && pTarget) {
        OnShow(window, *pTarget);
        m_iDirection = 1;
      } else {
        // Nothing to offer: the menu leaves again at its next step.
        m_iDirection = -1;
      }
      break;
    }
    case qel::kMsgUpdate:
      // The step comes before the fade, and the cursor is refreshed because the button under a
      // resting pointer may have changed its ignore flag.
      if (cGameObject* pTarget = MenuTarget(); pTarget && m_bComplete && OnStep(*pTarget)) window.UpdateCursor();
      Fade(window, static_cast<float>(uParam) / 1000.0f);
      break;
    case qel::kMsgDraw:
      return DrawFaded(window, uParam, uData);
    case qel::kMsgMouseMove:
      SetHoverLock(m_bComplete && IsOverButton(x, y));
      break;
    case qel::kMsgLeftDown:
      if (!m_bComplete || !IsOverButton(x, y)) Hide(window);
      break;
    case qel::kMsgKeyDown:
      // The key closes the menu and goes no further: Escape would open the pause menu as well.
      Hide(window);
      qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
      return 1;
    case qel::kMsgClicked: {
      cGameObject* pTarget = MenuTarget();
      // A menu already fading out takes no choice, so a second click cannot place a second order.
      if (!pTarget || m_iDirection < 0) break;
      // The target must not be used after this call, since the choice may have destroyed it.
      OnChoice(window, *pTarget, uData);
      Hide(window);
      return 1;
    }
    case qel::kMsgHideRequest:
      m_iDirection = -1;
      return 0;
    case qel::kMsgRemoved:
      // The pointer may still be over a button when the menu goes, so the hover lock is released
      // here without waiting for a mouse move.
      SetHoverLock(false);
      if (ClearsTargetOnRemoval() && g_pLevel) g_pLevel->SetSelectedObject(nullptr);
      break;
    default:
      break;
  }
  return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
}
