#pragma once
// SDL events as the shell's platform events, with the values the engine's input takes.
#include <SDL.h>

#include <deque>

#include "engine/platform/api/Platform.h"

namespace qel {

class cSdlEventTranslator {
 public:
  // Mouse positions are held inside the client area (SDL reports them outside while a button is held).
  void SetClientSize(int iWidth, int iHeight);
  // Appends what one SDL event means to the queue (nothing for events the shell does not use).
  void Translate(const SDL_Event& event, std::deque<tPlatformEvent>& queue);

 private:
  void TranslateKeyDown(const SDL_KeyboardEvent& key, std::deque<tPlatformEvent>& queue);
  void TranslateText(const char* pText, std::deque<tPlatformEvent>& queue);
  void TranslateWindow(const SDL_WindowEvent& window, std::deque<tPlatformEvent>& queue);
  int ClampX(int iX) const;
  int ClampY(int iY) const;

  int m_iWidth = 0;
  int m_iHeight = 0;
  bool m_bLeftAlt = false;  // keys and text typed with it held are the desktop's, not the game's
};

}  // namespace qel
