/*
 * Grabs the last presented frame, puts a P6 header before its pixels and writes both as one file
 * in a single atomic write.
 */
#include "engine/platform/FrameCapture.h"

#include <cstdint>
#include <vector>

#include "engine/render/FrameGrab.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"

namespace qel {

bool WriteFrameCapture(const std::string& sPath) {
  tPixelRect rect;
  std::vector<uint8_t> vRgb;
  if (!GrabPresentedFrame(rect, vRgb)) {
    LogWarning("FrameCapture", "No frame to write to %s", sPath);
    return false;
  }
  // A 1920 by 1080 frame gets the lines "P6", "1920 1080" and "255", with the pixel bytes straight
  // after the last line break.
  const std::string sHeader =
      "P6\n" + std::to_string(rect.m_iWidth) + " " + std::to_string(rect.m_iHeight) + "\n255\n";
  std::vector<uint8_t> vFile(sHeader.begin(), sHeader.end());
  const size_t iRowBytes = static_cast<size_t>(rect.m_iWidth) * 3;
  // The last grabbed row is copied first, which reverses the row order for the top-down PPM
  // layout.
  for (int iRow = rect.m_iHeight - 1; iRow >= 0; --iRow) {
    const auto itRow = vRgb.begin() + static_cast<std::ptrdiff_t>(iRow * iRowBytes);
    vFile.insert(vFile.end(), itRow, itRow + static_cast<std::ptrdiff_t>(iRowBytes));
  }
  const bool bWritten = cFileSystem::WriteFileAtomic(cPath(sPath), vFile.data(), vFile.size());
  if (bWritten) LogInfo("FrameCapture", "Frame written to %s", sPath);
  return bWritten;
}

}  // namespace qel
