/*
 * Works out the margin beside the picture in virtual units and scales a negative one back to
 * window pixels.
 */
#include "game/shell/WidescreenBars.h"

#include "engine/render/VirtualScreen.h"

int WidescreenBarWidth(float fWidth, float fHeight) {
  if (!(fHeight > 0.0f)) return 0;  // a minimised window has no picture to frame
  const float fScale = fHeight / static_cast<float>(qel::kVirtualHeight);
  // At 2560 x 1080 the scale is 1.40625: (1920.9375 - 2560) / 2 / 1.40625 = -227.2, cut to -227,
  // which makes bands of about 319 pixels.
  return static_cast<int>((fHeight * qel::kVirtualAspect - fWidth) * 0.5f / fScale);
}

float WidescreenBandPixels(float fWidth, float fHeight) {
  const int iBar = WidescreenBarWidth(fWidth, fHeight);
  return iBar < 0 ? static_cast<float>(-iBar) * (fHeight / static_cast<float>(qel::kVirtualHeight)) : 0.0f;
}
