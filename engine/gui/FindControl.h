#pragma once
// Finding a window's control by name, quietly within a known window or by the window's name with
// the misses reported.
#include <string>

namespace qel {
class cCtrl;
class cWindow;
}  // namespace qel

// The window's first control of that name, or null (nothing is logged).
qel::cCtrl* GetControl(const qel::cWindow* pWindow, const std::string& sControl);
// The control of that name in the GUI's window of that name, or null. With bReport a missing
// window or control is logged as a warning.
qel::cCtrl* FindControl(const std::string& sWindow, const std::string& sControl, bool bReport);
