#pragma once
// The numbered messages that window functions and controls receive. Positions travel in lparam in
// virtual units, x in the low and y in the high 16 bits.
#include <cstdint>

namespace qel {

enum tWindowMessage : int {
  kMsgRightButton = 0,     // right button pressed or released; position
  kMsgDraw = 1,            //
  kMsgUpdate = 2,          // wparam: elapsed milliseconds
  kMsgKeyDown = 3,         // wparam: virtual-key code
  kMsgChar = 4,            // wparam: character code
  kMsgMouseMove = 5,       // position
  kMsgLeftDown = 6,        // position
  kMsgLeftUp = 7,          // position; for the wheel: wparam the value's float bits, lparam 0
  kMsgCreated = 8,         //
  kMsgGuiDestroyed = 9,    //
  kMsgShown = 10,          //
  kMsgHideRequest = 11,    //
  kMsgLaidOut = 12,        // created and its controls anchored
  kMsgRemoved = 14,        // taken off the shown list
  kMsgUpdateCursor = 15,   //
  kMsgResetFocus = 16,     // focus and hover reset
  kMsgMiddleDown = 17,     // position
  kMsgMiddleUp = 18,       // position
  kMsgHoverRest = 19,      // lparam: the control's id
  kMsgLocaleChanged = 20,  //
  kMsgMouseEnter = 32,     // lparam: the control's id
  kMsgMouseLeave = 33,     // lparam: the control's id
  kMsgFocusGained = 34,    //
  kMsgFocusLost = 35,      // to a control; also posted by an edit control on Enter with its id
  kMsgEditEnter = 35,      //
  kMsgClicked = 48,        // lparam: the control's id
  kMsgCheckToggled = 49,   // wparam: the new state; lparam: the control's id
  kMsgEditChanged = 50,    // lparam: the control's id
  kMsgSliderMoved = 51,    // wparam: the value truncated; lparam: the control's id
  kMsgEditLeft = 52,       // lparam: the control's id
  kMsgSelectionChanged = 53,  // of a list or toolbar; wparam: the item index; lparam: the control's id
};

// A left-button release that the button made, not the mouse wheel (which carries its value).
inline bool IsButtonRelease(int iMessage, uint32_t uParam) { return iMessage == kMsgLeftUp && uParam == 0; }

// A position packed as two unsigned 16-bit halves.
inline uint32_t PackPosition(int iX, int iY) {
  return (static_cast<uint32_t>(iX) & 0xFFFF) | ((static_cast<uint32_t>(iY) & 0xFFFF) << 16);
}
inline int PositionX(uint32_t uPosition) { return static_cast<int>(uPosition & 0xFFFF); }
inline int PositionY(uint32_t uPosition) { return static_cast<int>(uPosition >> 16); }

}  // namespace qel
