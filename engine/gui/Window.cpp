/*
 * Owns a window's controls and its function, and hands messages to that function. Focus changes go
 * straight to the controls, while a refreshed pointer position goes through Send as a mouse move.
 * The focused and hovered pointers only borrow from the owned list.
 */
#include "engine/gui/Window.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/WindowMessages.h"
#include "engine/util/LiveObjects.h"

namespace qel {

cWindow::cWindow(cGUI* pGUI, std::unique_ptr<cWindowFunction> pFunction)
    : m_pGUI(pGUI), m_pFunction(pFunction ? std::move(pFunction) : std::make_unique<cWindowFunction>()) {
  AddLiveObject(this, tLiveKind::kWindow);
}

// Controls first, then the function, as the function may still refer to them while it goes.
cWindow::~cWindow() {
  RemoveLiveObject(this);
  // Cleared first, so that nothing run while the controls are destroyed finds a pointer to a freed
  // one.
  m_pFocused = nullptr;
  m_pHovered = nullptr;
  m_vControls.clear();
  m_pFunction.reset();
}

int cWindow::Send(int iMessage, uint32_t uParam, uint32_t uData) {
  // The constructor supplies a function, so it is null only once the destructor has reset it.
  return m_pFunction ? m_pFunction->OnMessage(this, iMessage, uParam, uData) : 0;
}

int cWindow::AddControl(cCtrl* pCtrl) {
  m_vControls.emplace_back(pCtrl);
  return static_cast<int>(m_vControls.size()) - 1;
}

cCtrl* cWindow::GetControl(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetControlCount()) return nullptr;
  return m_vControls[static_cast<size_t>(iIndex)].get();
}

int cWindow::GetControlIndex(const std::string& sName) const {
  int iIndex = 0;
  for (const auto& pCtrl : m_vControls) {
    if (pCtrl->GetName() == sName) break;
    ++iIndex;
  }
  return iIndex;
}

void cWindow::SetFocus(cCtrl* pCtrl) {
  if (pCtrl == m_pFocused) return;
  if (m_pFocused && m_pFocused->IsReachable()) m_pFocused->OnMessage(kMsgFocusLost, 0, 0);
  // The loss is told before the switch and the gain after it. An unreachable control gets no
  // message but can still become the focus.
  m_pFocused = pCtrl;
  if (m_pFocused && m_pFocused->IsReachable()) m_pFocused->OnMessage(kMsgFocusGained, 0, 0);
}

void cWindow::Move(float x, float y) {
  const float dx = x - m_fX;
  const float dy = y - m_fY;
  // Controls are shifted by the difference: a window going from x 10 to 25 moves each by 15.
  for (const auto& pCtrl : m_vControls) pCtrl->MoveBy(dx, dy);
  m_fX = x;
  m_fY = y;
}

void cWindow::UpdateCursor() {
  int x = 0, y = 0;
  if (!m_pGUI || !m_pGUI->GetPointer(x, y)) return;
  m_pGUI->ScreenToVirtual(x, y);
  Send(kMsgMouseMove, 0, PackPosition(x, y));
}

}  // namespace qel
