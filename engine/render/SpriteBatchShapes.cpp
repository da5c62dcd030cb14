// Lines and circles of the sprite batch.
#include <algorithm>
#include <cmath>

#include "engine/render/SpriteBatch.h"

namespace qel {

namespace {

constexpr int kMinCircleSegments = 3;  // fewer segments make no circle
constexpr float kHalf = 0.5f;

}  // namespace

void cSpriteBatch::AddLine(const tFloatRect& uv, float fFromX, float fFromY, float fToX, float fToY,
                           float fThickness, uint32_t uColour) {
  tSpriteVertex* v = Reserve(nullptr, 6);
  if (!v) return;
  // (-s, c) is half the thickness at right angles to the line. A line to the right of thickness 4
  // has s = 0 and c = 2, so it covers 2 units above and below, with v1 on the upper side. Equal
  // end points give triangles without area.
  const float fAngle = std::atan2(fToY - fFromY, fToX - fFromX);
  const float s = std::sin(fAngle) * fThickness * kHalf;
  const float c = std::cos(fAngle) * fThickness * kHalf;
  const float u0 = uv.m_fX, u1 = uv.m_fX + uv.m_fWidth;
  const float v0 = uv.m_fY, v1 = uv.m_fY + uv.m_fHeight;
  const tSpriteVertex a1{fFromX - s, fFromY + c, 0.0f, uColour, u0, v1};
  const tSpriteVertex a2{fFromX + s, fFromY - c, 0.0f, uColour, u0, v0};
  const tSpriteVertex b1{fToX - s, fToY + c, 0.0f, uColour, u1, v1};
  const tSpriteVertex b2{fToX + s, fToY - c, 0.0f, uColour, u1, v0};
  v[0] = a1;
  v[1] = a2;
  v[2] = b1;
  v[3] = b1;
  v[4] = a2;
  v[5] = b2;
}

int cSpriteBatch::AddCircle(const cTexture* pTexture, const tFloatRect& uv, float fCentreX, float fCentreY,
                            float fRadius, int iSegments, float fStart, float fEnd, uint32_t uColour) {
  iSegments = std::max(iSegments, kMinCircleSegments);
  // Far too many segments ask for more than a batch holds, without overflowing: Reserve refuses.
  tSpriteVertex* v = Reserve(pTexture, iSegments < kMaxVertices ? iSegments * 3 : kMaxVertices);
  // At most 21845 segments fit, as 21845 * 3 = 65535 is still below kMaxVertices.
  if (!v) return 0;
  // Negative when fEnd lies before fStart; the sector then runs clockwise.
  const float fStep = (fEnd - fStart) / static_cast<float>(iSegments);
  const float fHalfU = uv.m_fWidth * kHalf, fHalfV = uv.m_fHeight * kHalf;
  const tSpriteVertex centre{fCentreX, fCentreY, 0.0f, uColour, uv.m_fX + fHalfU, uv.m_fY + fHalfV};
  // The same cosine and sine place the point and its texture coordinates: angle 0 is the rightmost
  // point and takes the middle of the texture's right edge.
  const auto rim = [&](float fAngle) {
    const float c = std::cos(fAngle), s = std::sin(fAngle);
    return tSpriteVertex{fCentreX + c * fRadius,   fCentreY + s * fRadius,  0.0f, uColour,
                         centre.m_fU + fHalfU * c, centre.m_fV + fHalfV * s};
  };
  // Runs are drawn as separate triangles, so each one repeats the centre and shares its second rim
  // point with the next.
  for (int i = 0; i < iSegments; ++i, v += 3) {
    const float fAngle = fStart + static_cast<float>(i) * fStep;
    v[0] = centre;
    v[1] = rim(fAngle);
    v[2] = rim(fAngle + fStep);
  }
  // The count after raising it to the minimum: a request for 1 answers 3.
  return iSegments;
}

}  // namespace qel
