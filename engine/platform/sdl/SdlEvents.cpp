/*
 * Turns SDL events into platform events appended to a caller's queue, where one SDL event may give
 * none, one or several. Translate picks the handler by type; keys go through the SdlKeys tables,
 * text becomes UTF-16 units, and mouse positions are clamped to the last known client size. Two
 * pieces of state last between calls: that size, and whether the left Alt is held, which keeps
 * both keys and text from the game. Events must therefore be passed in the order SDL delivers
 * them.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/platform/sdl/SdlKeys.h"

namespace qel {

namespace {

constexpr float kWheelNotch = 120.0f;  // wheel value of one notch

// The wheel value starts at zero; the wheel case fills it in afterwards.
tPlatformEvent Event(int iKind, int iCode = 0, int iX = 0, int iY = 0) {
  return {iKind, iCode, iX, iY, 0.0f};
}

// 0 left, 1 middle, 2 right; -1 for the other buttons, which the game does not use.
int ButtonOf(Uint8 uButton) {
  switch (uButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_MIDDLE:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void cSdlEventTranslator::SetClientSize(int iWidth, int iHeight) {
  m_iWidth = iWidth;
  m_iHeight = iHeight;
}

// The last valid pixel is width - 1: with width 800, 805 becomes 799 and -3 becomes 0. Until a
// size is known, just the lower bound applies, since std::clamp needs its upper bound not below
// its lower one.
int cSdlEventTranslator::ClampX(int iX) const {
  return m_iWidth > 0 ? std::clamp(iX, 0, m_iWidth - 1) : std::max(iX, 0);
}

int cSdlEventTranslator::ClampY(int iY) const {
  return m_iHeight > 0 ? std::clamp(iY, 0, m_iHeight - 1) : std::max(iY, 0);
}

void cSdlEventTranslator::Translate(const SDL_Event& event, std::deque<tPlatformEvent>& queue) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      queue.push_back(Event(kEventQuit));
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(event.window, queue);
      break;
    case SDL_DISPLAYEVENT:
      queue.push_back(Event(kEventDisplayChanged));
      break;
    case SDL_KEYDOWN:
      TranslateKeyDown(event.key, queue);
      break;
    case SDL_KEYUP:
      // A key release queues nothing; it matters here just to end the left Alt state.
      if (event.key.keysym.scancode == SDL_SCANCODE_LALT) m_bLeftAlt = false;
      break;
    case SDL_TEXTINPUT:
      TranslateText(event.text.text, queue);
      break;
    case SDL_MOUSEMOTION:
      queue.push_back(Event(kEventMouseMove, 0, ClampX(event.motion.x), ClampY(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int iButton = ButtonOf(event.button.button);
      // Drops both the press and the release of an unused button, so the shell does not see half a
      // click.
      if (iButton < 0) break;
      const int iKind = event.type == SDL_MOUSEBUTTONDOWN ? kEventMouseDown : kEventMouseUp;
      queue.push_back(Event(iKind, iButton, ClampX(event.button.x), ClampY(event.button.y)));
      break;
    }
    case SDL_MOUSEWHEEL: {
      // A purely horizontal scroll has y 0 and gives no event.
      if (event.wheel.y == 0) break;
      // Away from the user is negative; natural scrolling reports the wheel turned the other way.
      const int iNotches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      tPlatformEvent wheel = Event(kEventMouseWheel);
      // SDL counts a turn away from the user as positive, so one such notch gives -120 and two
      // notches towards the user give 240.
      wheel.m_fWheel = -kWheelNotch * static_cast<float>(iNotches);
      queue.push_back(wheel);
      break;
    }
    default:
      break;
  }
}

void cSdlEventTranslator::TranslateKeyDown(const SDL_KeyboardEvent& key, std::deque<tPlatformEvent>& queue) {
  const SDL_Scancode scancode = key.keysym.scancode;
  // The modifier state is checked too, so an Alt whose own key-down did not arrive here, such as
  // one pressed before the window had the focus, is still noticed.
  if (scancode == SDL_SCANCODE_LALT || (key.keysym.mod & KMOD_LALT)) m_bLeftAlt = true;
  // Alt, F10 and keys pressed with the left Alt held belong to the desktop and the window menu and
  // never reach the game; Alt+A stands for the window menu's "About" item. Keys typed with AltGr
  // (right Alt) are the game's.
  if (m_bLeftAlt || scancode == SDL_SCANCODE_RALT || scancode == SDL_SCANCODE_F10) {
    // Repeats are left out so that holding the keys asks for the box once.
    if (m_bLeftAlt && scancode == SDL_SCANCODE_A && !key.repeat) queue.push_back(Event(kEventAbout));
    return;
  }
  const int iVirtualKey = VirtualKeyFromSdl(key.keysym.sym, scancode, (key.keysym.mod & KMOD_NUM) != 0);
  if (iVirtualKey) queue.push_back(Event(kEventKeyDown, iVirtualKey));
  // SDL text input does not deliver Enter, Tab, Backspace or Escape, so their characters are made
  // here. The key event goes first: Enter gives key-down 13, then char 13.
  if (const int iChar = ControlCharFromSdl(key.keysym.sym)) queue.push_back(Event(kEventChar, iChar));
}

// Queues one event per UTF-16 unit: the bytes C3 A9 give the single unit 0xE9, while a character
// above U+FFFF gives two events, the high surrogate before the low one.
void cSdlEventTranslator::TranslateText(const char* pText, std::deque<tPlatformEvent>& queue) {
  if (m_bLeftAlt) return;
  // The length is bounded by the size of SDL's text array, so the scan stops there even without a
  // terminator.
  const char* pEnd = pText + strnlen(pText, SDL_TEXTINPUTEVENT_TEXT_SIZE);
  // Malformed text is dropped whole, because utf8to16 throws on it.
  if (!utf8::is_valid(pText, pEnd)) return;
  std::vector<uint16_t> vUnits;
  utf8::utf8to16(pText, pEnd, std::back_inserter(vUnits));
  for (const uint16_t uUnit : vUnits) queue.push_back(Event(kEventChar, uUnit));
}

void cSdlEventTranslator::TranslateWindow(const SDL_WindowEvent& window, std::deque<tPlatformEvent>& queue) {
  switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      queue.push_back(Event(kEventQuit));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      queue.push_back(Event(kEventActivate));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      m_bLeftAlt = false;  // the Alt of Alt+Tab is released in another window
      queue.push_back(Event(kEventDeactivate));
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      queue.push_back(Event(kEventMinimized));
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      queue.push_back(Event(kEventMaximized));
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Stored at once, so mouse events translated after this one are clamped to the new size.
      SetClientSize(window.data1, window.data2);
      queue.push_back(Event(kEventResized, 0, window.data1, window.data2));
      break;
    default:
      break;
  }
}

}  // namespace qel
