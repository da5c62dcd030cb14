/*
 * Maps SDL keys to Windows virtual-key numbers for key events, and back to SDL scancodes for
 * callers that start from a virtual key. The forward way mixes two views of a key: letters and
 * punctuation go first by the character the layout types, the rest by physical position. The way
 * back goes by position alone, reusing the main table. A third mapping gives the control
 * characters of a few editing keys. Zero, or SDL_SCANCODE_UNKNOWN on the way back, means no match.
 */
#include "engine/platform/sdl/SdlKeys.h"

namespace qel {

namespace {

// One row of a position table. Several scancodes may share a virtual key, so row order matters
// when the table is read backwards.
struct tKeyPair {
  SDL_Scancode m_Scancode;
  int m_iVirtualKey;
};

// Keys by position. Shift, Ctrl and Alt give the side-less numbers, as key-down messages do.
constexpr tKeyPair kKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 0x08},   {SDL_SCANCODE_TAB, 0x09},
    {SDL_SCANCODE_RETURN, 0x0D},      {SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_CAPSLOCK, 0x14},    {SDL_SCANCODE_ESCAPE, 0x1B},
    {SDL_SCANCODE_SPACE, 0x20},       {SDL_SCANCODE_PAGEUP, 0x21},
    {SDL_SCANCODE_PAGEDOWN, 0x22},    {SDL_SCANCODE_END, 0x23},
    {SDL_SCANCODE_HOME, 0x24},        {SDL_SCANCODE_LEFT, 0x25},
    {SDL_SCANCODE_UP, 0x26},          {SDL_SCANCODE_RIGHT, 0x27},
    {SDL_SCANCODE_DOWN, 0x28},        {SDL_SCANCODE_PRINTSCREEN, 0x2C},
    {SDL_SCANCODE_INSERT, 0x2D},      {SDL_SCANCODE_DELETE, 0x2E},
    {SDL_SCANCODE_LGUI, 0x5B},        {SDL_SCANCODE_RGUI, 0x5C},
    {SDL_SCANCODE_APPLICATION, 0x5D}, {SDL_SCANCODE_KP_0, 0x60},
    {SDL_SCANCODE_KP_1, 0x61},        {SDL_SCANCODE_KP_2, 0x62},
    {SDL_SCANCODE_KP_3, 0x63},        {SDL_SCANCODE_KP_4, 0x64},
    {SDL_SCANCODE_KP_5, 0x65},        {SDL_SCANCODE_KP_6, 0x66},
    {SDL_SCANCODE_KP_7, 0x67},        {SDL_SCANCODE_KP_8, 0x68},
    {SDL_SCANCODE_KP_9, 0x69},        {SDL_SCANCODE_KP_MULTIPLY, 0x6A},
    {SDL_SCANCODE_KP_PLUS, 0x6B},     {SDL_SCANCODE_KP_MINUS, 0x6D},
    {SDL_SCANCODE_KP_PERIOD, 0x6E},   {SDL_SCANCODE_KP_DIVIDE, 0x6F},
    {SDL_SCANCODE_KP_ENTER, 0x0D},    {SDL_SCANCODE_F1, 0x70},
    {SDL_SCANCODE_F2, 0x71},          {SDL_SCANCODE_F3, 0x72},
    {SDL_SCANCODE_F4, 0x73},          {SDL_SCANCODE_F5, 0x74},
    {SDL_SCANCODE_F6, 0x75},          {SDL_SCANCODE_F7, 0x76},
    {SDL_SCANCODE_F8, 0x77},          {SDL_SCANCODE_F9, 0x78},
    {SDL_SCANCODE_F10, 0x79},         {SDL_SCANCODE_F11, 0x7A},
    {SDL_SCANCODE_F12, 0x7B},         {SDL_SCANCODE_F13, 0x7C},
    {SDL_SCANCODE_F14, 0x7D},         {SDL_SCANCODE_F15, 0x7E},
    {SDL_SCANCODE_F16, 0x7F},         {SDL_SCANCODE_F17, 0x80},
    {SDL_SCANCODE_F18, 0x81},         {SDL_SCANCODE_F19, 0x82},
    {SDL_SCANCODE_F20, 0x83},         {SDL_SCANCODE_F21, 0x84},
    {SDL_SCANCODE_F22, 0x85},         {SDL_SCANCODE_F23, 0x86},
    {SDL_SCANCODE_F24, 0x87},         {SDL_SCANCODE_NUMLOCKCLEAR, 0x90},
    {SDL_SCANCODE_SCROLLLOCK, 0x91},  {SDL_SCANCODE_LSHIFT, 0x10},
    {SDL_SCANCODE_RSHIFT, 0x10},      {SDL_SCANCODE_LCTRL, 0x11},
    {SDL_SCANCODE_RCTRL, 0x11},       {SDL_SCANCODE_LALT, 0x12},
    {SDL_SCANCODE_RALT, 0x12},        {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_EQUALS, 0xBB},      {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD},       {SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, 0xBF},       {SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB}, {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_NONUSHASH, 0xDC},   {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},  {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

// The keypad with Num Lock off: the navigation keys printed on it.
constexpr tKeyPair kKeypadNavigation[] = {
    {SDL_SCANCODE_KP_0, 0x2D}, {SDL_SCANCODE_KP_1, 0x23},      {SDL_SCANCODE_KP_2, 0x28},
    {SDL_SCANCODE_KP_3, 0x22}, {SDL_SCANCODE_KP_4, 0x25},      {SDL_SCANCODE_KP_5, 0x0C},
    {SDL_SCANCODE_KP_6, 0x27}, {SDL_SCANCODE_KP_7, 0x24},      {SDL_SCANCODE_KP_8, 0x26},
    {SDL_SCANCODE_KP_9, 0x21}, {SDL_SCANCODE_KP_PERIOD, 0x2E},
};

// Punctuation by the character the key types, as the layout places it.
struct tCharPair {
  SDL_Keycode m_Key;
  int m_iVirtualKey;
};
// Looked up before kKeys so that the layout wins over the position: on a German keyboard the key
// at the US slash position types a minus and gives 0xBD, not 0xBF.
constexpr tCharPair kPunctuation[] = {
    {SDLK_SEMICOLON, 0xBA}, {SDLK_EQUALS, 0xBB},       {SDLK_COMMA, 0xBC},     {SDLK_MINUS, 0xBD},
    {SDLK_PERIOD, 0xBE},    {SDLK_SLASH, 0xBF},        {SDLK_BACKQUOTE, 0xC0}, {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC}, {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},
};

// Returns the first match, or 0 when there is none; 0 can mean that because no row holds it as a
// virtual key. Callers rely on it to fall through to the next table.
template <size_t N>
int Find(const tKeyPair (&table)[N], SDL_Scancode scancode) {
  for (const tKeyPair& pair : table) {
    if (pair.m_Scancode == scancode) return pair.m_iVirtualKey;
  }
  return 0;
}

template <size_t N>
int Find(const tCharPair (&table)[N], SDL_Keycode key) {
  for (const tCharPair& pair : table) {
    if (pair.m_Key == key) return pair.m_iVirtualKey;
  }
  return 0;
}

}  // namespace

// The order of the lookups decides the result, going from what the layout types to where the key
// sits. Moving the position tables up would give US punctuation on other layouts.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, bool bNumLock) {
  // SDL keycodes for letters are the lower-case characters in sequence, so the offset from 'a'
  // carries over. On a French keyboard the key at the US Q position types a, so it gives 'A'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  // The digit row is '1'..'9', '0' on every layout, also where it types other characters unshifted.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
  // SDL numbers the digit row 1 to 9 and then 0, so zero cannot share the arithmetic above.
  if (scancode == SDL_SCANCODE_0) return '0';
  if (const int iPunctuation = Find(kPunctuation, key)) return iPunctuation;
  // With Num Lock off, keypad 7 gives Home, 0x24; with it on, the search goes on to kKeys and
  // gives 0x67. Keypad Enter and the operators are not in the navigation table, so they give the
  // same number either way.
  if (!bNumLock) {
    if (const int iNavigation = Find(kKeypadNavigation, scancode)) return iNavigation;
  }
  if (const int iKey = Find(kKeys, scancode)) return iKey;
  // A layout without Latin letters: the letter printed at that place on a US keyboard.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
  return 0;
}

