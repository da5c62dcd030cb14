#include "engine/render/FrameGrab.h"

namespace qel {

namespace {

constexpr size_t kRgbBytes = 3;  // bytes of one captured pixel

}  // namespace

bool GrabPresentedFrame(tPixelRect& rect, std::vector<uint8_t>& vRgb) {
  return g_pRender && g_pRender->CaptureFrontBuffer(rect, vRgb) &&
         vRgb.size() == static_cast<size_t>(rect.m_iWidth) * rect.m_iHeight * kRgbBytes;
}

}  // namespace qel
