/*
 * Checks the two lookups that turn an SDL key into a virtual-key number and into a control
 * character. Both tests walk a table of inputs and expected results, and the functions get
 * everything they need as arguments, so the rows need no set-up and their order does not matter.
 * Zero stands for "none" in both lookups.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlKeys.h"

namespace {

// One row of the table: the keycode says what the layout puts on the key, the scancode says where
// the key sits. They are separate because the lookup needs both, and on a layout other than US
// they disagree.
struct tKeyCase {
  SDL_Keycode m_Key;
  SDL_Scancode m_Scancode;
  // Changes the result for keypad digits and the period only: keypad 0 is 0x60 with it and 0x2D,
  // as Insert, without it, while keypad plus stays 0x6B.
  bool m_bNumLock;
  int m_iVirtualKey;
};

TEST(SdlKeys, VirtualKeyTable) {
  // Several rows pin which of keycode and scancode wins. SDLK_MINUS gives 0x36 on the place of the
  // 6 but 0xBD on its own US place, so the digit row must be decided by place before punctuation
  // is looked up by character. A comma on the place of M gives 0xBC, so the character goes before
  // the place there. F13 and F24 are listed because SDL's own codes jump after F12, while the
  // numbers here run on from 0x70: F24 is 0x70 + 23 = 0x87.
  const tKeyCase cases[] = {
      // Letters follow the layout; without Latin letters, their US place.
      {SDLK_a, SDL_SCANCODE_A, true, 0x41},
      {SDLK_z, SDL_SCANCODE_Z, true, 0x5A},
      {SDLK_a, SDL_SCANCODE_Q, true, 0x41},  // AZERTY
      {SDLK_q, SDL_SCANCODE_A, true, 0x51},
      {0x444, SDL_SCANCODE_A, true, 0x41},  // Cyrillic ef
      // The digit row is '0'..'9' on every layout.
      {SDLK_1, SDL_SCANCODE_1, true, 0x31},
      {SDLK_9, SDL_SCANCODE_9, true, 0x39},
      {SDLK_0, SDL_SCANCODE_0, true, 0x30},
      {SDLK_AMPERSAND, SDL_SCANCODE_1, true, 0x31},  // AZERTY types '&' there
      {SDLK_MINUS, SDL_SCANCODE_6, true, 0x36},
      // Control and navigation keys.
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true, 0x08},
      {SDLK_TAB, SDL_SCANCODE_TAB, true, 0x09},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, true, 0x0D},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, true, 0x0D},
      {SDLK_PAUSE, SDL_SCANCODE_PAUSE, true, 0x13},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, true, 0x14},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true, 0x1B},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, true, 0x20},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, true, 0x21},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, true, 0x22},
      {SDLK_END, SDL_SCANCODE_END, true, 0x23},
      {SDLK_HOME, SDL_SCANCODE_HOME, true, 0x24},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, true, 0x25},
      {SDLK_UP, SDL_SCANCODE_UP, true, 0x26},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, true, 0x27},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, true, 0x28},
      {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, true, 0x2C},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, true, 0x2D},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, true, 0x2E},
      {SDLK_LGUI, SDL_SCANCODE_LGUI, true, 0x5B},
      {SDLK_RGUI, SDL_SCANCODE_RGUI, true, 0x5C},
      {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, true, 0x5D},
      {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, true, 0x90},
      {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, true, 0x91},
      // Modifiers without their side.
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, true, 0x10},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, true, 0x10},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, true, 0x11},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, true, 0x11},
      {SDLK_LALT, SDL_SCANCODE_LALT, true, 0x12},
      {SDLK_RALT, SDL_SCANCODE_RALT, true, 0x12},
      // Function keys.
      {SDLK_F1, SDL_SCANCODE_F1, true, 0x70},
      {SDLK_F10, SDL_SCANCODE_F10, true, 0x79},
      {SDLK_F12, SDL_SCANCODE_F12, true, 0x7B},
      {SDLK_F13, SDL_SCANCODE_F13, true, 0x7C},
      {SDLK_F24, SDL_SCANCODE_F24, true, 0x87},
      // Keypad, with Num Lock on and off.
      {SDLK_KP_0, SDL_SCANCODE_KP_0, true, 0x60},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, true, 0x65},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, true, 0x69},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, true, 0x6A},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, true, 0x6B},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, true, 0x6D},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, true, 0x6E},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, true, 0x6F},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, false, 0x2D},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, false, 0x23},
      {SDLK_KP_2, SDL_SCANCODE_KP_2, false, 0x28},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, false, 0x0C},
      {SDLK_KP_7, SDL_SCANCODE_KP_7, false, 0x24},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, false, 0x21},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, false, 0x2E},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, false, 0x6B},
      // Punctuation by the character; else by place.
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, true, 0xBA},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, true, 0xBB},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, true, 0xBC},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, true, 0xBD},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, true, 0xBE},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, true, 0xBF},
      {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, true, 0xC0},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, true, 0xDB},
      {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, true, 0xDC},
      {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, true, 0xDD},
      {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, true, 0xDE},
      {SDLK_COMMA, SDL_SCANCODE_M, true, 0xBC},         // AZERTY
      {0xF6, SDL_SCANCODE_SEMICOLON, true, 0xBA},       // German o-umlaut
      {0x3C, SDL_SCANCODE_NONUSBACKSLASH, true, 0xE2},  // '<' beside the left Shift
      // Keys without a number.
      {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, true, 0},
      {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, true, 0},
  };
  for (const tKeyCase& c : cases) {
    // A failing row does not stop the loop, and all rows share this line, so the message has to
    // name the key.
    EXPECT_EQ(qel::VirtualKeyFromSdl(c.m_Key, c.m_Scancode, c.m_bNumLock), c.m_iVirtualKey)
        << SDL_GetScancodeName(c.m_Scancode) << " key " << c.m_Key << " num lock " << c.m_bNumLock;
  }
}

// Only keys whose character must be made from the key press have one here. Space and 'a' give 0
// because SDL delivers them as text, and a value here would type them twice. Delete gives 0
// although its SDL keycode is itself a character code, 127, so returning small keycodes unchanged
// would fail this row.
TEST(SdlKeys, ControlCharacters) {
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
      {SDLK_ESCAPE, 27},   {SDLK_a, 0},   {SDLK_SPACE, 0},   {SDLK_DELETE, 0},
  };
  for (const auto& [key, iChar] : cases) EXPECT_EQ(qel::ControlCharFromSdl(key), iChar) << key;
}

}  // namespace