// Where kKeys has several keys for one number, the first row wins: 0x0D gives the main Enter
// rather than the keypad's, and 0x10 gives the left Shift. Navigation numbers give the dedicated
// keys, as the keypad navigation table is not searched.
SDL_Scancode ScancodeFromVirtualKey(int iKey) {
  // These sided numbers are absent from kKeys, which holds the side-less ones, so they need their
  // own table to tell left from right.
  constexpr tKeyPair kSidedModifiers[] = {
      {SDL_SCANCODE_LSHIFT, 0xA0}, {SDL_SCANCODE_RSHIFT, 0xA1}, {SDL_SCANCODE_LCTRL, 0xA2},
      {SDL_SCANCODE_RCTRL, 0xA3},  {SDL_SCANCODE_LALT, 0xA4},   {SDL_SCANCODE_RALT, 0xA5},
  };
  for (const tKeyPair& pair : kSidedModifiers) {
    if (pair.m_iVirtualKey == iKey) return pair.m_Scancode;
  }
  // Letters go by their US position, without asking the current layout: 'C' is two places after
  // SDL_SCANCODE_A.
  if (iKey >= 'A' && iKey <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (iKey - 'A'));
  for (const tKeyPair& pair : kKeys) {
    if (pair.m_iVirtualKey == iKey) return pair.m_Scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

// Gives the character that goes with a key-down for keys that type no text, or 0 for the others.
// Both Enter keys give 13, so the receiver need not tell them apart.
int ControlCharFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    default:
      return 0;
  }
}

}  // namespace qel
