#pragma once
// A test hook: with the variable BRIMWALD_CAPTURE_FRAME set to a file name, the shell writes the
// first frame it presents to that file as a binary PPM picture (P6, 8-bit red, green, blue, rows
// from the top), so that headless tests can check the pixels the device produced.
#include <string>

namespace qel {

inline constexpr const char* kCaptureFrameVariable = "BRIMWALD_CAPTURE_FRAME";

// Captures the last presented frame from the renderer and writes it; false when either fails.
bool WriteFrameCapture(const std::string& sPath);

}  // namespace qel
