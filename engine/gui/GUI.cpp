#include "engine/gui/GUI.h"

#include <algorithm>
#include <cstring>

#include "engine/gui/Ctrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/Log.h"
#include "engine/render/VirtualScreen.h"

namespace qel {

cGUI* g_pGUI = nullptr;

namespace {

constexpr const char* kSender = "cGUI";
constexpr float kBlinkPeriod = 0.5f;          // seconds between caret blink toggles
constexpr float kAlphaReference = 0.05f;      // alpha below which window pixels are not drawn
constexpr int kAlphaBlend = 1;                // blend mode of the windows

uint32_t FloatBits(float fValue) {
  uint32_t uBits = 0;
  std::memcpy(&uBits, &fValue, sizeof(uBits));
  return uBits;
}

}  // namespace

void GetVisibleScreenRange(int& iLeft, int& iRight) {
  iLeft = 0;
  iRight = kVirtualWidth;
  if (g_pRender) g_pRender->GetVisibleRangeX(iLeft, iRight);
}

cGUI::cGUI(float fVirtualWidth, float fVirtualHeight)
    : m_fVirtualWidth(fVirtualWidth), m_fVirtualHeight(fVirtualHeight) {}

cGUI::~cGUI() {
  for (const auto& [sName, pWindow] : m_Windows) pWindow->Send(kMsgGuiDestroyed);
  m_Posted.clear();
  m_vShown.clear();
  m_Windows.clear();
}

cWindow* cGUI::CreateWindow(const std::string& sName, std::unique_ptr<cWindowFunction> pFunction) {
  auto pWindow = std::make_shared<cWindow>(this, std::move(pFunction));
  pWindow->SetName(sName);
  m_Windows[sName] = pWindow;
  pWindow->Send(kMsgCreated);
  return pWindow.get();
}

cWindow* cGUI::GetWindow(const std::string& sName) const {
  const auto it = m_Windows.find(sName);
  return it == m_Windows.end() ? nullptr : it->second.get();
}

cWindow* cGUI::GetNextWindow(const cWindow* pWindow) const {
  if (!pWindow) return nullptr;
  const auto it = m_Windows.find(pWindow->GetName());
  if (it == m_Windows.end() || it->second.get() != pWindow) return nullptr;
  const auto itNext = std::next(it);
  return itNext == m_Windows.end() ? nullptr : itNext->second.get();
}

std::shared_ptr<cWindow> cGUI::FindShared(const cWindow* pWindow) const {
  for (const auto& [sName, pShared] : m_Windows) {
    if (pShared.get() == pWindow) return pShared;
  }
  for (const auto& pShared : m_vShown) {
    if (pShared.get() == pWindow) return pShared;
  }
  return nullptr;
}

void cGUI::ShowWindow(const std::string& sName) {
  const auto it = m_Windows.find(sName);
  if (it == m_Windows.end()) {
    LogWarning(kSender, "Window with name '%s' not found!", sName);
    return;
  }
  if (!it->second) {
    LogError(kSender, "Window with name '%s' not found! After checking!!!", sName);
    return;
  }
  const std::shared_ptr<cWindow> pWindow = it->second;
  if (pWindow->IsModal()) {
    // Everything down to the next modal window loses its focus and hover.
    for (auto itShown = m_vShown.rbegin(); itShown != m_vShown.rend(); ++itShown) {
      const std::shared_ptr<cWindow> pShown = *itShown;
      pShown->Send(kMsgResetFocus);
      if (pShown->IsModal()) break;
    }
  }
  if (!IsWindowShown(sName)) m_vShown.push_back(pWindow);
  pWindow->Send(kMsgShown);
  pWindow->Send(kMsgUpdateCursor);
}

void cGUI::HideWindow(const std::string& sName) {
  if (cWindow* pWindow = GetWindow(sName)) pWindow->Send(kMsgHideRequest);
}

void cGUI::RaiseWindow(const std::string& sName) {
  const cWindow* pWindow = GetWindow(sName);
  const auto it = std::find_if(m_vShown.begin(), m_vShown.end(),
                               [&](const auto& pShown) { return pShown.get() == pWindow; });
  if (pWindow && it != m_vShown.end()) std::rotate(it, it + 1, m_vShown.end());
}

bool cGUI::IsWindowShown(const std::string& sName) const {
  const cWindow* pWindow = GetWindow(sName);
  if (!pWindow) return false;
  for (const auto& pShown : m_vShown) {
    if (pShown.get() == pWindow) return true;
  }
  return false;
}

void cGUI::RemoveWindow(const std::string& sName) {
  const auto it = m_Windows.find(sName);
  if (it == m_Windows.end() || !it->second) return;
  const std::shared_ptr<cWindow> pWindow = it->second;
  auto FindInShown = [&] {
    for (size_t u = 0; u < m_vShown.size(); ++u) {
      if (m_vShown[u] == pWindow) return static_cast<int>(u);
    }
    return -1;
  };
  int iPlace = FindInShown();
  if (iPlace < 0) return;
  pWindow->Send(kMsgResetFocus);
  if (pWindow->IsModal()) {
    // The windows it blocked, down to the next modal one, see the pointer again.
    for (int i = iPlace - 1; i >= 0; --i) {
      const std::shared_ptr<cWindow> pBehind = m_vShown[static_cast<size_t>(i)];
      pBehind->Send(kMsgUpdateCursor);
      if (pBehind->IsModal()) break;
    }
  }
  pWindow->Send(kMsgRemoved);
  // The handlers may have changed the list.
  iPlace = FindInShown();
  if (iPlace >= 0) m_vShown.erase(m_vShown.begin() + iPlace);
  // Clicks still on their way go with it: a window fading out is handed the releases that the
  // windows over it let pass, and its last fade step can come before the click one of them posted.
  std::erase_if(m_Posted, [&](const tPostedMessage& posted) {
    return posted.m_pWindow == pWindow && posted.m_iMessage == kMsgClicked;
  });
  // A window that is not modal may have taken the pointer's moves from the ones it covered: they
  // see the pointer again as if it had moved, so a click without a move reaches the control under it.
  if (!pWindow->IsModal() && m_bHasPointer) OnMouseMove(m_iPointerX, m_iPointerY);
}

void cGUI::PostMessage(cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  std::shared_ptr<cWindow> pShared = FindShared(pWindow);
  if (!pShared) return;
  m_Posted.push_back({std::move(pShared), iMessage, uParam, uData});
}

void cGUI::Tick(float fSeconds) {
  while (!m_Posted.empty()) {
    const tPostedMessage posted = std::move(m_Posted.front());
    m_Posted.pop_front();
    posted.m_pWindow->Send(posted.m_iMessage, posted.m_uParam, posted.m_uData);
  }
  const auto uMilliseconds = static_cast<uint32_t>(fSeconds * 1000.0f);
  for (const auto& pWindow : m_vShown) m_Posted.push_back({pWindow, kMsgUpdate, uMilliseconds, 0});
  m_fBlinkTime += fSeconds;
  if (m_fBlinkTime > kBlinkPeriod) {
    m_fBlinkTime = 0.0f;
    m_bBlink = !m_bBlink;
  }
}

void cGUI::Draw(cGame*) {
  if (g_pRender) {
    g_pRender->Begin2D(m_fVirtualWidth, m_fVirtualHeight, true);
    g_pRender->SetBlendMode(kAlphaBlend, kAlphaReference);
  }
  // The batch is shared: what was drawn into it before (already flushed) must not be drawn again.
  if (m_pBatch) m_pBatch->Clear();
  // A copy: a window's drawing may show or remove windows.
  const std::vector<std::shared_ptr<cWindow>> vShown = m_vShown;
  for (const auto& pWindow : vShown) {
    pWindow->Send(kMsgDraw);
    FlushControls();
  }
  if (!g_pRender) return;
  // Later drawing works in back-buffer pixels with plain states.
  g_pRender->SetBlendMode(kBlendModeOff);
  g_pRender->SetVertexFormat(tVertexFormat());
  g_pRender->SetViewport(0, 0, 0, 0);
  g_pRender->Begin2D(static_cast<float>(m_rcWindow.Width()), static_cast<float>(m_rcWindow.Height()), false);
}

void cGUI::FlushControls() {
  if (!m_pBatch) return;
  m_pBatch->Flush();
  m_pBatch->Clear();
}

void cGUI::Resize(const tRect& rcWindow) {
  m_rcWindow = rcWindow;
  const tCtrlRect rcScreen{static_cast<float>(rcWindow.m_iLeft), static_cast<float>(rcWindow.m_iTop),
                           static_cast<float>(rcWindow.Width()), static_cast<float>(rcWindow.Height())};
  for (const auto& [sName, pWindow] : m_Windows) {
    for (int i = 0; i < pWindow->GetControlCount(); ++i) pWindow->GetControl(i)->ApplyAnchor(rcScreen);
  }
}

void cGUI::OnLocaleChanged() {
  for (const auto& [sName, pWindow] : m_Windows) pWindow->Send(kMsgLocaleChanged);
}

void cGUI::ScreenToVirtual(int& x, int& y) const {
  const int W = m_rcWindow.Width();
  const int H = m_rcWindow.Height();
  if (W == 0 || H == 0) return;
  // A window wider than 1366:768 shows the virtual screen centred at its full height.
  const int c = static_cast<int>(static_cast<float>(H) * kVirtualAspect);
  if (c < W) x -= (W - c) / 2;
  int iLeft = 0, iRight = 0;
  GetVisibleScreenRange(iLeft, iRight);
  if (iLeft > 0)
    x = iLeft + ((iRight - iLeft) * x) / W;
  else
    x = static_cast<int>(m_fVirtualWidth) * x / W;
  const int iHeight = static_cast<int>(m_fVirtualHeight);
  y = iHeight - (y * iHeight) / H;
  if (c < W) x = x * W / c;
}

bool cGUI::Walk(int iMessage, uint32_t uParam, uint32_t uData) const {
  // A copy: a handler may show or remove windows.
  const std::vector<std::shared_ptr<cWindow>> vShown = m_vShown;
  for (auto it = vShown.rbegin(); it != vShown.rend(); ++it) {
    const cWindow& window = **it;
    // A window on its way out would take the clicks meant for the one shown in its place, and a
    // modal one would hold them all back, until it had gone.
    if (window.GetFunction() && window.GetFunction()->IsLeaving()) continue;
    if (window.IsActive() && window.GetFunction() && (*it)->Send(iMessage, uParam, uData) == 1) return true;
    if (window.IsModal()) return true;
  }
  return false;
}

void cGUI::RememberPointer(int x, int y) {
  m_bHasPointer = true;
  m_iPointerX = x;
  m_iPointerY = y;
}

bool cGUI::GetPointer(int& x, int& y) const {
  if (!m_bHasPointer) return false;
  x = m_iPointerX;
  y = m_iPointerY;
  return true;
}

bool cGUI::OnKeyDown(int iKey) { return Walk(kMsgKeyDown, static_cast<uint32_t>(iKey), 0); }

bool cGUI::OnChar(int iChar) { return Walk(kMsgChar, static_cast<uint32_t>(iChar), 0); }

bool cGUI::OnMouseMove(int iX, int iY) {
  RememberPointer(iX, iY);
  if (!m_vShown.empty()) ScreenToVirtual(iX, iY);
  return Walk(kMsgMouseMove, 0, PackPosition(iX, iY));
}

bool cGUI::OnMouseButton(int iX, int iY, int iButton, bool bReleased) {
  constexpr int kLeft = 0, kMiddle = 1;  // button numbers of the input; 2 is the right one
  RememberPointer(iX, iY);
  ScreenToVirtual(iX, iY);
  int iMessage = kMsgRightButton;
  if (iButton == kLeft) iMessage = bReleased ? kMsgLeftUp : kMsgLeftDown;
  if (iButton == kMiddle) iMessage = bReleased ? kMsgMiddleUp : kMsgMiddleDown;
  return Walk(iMessage, 0, PackPosition(iX, iY));
}

bool cGUI::OnMouseWheel(float fValue) { return Walk(kMsgLeftUp, FloatBits(fValue), 0); }

}  // namespace qel
