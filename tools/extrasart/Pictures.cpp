/*
 * Three independent helpers on RGBA pixels whose colours are not multiplied by their alpha.
 * RenderWhole draws an SVG on a square canvas and cuts its rectangle out, Shrink averages source
 * areas weighted by how much of each pixel they cover, and LayOver blends one picture onto another
 * in place. They share no state.
 */
#include "tools/extrasart/Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace extrasart {

using spriteatlas::tPixels;

bool RenderWhole(const std::string& sSvg, double fScale, tPixels* pOut, std::string* pError) {
  spriteatlas::cSvgDrawing drawing;
  if (!drawing.Load(sSvg, pError)) return false;
  const int iWidth = static_cast<int>(std::lround(drawing.GetWidth() * fScale));
  const int iHeight = static_cast<int>(std::lround(drawing.GetHeight() * fScale));
  // For 400 by 225 the canvas is 400 square; for a longest side of 137 it is 138.
  const int iCanvas = 2 * ((std::max(iWidth, iHeight) + 1) / 2);  // even, so that the middle is whole
  const spriteatlas::tFramePose pose{{drawing.GetWidth() / 2.0, drawing.GetHeight() / 2.0}, fScale, 0.0, 0.0};
  tPixels canvas;
  if (!drawing.Render({}, pose, iCanvas, &canvas, pError)) return false;
  // Relies on the drawing's centre falling on the canvas middle. A height of 225 on a canvas of
  // 400 gives y0 = 200 - 112 = 88, and the cut runs to row 312 inclusive, hence the -1 below.
  const int x0 = iCanvas / 2 - iWidth / 2, y0 = iCanvas / 2 - iHeight / 2;
  *pOut = spriteatlas::CutPixels(canvas, {x0, y0, x0 + iWidth - 1, y0 + iHeight - 1});
  return true;
}

// The output sizes must be above zero, as the steps divide by them. Colours are averaged without
// regard to alpha, which is exact for opaque pictures such as the level shots.
tPixels Shrink(const tPixels& source, int x0, int y0, int iWidth, int iHeight, int iOutWidth,
               int iOutHeight) {
  tPixels out;
  out.m_iWidth = iOutWidth;
  out.m_iHeight = iOutHeight;
  out.m_vRgba.assign(static_cast<size_t>(iOutWidth) * iOutHeight * 4, 0);
  const double fStepX = static_cast<double>(iWidth) / iOutWidth,
               fStepY = static_cast<double>(iHeight) / iOutHeight;
  std::vector<double> vSum(4);
  for (int oy = 0; oy < iOutHeight; ++oy)
    for (int ox = 0; ox < iOutWidth; ++ox) {
      // The source area of the output pixel, its edge pixels counted by the part they cover.
      const double fLeft = x0 + ox * fStepX, fRight = fLeft + fStepX;
      const double fTop = y0 + oy * fStepY, fBottom = fTop + fStepY;
      std::fill(vSum.begin(), vSum.end(), 0.0);
      double fWeights = 0.0;
      // With a step of 2.5, output pixel 0 covers 0 to 2.5: source pixels 0 and 1 count fully and
      // pixel 2 by half. Output pixel 1 takes the other half of pixel 2.
      for (int sy = static_cast<int>(std::floor(fTop)); sy < static_cast<int>(std::ceil(fBottom)); ++sy) {
        const double fWy = std::min(fBottom, sy + 1.0) - std::max(fTop, static_cast<double>(sy));
        for (int sx = static_cast<int>(std::floor(fLeft)); sx < static_cast<int>(std::ceil(fRight)); ++sx) {
          const double fW = fWy * (std::min(fRight, sx + 1.0) - std::max(fLeft, static_cast<double>(sx)));
          // Rounding can push the area's far edge just past the last pixel; the edge pixel is then
          // used again instead of reading outside the picture.
          const int cx = std::clamp(sx, 0, source.m_iWidth - 1), cy = std::clamp(sy, 0, source.m_iHeight - 1);
          const uint8_t* p = &source.m_vRgba[(static_cast<size_t>(cy) * source.m_iWidth + cx) * 4];
          for (int c = 0; c < 4; ++c) vSum[c] += fW * p[c];
          fWeights += fW;
        }
      }
      uint8_t* pOut = &out.m_vRgba[(static_cast<size_t>(oy) * iOutWidth + ox) * 4];
      for (int c = 0; c < 4; ++c) pOut[c] = static_cast<uint8_t>(std::lround(vSum[c] / fWeights));
    }
  return out;
}

bool LayOver(const tPixels& top, tPixels* pBottom) {
  // Checked before any pixel is touched, so a refused picture stays unchanged.
  if (top.m_iWidth != pBottom->m_iWidth || top.m_iHeight != pBottom->m_iHeight) return false;
  for (size_t i = 0; i < top.m_vRgba.size(); i += 4) {
    const double a = top.m_vRgba[i + 3] / 255.0;
    uint8_t* p = &pBottom->m_vRgba[i];
    const double b = p[3] / 255.0;
    // The coverage of both layers: what the top leaves open, 1 - a, is filled by the bottom.
    const double fOut = a + b * (1.0 - a);
    // Each colour is weighted by its layer's share and divided by the total, since the stored
    // colours are not multiplied by alpha. Top 200 at alpha 128 over an opaque 100 gives 200 *
    // 0.502 + 100 * 0.498, about 150. Where both layers are fully transparent the division is
    // avoided and the colour becomes 0.
    for (int c = 0; c < 3; ++c)
      p[c] = fOut > 0.0
                 ? static_cast<uint8_t>(std::lround((top.m_vRgba[i + c] * a + p[c] * b * (1.0 - a)) / fOut))
                 : 0;
    p[3] = static_cast<uint8_t>(std::lround(fOut * 255.0));
  }
  return true;
}

}  // namespace extrasart
