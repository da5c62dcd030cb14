#pragma once
// The picture the window presented last, as the frame capture and the screenshots take it.
#include <cstdint>
#include <vector>

#include "engine/render/Render.h"

namespace qel {

// Red, green, blue bytes, rows from the bottom up, and the rectangle in client pixels; false when
// there is no renderer or no picture of the rectangle's size.
bool GrabPresentedFrame(tPixelRect& rect, std::vector<uint8_t>& vRgb);

}  // namespace qel
