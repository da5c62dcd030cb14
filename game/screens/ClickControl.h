#pragma once
// A click on a window's control by its name, as if the player had made it: message 48 with the
// control's id, queued for the next fixed step whatever state the control is in.
#include <cstdint>
#include <string>

namespace qel {
class cWindow;
}

// False without a window. A name no control has queues the click with the control count as id,
// which matches no control.
bool ClickControl(qel::cWindow* pWindow, const std::string& sControl);
// Enter, Escape and Space, the keys that leave a screen, click that control; false for other keys.
bool ClickOnLeaveKey(qel::cWindow* pWindow, uint32_t uKey, const std::string& sControl);
// The same on the GUI's window of that name; false, quietly, when there is no such window.
bool ClickControlByWindowName(const std::string& sWindow, const std::string& sControl);
