#pragma once
// Where the main window goes for a mode, from the desktop's work area, screen and frame sizes.
#include "engine/platform/api/Platform.h"

namespace qel {

inline constexpr int kClientWidth = 1366;           // client width of the window at its natural size, pixels
inline constexpr int kClientHeight = 768;           // client height of the window at its natural size, pixels
inline constexpr float kClientAspect = 1.7786459f;  // 1366 / 768

// Full screen covers the screen without a frame. Windowed is a framed window with a 1366 x 768
// client area, shrunk to the work area with the same aspect when it does not fit, and centred.
tWindowPlacement ComputeWindowPlacement(bool bFullscreen, const tRect& rcWorkArea, const tRect& rcScreen,
                                        const tFrameMetrics& frame);

}  // namespace qel
