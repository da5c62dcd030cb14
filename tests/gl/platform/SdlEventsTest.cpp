/*
 * Feeds hand-built SDL events to the translator and compares the complete list of platform events
 * that comes out. A test sends its events through Translate in one call and in order, because the
 * translator remembers a held left Alt and the client size from one event to the next. Since whole
 * lists are compared, an input that must yield nothing is tested by leaving it out of the expected
 * list.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/platform/sdl/SdlEvents.h"

namespace {

using qel::tPlatformEvent;

// Num Lock is on unless a test passes its own modifiers, which replace the default rather than add
// to it.
SDL_Event Key(Uint32 uType, SDL_Keycode key, SDL_Scancode scancode, Uint16 uMod = KMOD_NUM) {
  SDL_Event event{};
  event.type = uType;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = uMod;
  return event;
}

SDL_Event Text(const char* pText) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The last byte is never written, so the zeroed event keeps the text terminated; a longer string
  // is cut.
  std::strncpy(event.text.text, pText, sizeof(event.text.text) - 1);
  return event;
}

SDL_Event Button(Uint32 uType, Uint8 uButton, int iX, int iY) {
  SDL_Event event{};
  event.type = uType;
  event.button.button = uButton;
  event.button.x = iX;
  event.button.y = iY;
  return event;
}

SDL_Event Motion(int iX, int iY) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = iX;
  event.motion.y = iY;
  return event;
}

SDL_Event Wheel(int iY, Uint32 uDirection) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = iY;
  event.wheel.direction = uDirection;
  return event;
}

SDL_Event Window(Uint8 uEvent, int iData1 = 0, int iData2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = uEvent;
  event.window.data1 = iData1;
  event.window.data2 = iData2;
  return event;
}

tPlatformEvent Expect(int iKind, int iCode = 0, int iX = 0, int iY = 0, float fWheel = 0.0f) {
  return {iKind, iCode, iX, iY, fWheel};
}

class SdlEventsTest : public ::testing::Test {
 protected:
  SdlEventsTest() { m_Translator.SetClientSize(800, 600); }

  std::vector<tPlatformEvent> Translate(const std::vector<SDL_Event>& vEvents) {
    std::deque<tPlatformEvent> queue;
    // One SDL event may add no entry, one or several, and m_Translator carries its state on to the
    // next.
    for (const SDL_Event& event : vEvents) m_Translator.Translate(event, queue);
    return {queue.begin(), queue.end()};
  }

  qel::cSdlEventTranslator m_Translator;
};

// Enter, Backspace, Tab and Escape must give their character with the key press, while 'a' gives
// only the key: its character comes with SDL_TEXTINPUT. The key-up adds nothing.
TEST_F(SdlEventsTest, KeysGiveVirtualKeysAndControlCharacters) {
  const std::vector<tPlatformEvent> vExpected = {
      Expect(qel::kEventKeyDown, 0x41),                               // a
      Expect(qel::kEventKeyDown, 0x0D), Expect(qel::kEventChar, 13),  // Enter
      Expect(qel::kEventKeyDown, 0x08), Expect(qel::kEventChar, 8),   // Backspace
      Expect(qel::kEventKeyDown, 0x09), Expect(qel::kEventChar, 9),   // Tab
      Expect(qel::kEventKeyDown, 0x1B), Expect(qel::kEventChar, 27),  // Escape
      Expect(qel::kEventKeyDown, 0x0D), Expect(qel::kEventChar, 13),  // keypad Enter
      Expect(qel::kEventKeyDown, 0x24),                               // keypad 7 without Num Lock
  };
  EXPECT_EQ(Translate({Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A), Key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A),
                       Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN),
                       Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE),
                       Key(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB),
                       Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE),
                       Key(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER),
                       Key(SDL_KEYDOWN, SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE)}),
            vExpected);
}

TEST_F(SdlEventsTest, TextBecomesUtf16Units) {
  // The four bytes F0 9F 9A 92 are U+1F692, too large for one unit. Less 0x10000 that is 0xF692:
  // its top bits 0x3D give 0xD83D and its low ten bits 0x292 give 0xDE92. The text with the
  // invalid byte 0xFF is dropped whole, its readable start included.
  const std::vector<tPlatformEvent> vExpected = {Expect(qel::kEventChar, 'a'), Expect(qel::kEventChar, 0xFC),
                                                 Expect(qel::kEventChar, 0xD83D),
                                                 Expect(qel::kEventChar, 0xDE92)};
  EXPECT_EQ(Translate({Text("a\xC3\xBC\xF0\x9F\x9A\x92"), Text("bad \xFF")}), vExpected);
}

// While left Alt is held, neither key-downs nor the text "a" come through; a single kEventAbout is
// all that does. Text passes again after the release, and F10 yields nothing even without Alt.
TEST_F(SdlEventsTest, LeftAltKeysBelongToTheDesktop) {
  const std::vector<tPlatformEvent> vExpected = {Expect(qel::kEventAbout), Expect(qel::kEventChar, 'b')};
  EXPECT_EQ(Translate({Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT),
                       Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LALT), Text("a"),
                       Key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT),
                       Key(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT), Text("b"),
                       Key(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10)}),
            vExpected);
}

TEST_F(SdlEventsTest, AltGrTypingReachesTheGame) {
  const std::vector<tPlatformEvent> vExpected = {Expect(qel::kEventKeyDown, 'Q'),
                                                 Expect(qel::kEventChar, '@')};
  EXPECT_EQ(Translate({Key(SDL_KEYDOWN, SDLK_RALT, SDL_SCANCODE_RALT),
                       Key(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_RALT), Text("@")}),
            vExpected);
}

// The release of Alt goes to the other window and never arrives here, so losing the focus must
// clear the held state; otherwise "x" would be swallowed like the "a" typed under left Alt.
TEST_F(SdlEventsTest, AltReleasedInAnotherWindowIsForgotten) {
  const std::vector<tPlatformEvent> vExpected = {Expect(qel::kEventDeactivate), Expect(qel::kEventChar, 'x')};
  EXPECT_EQ(Translate({Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                       Text("x")}),
            vExpected);
}

// SDL's left, middle and right buttons become 0, 1 and 2, and the X1 button is dropped. Moves are
// held inside the 800 by 600 client area, so (-5, 900) becomes (0, 599). A wheel step counts 120
// with its sign turned: 1 gives -120 and -2 gives 240, while a flipped 1 gives 120. A step of 0
// gives no event.
TEST_F(SdlEventsTest, MouseButtonsPositionsAndWheel) {
  const std::vector<tPlatformEvent> vExpected = {
      Expect(qel::kEventMouseDown, 0, 10, 20),        Expect(qel::kEventMouseDown, 1, 10, 20),
      Expect(qel::kEventMouseUp, 2, 10, 20),          Expect(qel::kEventMouseMove, 0, 0, 599),
      Expect(qel::kEventMouseMove, 0, 799, 0),        Expect(qel::kEventMouseWheel, 0, 0, 0, -120.0f),
      Expect(qel::kEventMouseWheel, 0, 0, 0, 240.0f), Expect(qel::kEventMouseWheel, 0, 0, 0, 120.0f),
  };
  EXPECT_EQ(Translate({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
                       Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 20),
                       Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20),
                       Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 20), Motion(-5, 900), Motion(2000, -1),
                       Wheel(1, SDL_MOUSEWHEEL_NORMAL), Wheel(-2, SDL_MOUSEWHEEL_NORMAL),
                       Wheel(1, SDL_MOUSEWHEEL_FLIPPED), Wheel(0, SDL_MOUSEWHEEL_NORMAL)}),
            vExpected);
}

TEST_F(SdlEventsTest, WindowEvents) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event display{};
  display.type = SDL_DISPLAYEVENT;
  // The move to (5000, 5000) ends at (1023, 575), which shows that the size change before it also
  // moved the limits for the mouse. Moving the window yields nothing.
  const std::vector<tPlatformEvent> vExpected = {
      Expect(qel::kEventQuit),
      Expect(qel::kEventActivate),
      Expect(qel::kEventDeactivate),
      Expect(qel::kEventMinimized),
      Expect(qel::kEventMaximized),
      Expect(qel::kEventResized, 0, 1024, 576),
      Expect(qel::kEventMouseMove, 0, 1023, 575),
      Expect(qel::kEventQuit),
      Expect(qel::kEventDisplayChanged),
  };
  EXPECT_EQ(Translate({Window(SDL_WINDOWEVENT_CLOSE), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                       Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                       Window(SDL_WINDOWEVENT_MAXIMIZED), Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 576),
                       Motion(5000, 5000), Window(SDL_WINDOWEVENT_MOVED, 3, 4), quit, display}),
            vExpected);
}

}  // namespace
