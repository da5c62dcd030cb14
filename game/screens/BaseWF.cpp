/*
 * Runs the fade of a window from the messages it gets. Show and hide requests only set a target
 * opacity; each update moves the opacity towards it, and drawing turns the opacity into a zoom and
 * a tint. A window is removed from the GUI by the update that finds it at opacity 0, not by the
 * hide request itself.
 */
#include "game/screens/BaseWF.h"

#include <cmath>

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"
#include "engine/util/Log.h"
#include "game/shell/Middle.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr uint32_t kPlainColour = 0xFFFFFFFF;  // colour factor of opaque drawing

// White with the opacity as alpha.
uint32_t FadeColour(float fAlpha) {
  const auto uAlpha = qel::ColourByteRounded(fAlpha);
  return (uAlpha << 24) | 0x00FFFFFF;
}

// A uniform scale about the centre of the virtual screen.
qel::Matrix4 ZoomAbout(float fScale, float fCentreX, float fCentreY) {
  // Moves the centre to the origin, scales and moves it back. With scale 1.1 and centre 400, x =
  // 400 stays and x = 0 goes to -40.
  qel::Matrix4 zoom;
  qel::Matrix4 step;
  qel::Matrix4Multiply(zoom, step.Translation(-fCentreX, -fCentreY, 0.0f),
                       qel::Matrix4().Scaling(fScale, fScale, 1.0f));
  qel::Matrix4Multiply(zoom, zoom, step.Translation(fCentreX, fCentreY, 0.0f));
  return zoom;
}

}  // namespace

int cBaseWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case qel::kMsgShown:
      StartFade(1.0f);
      break;
    case qel::kMsgHideRequest:
      // The window stays shown, drawn and updated until it has faded out.
      StartFade(0.0f);
      return 0;
    case qel::kMsgUpdate:
      // The fade advances before the test for 0, because a window just shown still has opacity 0
      // until its first step.
      AdvanceFade(static_cast<float>(uParam) / 1000.0f);
      if (m_fAlpha == 0.0f && pWindow && pWindow->GetGUI())
        pWindow->GetGUI()->RemoveWindow(pWindow->GetName());
      break;
    case qel::kMsgDraw:
      return Draw(pWindow, uParam, uData);
    case qel::kMsgKeyDown:
      // Inactive also covers fading out, so Escape is consumed then too.
      if (!IsActive() && uParam == qel::kKeyEscape && pWindow && pWindow->GetGUI()) {
        pWindow->GetGUI()->HideWindow(pWindow->GetName());
        return 1;
      }
      break;
    case qel::kMsgRemoved:
      if (g_pMiddle && pWindow) g_pMiddle->OnWindowRemoved(pWindow->GetName());
      break;
    default:
      break;
  }
  return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
}

int cBaseWF::Block(qel::cWindow* pWindow, const std::string& sText) {
  m_bBlocked = true;
  if (!sText.empty()) qel::LogWarning("GUI", "[%s] %s", pWindow ? pWindow->GetName() : std::string(), sText);
  return 0;
}

bool cBaseWF::IsActive() const { return !m_bBlocked && !IsLeaving(); }

// Turns false once the opacity reaches 0, and is false for a window never shown, whose opacity and
// target both start at 0.
bool cBaseWF::IsLeaving() const { return m_fFadeTo == 0.0f && m_fAlpha != m_fFadeTo; }

void cBaseWF::StartFade(float fTo) {
  // Starting from the current opacity keeps a reversed fade from jumping: shown again at 0.5, the
  // window needs 0.5 / 2 = 0.25 s to become opaque.
  m_fFadeFrom = m_fAlpha;
  m_fFadeTo = fTo;
  m_fFadeTime = 0.0f;
  m_fFadeDuration = std::fabs(fTo - m_fAlpha) / m_fFadeSpeed;
  // Time and duration are then both 0, which AdvanceFade takes as finished, so it never divides by
  // a zero duration.
  if (m_fFadeDuration < kShortestFade) {
    m_fFadeDuration = 0.0f;
    m_fAlpha = fTo;
  }
}

void cBaseWF::AdvanceFade(float fSeconds) {
  if (m_fFadeTime == m_fFadeDuration) return;
  m_fFadeTime += fSeconds;
  if (m_fFadeTime >= m_fFadeDuration) {
    // Time is set to exactly the duration, since the equality test above is what stops later
    // updates.
    m_fFadeTime = m_fFadeDuration;
    m_fAlpha = m_fFadeTo;
  } else {
    m_fAlpha = m_fFadeFrom + (m_fFadeTo - m_fFadeFrom) * m_fFadeTime / m_fFadeDuration;
  }
}

int cBaseWF::Draw(qel::cWindow* pWindow, uint32_t uParam, uint32_t uData) {
  if (m_fAlpha >= 1.0f) return qel::cWindowFunction::OnMessage(pWindow, qel::kMsgDraw, uParam, uData);
  // The scale is 1.1 at opacity 0, 1.05 at 0.5 and 1 at full opacity, where it meets the unscaled
  // drawing without a step.
  return DrawScaled(pWindow, 1.0f + kFadeZoom - kFadeZoom * m_fAlpha, FadeColour(m_fAlpha), uParam, uData);
}

int cBaseWF::DrawScaled(qel::cWindow* pWindow, float fScale, uint32_t uColour, uint32_t uParam, uint32_t uData) {
  qel::cGUI* pGUI = pWindow ? pWindow->GetGUI() : nullptr;
  if (!pGUI || !qel::g_pRender) return qel::cWindowFunction::OnMessage(pWindow, qel::kMsgDraw, uParam, uData);
  // The controls only add to the shared batch: it is drawn here, while the scale and colour are in
  // force, and the view the GUI set up is restored afterwards.
  const qel::Matrix4 view = qel::g_pRender->GetTransform(qel::kTransformView);
  qel::Matrix4 scaled;
  qel::Matrix4Multiply(
      scaled, ZoomAbout(fScale, pGUI->GetVirtualWidth() * 0.5f, pGUI->GetVirtualHeight() * 0.5f), view);
  qel::g_pRender->SetTextureFactor(uColour);
  qel::g_pRender->SetTransform(scaled, qel::kTransformView);
  const int iResult = qel::cWindowFunction::OnMessage(pWindow, qel::kMsgDraw, uParam, uData);
  if (qel::cSpriteBatch* pBatch = pGUI->GetSpriteBatch()) {
    pBatch->Flush();
    pBatch->Clear();
  }
  qel::g_pRender->SetTransform(view, qel::kTransformView);
  qel::g_pRender->SetTextureFactor(kPlainColour);
  return iResult;
}
