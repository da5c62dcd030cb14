// The play mode's fixed step and input: the objects' steps with the hover test, the hover messages,
// the click rule on the pointer's travel since the left press, and edge scrolling.
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/overlays/FloatingTexts.h"
#include "game/scene/Object.h"
#include "game/scene/AppServices.h"
#include "engine/platform/api/Keys.h"

namespace {
constexpr float kEdgeScrollSpeed = 1000.0f;  // units per second while the pointer is at an edge
}  // namespace

void cBaseWidget::UpdateObjects() {
  const vec2 pointer = GetMouseScenePos();
  const bool bHoverTests = !m_bHoverLock && (m_iInputFlags & kInputNoHover) == 0;
  int iPart = 0;
  cObject* pCandidate = UpdateLayerObjects(bHoverTests ? &pointer : nullptr, &iPart);
  ChangeHover(pCandidate, iPart);
  FadePopups();
  if (m_pFloatingTexts) m_pFloatingTexts->Update(kFixedStep);
  SlideTalkPanel();
  HandleGameEvents();
  EdgeScroll();
}

void cBaseWidget::ChangeHover(cObject* pObject, int iPart) {
  if (pObject != m_pHovered) {
    cObject* pOld = m_pHovered;
    m_pHovered = pObject;
    m_iHoverPart = iPart;
    if (pOld) pOld->OnMessage(kMsgHoverLeave, 0);
    if (pObject) {
      pObject->OnMessage(kMsgHoverEnter, 0);
      pObject->OnMessage(kMsgHoverPart, 0);
    }
  } else if (pObject && iPart != m_iHoverPart) {
    m_iHoverPart = iPart;
    pObject->OnMessage(kMsgHoverPart, 0);
  }
}

int cBaseWidget::OnPlayEvent(int iEvent, tMessageParam param) {
  switch (iEvent) {
    case qel::kWidgetKeyDown:
      if (g_pAppServices && g_pAppServices->GetDeveloperSwitch() != 0 && param == qel::kKeyTab)
        SetMode(kModeEditor);
      return 0;
    case qel::kWidgetMouseDown:
      if (param == qel::kMouseLeft) m_iInputFlags |= kInputLeftHeld;
      // Any press while the left button is held starts the travel again.
      if (m_iInputFlags & kInputLeftHeld) {
        m_PressPoint = GetCursorScreenPos();
        m_fTravel = 0.0f;
      }
      return 0;
    case qel::kWidgetMouseMove:
      if (m_iInputFlags & kInputLeftHeld) {
        const vec2 cursor = GetCursorScreenPos();
        m_fTravel += (cursor - m_PressPoint).Length();
        m_PressPoint = cursor;
      }
      return 0;
    case qel::kWidgetMouseUp: {
      if (param != qel::kMouseLeft) return 0;
      // The object clicked is the one the last fixed step found under the pointer.
      const bool bClick = m_pHovered && (m_iInputFlags & kInputLeftHeld) && m_fTravel < kClickTravel;
      m_iInputFlags &= ~kInputLeftHeld;
      return bClick ? DispatchEvent(kEventObjectClick, reinterpret_cast<tMessageParam>(m_pHovered)) : 0;
    }
    case kEventModeLeave:
      return OnLeavePlay();
    case kEventModeEnter:
      return OnEnterPlay();
    case kEventObjectClick:
      return OnObjectClick(reinterpret_cast<cObject*>(param));
    default:
      return 0;
  }
}

void cBaseWidget::EdgeScroll() {
  int iWidth = 0, iHeight = 0;
  if (qel::g_pShell) qel::g_pShell->GetPlatform().GetClientSize(iWidth, iHeight);
  const tScreenRange range = GetScreenRange(iWidth, iHeight);
  const vec2 pointer = GetCursorScreenPos();
  const auto [fLeft, fRight, fTop, fBottom] = m_afEdgeMargins;
  if (pointer.x < range.m_fLeft + fLeft) m_Camera.SetScrollSpeedX(-kEdgeScrollSpeed);
  if (pointer.x > range.m_fRight - fRight) m_Camera.SetScrollSpeedX(kEdgeScrollSpeed);
  if (pointer.y < fBottom) m_Camera.SetScrollSpeedY(-kEdgeScrollSpeed);
  if (pointer.y > kScreenHeight - fTop) m_Camera.SetScrollSpeedY(kEdgeScrollSpeed);
}

void cBaseWidget::SetEditorLock(bool bLock) {
  m_bHoverLock = bLock;
  if (bLock && m_pHovered) {
    cObject* pOld = m_pHovered;
    m_pHovered = nullptr;
    m_iHoverPart = 0;
    pOld->OnMessage(kMsgHoverLeave, 0);
  }
}
