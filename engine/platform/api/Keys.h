#pragma once
// The keys and mouse buttons as the input events carry them: key events (kEventKeyDown,
// kWidgetKeyDown, the window message of a key) and the held-key question (IsKeyHeld) use the Windows
// virtual-key numbers, of which the engine and the game read these; a letter or digit key is its
// upper-case character ('E', '1').
namespace qel {

enum tVirtualKey : int {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
  kKeyEquals = 187,  // the "=" key, "+" with Shift
  kKeyComma = 188,
  kKeyMinus = 189,
  kKeyPeriod = 190,
  kKeyLeftShift = 0xA0,
  kKeyLeftControl = 0xA2,
};

// The button number of the mouse-button events.
enum tMouseButton : int {
  kMouseLeft = 0,
  kMouseMiddle = 1,
  kMouseRight = 2,
};

}  // namespace qel
