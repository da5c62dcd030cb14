#pragma once
// SDL keys as the Windows virtual-key numbers the engine and the game use.
#include <SDL.h>

namespace qel {

// Letters and punctuation follow the keyboard layout (the key that types "a" is 'A'); the digit
// row is '0'..'9' on any layout and every other key is known by its position. With Num Lock off
// the keypad gives the navigation keys. 0 for a key that has no number.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, bool bNumLock);

// The key at the place of a virtual-key number: the sided Shift, Ctrl and Alt keys (0xA0 to 0xA5),
// the letters and the keys known by position (a side-less modifier gives its left key);
// SDL_SCANCODE_UNKNOWN for others.
SDL_Scancode ScancodeFromVirtualKey(int iKey);

// The character Windows types for a key that SDL reports only as a key: 8 backspace, 9 tab,
// 13 enter, 27 escape; 0 for any other key.
int ControlCharFromSdl(SDL_Keycode key);

}  // namespace qel
