#pragma once
// The window manager: windows registered by name, the shown windows from back to front, input
// routed to them from the front backwards, the fixed-step tick and the queue of posted messages.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/api/Platform.h"

namespace qel {

class cGame;
class cSpriteBatch;
class cWindow;
class cWindowFunction;

// The visible part of the virtual screen's width on the back buffer, in whole units (0 and 1366
// without a renderer): wider than 4:3 windows hide the sides beyond the side bars.
void GetVisibleScreenRange(int& iLeft, int& iRight);

class cGUI {
 public:
  cGUI(float fVirtualWidth, float fVirtualHeight);
  // Tells every registered window (message 9), then destroys them all.
  ~cGUI();
  cGUI(const cGUI&) = delete;
  cGUI& operator=(const cGUI&) = delete;

  // Registers a new window under the name (releasing one registered before) and sends it message 8.
  cWindow* CreateWindow(const std::string& sName, std::unique_ptr<cWindowFunction> pFunction = nullptr);
  cWindow* GetWindow(const std::string& sName) const;
  // The window after it in name order, or null.
  cWindow* GetNextWindow(const cWindow* pWindow) const;

  // A window already shown keeps its place; it gets 10 and 15 again.
  void ShowWindow(const std::string& sName);
  // Asks the window to hide (message 11); the default handler removes it.
  void HideWindow(const std::string& sName);
  bool IsWindowShown(const std::string& sName) const;
  // Moves a shown window in front of the others; nothing for a window not shown.
  void RaiseWindow(const std::string& sName);
  void RemoveWindow(const std::string& sName);
  const std::vector<std::shared_ptr<cWindow>>& GetShownWindows() const { return m_vShown; }

  // Queued for the next tick; messages posted while the queue is delivered arrive in the same pass.
  void PostMessage(cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData);

  void Draw(cGame* pGame);
  void Tick(float fSeconds);
  void Resize(const tRect& rcWindow);
  void OnLocaleChanged();

  // Input in back-buffer pixels, each true when a shown window took it.
  bool OnKeyDown(int iKey);
  bool OnChar(int iChar);
  bool OnMouseMove(int iX, int iY);
  bool OnMouseButton(int iX, int iY, int iButton, bool bReleased);
  bool OnMouseWheel(float fValue);

  // Back-buffer pixels to virtual units with y up; nothing happens while the window has no size.
  void ScreenToVirtual(int& x, int& y) const;
  // The last pointer position the input reported, in back-buffer pixels; false before any.
  bool GetPointer(int& x, int& y) const;

  // The batch that controls draw into; the engine core hands over its shared batch (not owned).
  void SetSpriteBatch(cSpriteBatch* pBatch) { m_pBatch = pBatch; }
  cSpriteBatch* GetSpriteBatch() const { return m_pBatch; }

  // The caret blink, toggled every half second of ticks.
  bool IsBlink() const { return m_bBlink; }
  const tRect& GetWindowRect() const { return m_rcWindow; }
  float GetVirtualWidth() const { return m_fVirtualWidth; }
  float GetVirtualHeight() const { return m_fVirtualHeight; }

 private:
  struct tPostedMessage {
    std::shared_ptr<cWindow> m_pWindow;
    int m_iMessage;
    uint32_t m_uParam;
    uint32_t m_uData;
  };

  std::shared_ptr<cWindow> FindShared(const cWindow* pWindow) const;
  // Offers a message to the shown windows from the front: only active ones, a modal one ends the
  // walk with the input taken.
  bool Walk(int iMessage, uint32_t uParam, uint32_t uData) const;
  void RememberPointer(int x, int y);
  // Draws what a window's controls added to the batch, so each window covers the ones behind it.
  void FlushControls();

  std::deque<tPostedMessage> m_Posted;
  std::map<std::string, std::shared_ptr<cWindow>> m_Windows;
  std::vector<std::shared_ptr<cWindow>> m_vShown;  // back to front
  float m_fVirtualWidth;
  float m_fVirtualHeight;
  tRect m_rcWindow;
  cSpriteBatch* m_pBatch = nullptr;
  bool m_bBlink = false;
  float m_fBlinkTime = 0.0f;
  bool m_bHasPointer = false;
  int m_iPointerX = 0;
  int m_iPointerY = 0;
};

// The engine core's GUI, which controls made outside a window join; null while no engine core
// exists (the core sets it).
extern cGUI* g_pGUI;

}  // namespace qel
