#include "game/shell/WidescreenBars.h"

int WidescreenBarWidth(float fWidth, float fHeight) {
  if (!(fHeight > 0.0f)) return 0;  // a minimised window has no picture to frame
  const float fScale = fHeight / kVirtualHeight;
  return static_cast<int>((fHeight * kVirtualAspect - fWidth) * 0.5f / fScale);
}

float WidescreenBandPixels(float fWidth, float fHeight) {
  const int iBar = WidescreenBarWidth(fWidth, fHeight);
  return iBar < 0 ? static_cast<float>(-iBar) * (fHeight / kVirtualHeight) : 0.0f;
}
