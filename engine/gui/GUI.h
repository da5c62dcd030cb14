#pragma once
// Provisional: the window manager without windows, with the operations the engine core calls,
// until the GUI core lands. Nothing is shown, so no input is taken and nothing is drawn.
#include "engine/platform/Platform.h"

namespace qel {

class cGame;

class cGUI {
 public:
  cGUI(float fVirtualWidth, float fVirtualHeight);

  void Tick(float fSeconds);
  void Draw(cGame* pGame);
  void Resize(const tRect& rcWindow);
  void OnLocaleChanged();

  // Input, each true when a shown window took it.
  bool OnKeyDown(int iKey);
  bool OnChar(int iChar);
  bool OnMouseMove(int iX, int iY);
  bool OnMouseButton(int iX, int iY, int iButton, bool bReleased);
  bool OnMouseWheel(float fValue);

  // The caret blink, toggled every half second of ticks.
  bool IsBlink() const { return m_bBlink; }
  const tRect& GetWindowRect() const { return m_rcWindow; }
  float GetVirtualWidth() const { return m_fVirtualWidth; }
  float GetVirtualHeight() const { return m_fVirtualHeight; }

 private:
  float m_fVirtualWidth;
  float m_fVirtualHeight;
  tRect m_rcWindow;
  bool m_bBlink = false;
  float m_fBlinkTime = 0.0f;
};

}  // namespace qel
