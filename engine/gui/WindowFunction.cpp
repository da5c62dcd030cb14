/*
 * Handles a window's messages by default, each known number going to a helper that draws, updates
 * or passes input to the controls. Mouse moves choose the hovered control, a press acts on it and
 * can give it the focus, and keys go to the focus. A control answers 0 for input it took, the
 * reverse of the window's own 1, so the helpers turn the answer round.
 */
#include "engine/gui/WindowFunction.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"

namespace qel {

namespace {

constexpr int kNotTaken = 1;  // a control's answer when it leaves a message to the window

// A control's answer, or not taken when it is hidden, ignored or missing.
int Deliver(cCtrl* pCtrl, int iMessage, uint32_t uParam, uint32_t uData) {
  if (!pCtrl || !pCtrl->IsReachable()) return kNotTaken;
  return pCtrl->OnMessage(iMessage, uParam, uData);
}

void DrawControls(cWindow& window) {
  for (int i = 0; i < window.GetControlCount(); ++i) {
    cCtrl* pCtrl = window.GetControl(i);
    if (pCtrl->TestFlags(kCtrlVisible)) pCtrl->Draw();
  }
}

void UpdateControls(cWindow& window, uint32_t uMilliseconds, uint32_t uData) {
  for (int i = 0; i < window.GetControlCount(); ++i)
    Deliver(window.GetControl(i), kMsgUpdate, uMilliseconds, uData);
  if (window.GetHoverTimer() < 0.0f) return;
  // The timer runs in seconds and the update in milliseconds: 0.5 after an update of 200 leaves
  // 0.3.
  window.SetHoverTimer(window.GetHoverTimer() - static_cast<float>(uMilliseconds) / 1000.0f);
  if (window.GetHoverTimer() > 0.0f) return;
  // Switched off before the message goes out, so each wait reports once and a timer started by the
  // handler is kept.
  window.SetHoverTimer(kHoverOff);
  if (cCtrl* pHovered = window.GetHovered())
    window.Send(kMsgHoverRest, 0, static_cast<uint32_t>(pHovered->GetId()));
}

// The topmost reachable control under the pointer.
cCtrl* FindHovered(const cWindow& window, uint32_t uPosition) {
  const auto x = static_cast<float>(PositionX(uPosition));
  const auto y = static_cast<float>(PositionY(uPosition));
  // Later controls are drawn over earlier ones, so the search from the end meets the one on top
  // first.
  for (int i = window.GetControlCount() - 1; i >= 0; --i) {
    cCtrl* pCtrl = window.GetControl(i);
    if (pCtrl->IsReachable() && pCtrl->HitTest(x, y)) return pCtrl;
  }
  return nullptr;
}

int MoveMouse(cWindow& window, uint32_t uPosition) {
  cCtrl* pOld = window.GetHovered();
  cCtrl* pNew = FindHovered(window, uPosition);
  // Only a change of control sends leave and enter and restarts the wait; moves within one control
  // let the timer run on.
  if (pNew != pOld) {
    Deliver(pOld, kMsgMouseLeave, 0, 0);
    Deliver(pNew, kMsgMouseEnter, 0, 0);
    window.SetHoverTimer(pNew ? kHoverDelay : kHoverOff);
    window.SetHovered(pNew);
  }
  const int iHovered = Deliver(pNew, kMsgMouseMove, 0, uPosition);
  // The focused control hears moves made outside it too, which lets a slider drag go on past its
  // edges. The comparison keeps it from getting the same move twice.
  if (window.GetFocus() != pNew) Deliver(window.GetFocus(), kMsgMouseMove, 0, uPosition);
  return iHovered == 0 ? 1 : 0;
}

int PressLeft(cWindow& window, uint32_t uPosition) {
  cCtrl* pHovered = window.GetHovered();
  // The press goes to the control found by the last move; its position is not tested again here.
  if (!pHovered || pHovered->TestFlags(kCtrlDisabled)) return 0;
  // A control that leaves the press gets no focus, and the one focused before keeps it.
  if (Deliver(pHovered, kMsgLeftDown, 0, uPosition) != 0) return 0;
  window.SetFocus(pHovered);
  return 1;
}

void ReleaseLeft(cWindow& window, uint32_t uParam, uint32_t uData) {
  Deliver(window.GetHovered(), kMsgLeftUp, uParam, uData);
  // The release reaches the focused control as well, so a drag ends even when the button comes up
  // elsewhere.
  if (window.GetFocus() != window.GetHovered()) Deliver(window.GetFocus(), kMsgLeftUp, uParam, uData);
}

void ResetFocus(cWindow& window) {
  window.SetFocus(nullptr);
  // The leave must go out before the hovered control is cleared, or there would be nothing to
  // deliver it to.
  Deliver(window.GetHovered(), kMsgMouseLeave, 0, 0);
  window.SetHovered(nullptr);
  window.SetHoverTimer(kHoverOff);
}

// Texts given as a locale key in square brackets show the key's text of the new locale.
void Translate(cWindow& window) {
  for (int i = 0; i < window.GetControlCount(); ++i) {
    cCtrl* pCtrl = window.GetControl(i);
    const std::string sKey = pCtrl->GetText();
    // The key is looked up with its brackets, and one the table lacks gives an empty text.
    if (!sKey.empty() && sKey.front() == '[') pCtrl->SetText(GetLocaleString(sKey), 0);
  }
}

}  // namespace

int cWindowFunction::OnMessage(cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (!pWindow) return 0;
  cWindow& window = *pWindow;
  switch (iMessage) {
    case kMsgDraw:
      DrawControls(window);
      return 0;
    case kMsgUpdate:
      UpdateControls(window, uParam, uData);
      return 0;
    case kMsgKeyDown:
    case kMsgChar:
      // Without a focused control, or with one that is unreachable, the key counts as not taken.
      return window.GetFocus() && Deliver(window.GetFocus(), iMessage, uParam, uData) == 0 ? 1 : 0;
    case kMsgMouseMove:
      return MoveMouse(window, uData);
    case kMsgLeftDown:
      return PressLeft(window, uData);
    case kMsgLeftUp:
      ReleaseLeft(window, uParam, uData);
      return 0;
    case kMsgHideRequest:
      if (window.GetGUI()) window.GetGUI()->RemoveWindow(window.GetName());
      return 0;
    case kMsgUpdateCursor:
      window.UpdateCursor();
      return 0;
    case kMsgResetFocus:
      ResetFocus(window);
      return 0;
    case kMsgLocaleChanged:
      Translate(window);
      return 0;
    default:
      return 0;
  }
}

}  // namespace qel
