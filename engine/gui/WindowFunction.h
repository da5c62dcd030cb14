#pragma once
// The receiver of a window's numbered messages. The game's screens derive from it and fall back to
// this default handler, which draws, updates, hovers, focuses and clicks the window's controls.
#include <cstdint>

namespace qel {

class cWindow;

class cWindowFunction {
 public:
  // Virtual, so that a window frees a derived function whole.
  virtual ~cWindowFunction() = default;

  // 1 when the message was taken.
  virtual int OnMessage(cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData);
  // True while the window, asked to hide, is still on the screen on its way out (fading): the input
  // passes it by to the windows under it, as if it had gone.
  virtual bool IsLeaving() const { return false; }
};

}  // namespace qel
