/*
 * Keeps viewports and transforms in the caller's conventions, with y upwards and clip depth -1..1,
 * and converts them to the device's only on sending. A viewport or transform equal to the one held
 * is not sent again. Begin2D sets up both for 2-D drawing. SetClipRect then clips by shrinking the
 * device viewport and changing the projection to compensate, so it needs the drawing transforms in
 * place first. An empty rectangle ends the clip and restores the projection and viewport saved
 * when it began.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Render.h"
#include "engine/render/VirtualScreen.h"

// Viewports, transforms, the 2-D set-up with side bars, and clipping.
namespace qel {

namespace {

// The minus sign puts larger z nearer: z = 128 gives -1, which SendTransform turns into device
// depth 0, and z = -128 gives depth 1.
constexpr float kDepthScale2D = -0.0078125f;    // z of 2-D drawing: -128..128 stays visible
constexpr float kEdgeEpsilon = 1.0f / 1024.0f;  // pixels: an edge this close to a pixel centre covers it

// The width of each side bar in virtual units (negative for windows wider than 1366 : 768), computed in
// 32-bit floats.
float GetSideBar(int iWidth, int iHeight) {
  if (iHeight < 1) return 0.0f;
  const float fWidth = static_cast<float>(iWidth);
  const float fHeight = static_cast<float>(iHeight);
  const float fScale = fHeight / static_cast<float>(kVirtualHeight);
  // Below kNarrowAspect the bar stops growing and keeps the width it has at that aspect. A wide
  // window of 1536 x 768 takes the other branch: (1366 - 1536) / 2 = -85.
  if (fWidth / fHeight < kNarrowAspect)
    return (fHeight * kVirtualAspect - fHeight * kNarrowAspect) * 0.5f / fScale;
  return (fHeight * kVirtualAspect - fWidth) * 0.5f / fScale;
}

// The first pixel whose centre lies at or after a continuous coordinate.
int FirstPixelFrom(float fEdge) { return static_cast<int>(std::ceil(fEdge - kEdgeEpsilon)); }

}  // namespace

uint32_t tVertexFormat::GetFvf() const {
  uint32_t uFvf = FvfTexCoords(std::clamp(m_iTexCoords, 0, 4));
  if (m_bPosition) uFvf |= kFvfPosition;
  if (m_bNormal) uFvf |= kFvfNormal;
  if (m_bColour) uFvf |= kFvfDiffuse;
  return uFvf;
}

// Callers measure y from the bottom, the device from the top: with a full height of 768, a
// rectangle at y = 100 of height 200 starts at row 468.
tViewport cRender::ToDeviceViewport(const tPixelRect& rect) const {
  return tViewport{rect.m_iX,     m_FullViewport.m_iHeight - rect.m_iY - rect.m_iHeight,
                   rect.m_iWidth, rect.m_iHeight,
                   0.0f,          1.0f};
}

tPixelRect cRender::GetEffectiveViewport() const {
  return m_Viewport.IsEmpty() ? m_FullViewport : m_Viewport;
}

void cRender::SendDeviceViewport(const tViewport& viewport) {
  // Before the first send m_DeviceViewport is empty and equals no viewport, so that send goes
  // through.
  if (!m_pDevice || m_DeviceViewport == viewport) return;
  m_pDevice->SetViewport(viewport);
  m_DeviceViewport = viewport;
}

void cRender::SetViewport(int x, int y, int iWidth, int iHeight) {
  if (!m_pDevice) return;
  if (iWidth < 1 || iHeight < 1) {
    // The full viewport is stored as an empty rectangle, so GetEffectiveViewport follows later
    // changes of m_FullViewport.
    m_Viewport = tPixelRect();
    if (!m_FullViewport.IsEmpty()) SendDeviceViewport(ToDeviceViewport(m_FullViewport));
    return;
  }
  m_Viewport = tPixelRect{x, y, iWidth, iHeight};
  SendDeviceViewport(ToDeviceViewport(m_Viewport));
}

void cRender::SetFullViewport(int x, int y, int iWidth, int iHeight) {
  // Only stored: the device keeps its viewport until a later call sends one.
  m_FullViewport = tPixelRect{x, y, iWidth, iHeight};
}

void cRender::GetVisibleRangeX(int& iLeft, int& iRight) const {
  const float fBar = GetSideBar(m_FullViewport.m_iWidth, m_FullViewport.m_iHeight);
  iLeft = static_cast<int>(fBar);
  iRight = static_cast<int>(static_cast<float>(kVirtualWidth) - fBar);
}

int cRender::GetTransformSlot(int iKind) const {
  // Each texture stage has its own slot, so a texture transform belongs to the stage current at
  // the call.
  return iKind == kTransformTexture0 ? kTransformTexture0 + m_iCurrentStage : iKind;
}

const Matrix4& cRender::GetTransform(int iKind) const {
  return m_amTransforms[GetTransformSlot(std::clamp(iKind, 0, static_cast<int>(kTransformTexture0)))];
}

void cRender::SetTransform(const Matrix4& matrix, int iKind) {
  if (iKind < kTransformProjection || iKind > kTransformTexture0) return;
  Matrix4& stored = m_amTransforms[GetTransformSlot(iKind)];
  // The comparison and the store use the caller's matrix, not the converted one, so GetTransform
  // and SetClipRect can work with it directly.
  if (stored == matrix) return;
  stored = matrix;
  SendTransform(iKind, matrix);
}

void cRender::SendTransform(int iKind, const Matrix4& matrix) {
  if (!m_pDevice) return;
  Matrix4 sent = matrix;
  if (iKind == kTransformProjection) {
    // The device's depth runs 0..1: z' = (z + w) / 2.
    Matrix4 depth;
    depth.At(2, 2) = 0.5f;
    depth.At(3, 2) = 0.5f;
    sent.SetProduct(matrix, depth);
  } else if (iKind == kTransformTexture0) {
    // Two-dimensional coordinates enter as (u, v, 1): rows 1, 2 and 4, columns 1 to 3.
    sent.Identity();
    // The third row would multiply a third coordinate that is not there, so it is dropped and the
    // translation row moves up into its place.
    const int aRows[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) sent.At(i, j) = matrix.At(aRows[i], j);
    }
    sent.At(2, 3) = 0.0f;
    m_pDevice->SetTransform(kTransformTexture0 + m_iCurrentStage, sent);
    return;
  }
  m_pDevice->SetTransform(iKind, sent);
}

void cRender::Begin2D(float fWidth, float fHeight, bool bBars) {
  SetViewport(0, 0, 0, 0);
  float fLeft = 0.0f;
  float fRight = fWidth;
  if (bBars) {
    int iLeft = 0, iRight = 0;
    GetVisibleRangeX(iLeft, iRight);
    fLeft = static_cast<float>(iLeft);
    fRight = static_cast<float>(iRight);
  }
  // Maps fLeft..fRight and 0..fHeight onto -1..1. With bars the horizontal range comes from the
  // window and fWidth is not used; an empty range leaves the projection as it was.
  if (fRight > fLeft && fHeight > 0.0f) {
    Matrix4 projection;
    projection.Scaling(2.0f / (fRight - fLeft), 2.0f / fHeight, kDepthScale2D);
    projection.At(3, 0) = -(fRight + fLeft) / (fRight - fLeft);
    projection.At(3, 1) = -1.0f;
    SetTransform(projection, kTransformProjection);
  }
  SetTransform(Matrix4().Translation(-0.5f, 0.5f, 0.0f), kTransformView);
  SetTransform(Matrix4(), kTransformWorld);
  // Texture rows are stored top row first while v grows upwards: v becomes 1 - v.
  Matrix4 flip;
  flip.Scaling(1.0f, -1.0f, 1.0f);
  flip.At(3, 1) = 1.0f;
  SetTransform(flip, kTransformTexture0);
  SetVertexFormat(kSpriteVertexFormat);
}

void cRender::SetClipRect(float x, float y, float fWidth, float fHeight) {
  if (!m_pDevice) return;
  const tViewport full = ToDeviceViewport(m_FullViewport);
  // During a clip this is the clip's own viewport. It matches the remapped projection, so a new
  // rectangle still lands on the pixels it would cover unclipped.
  const tViewport current = m_DeviceViewport.value_or(full);

  // The rectangle in device pixels (from the top), cut to the full viewport.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (fWidth > 0.0f && fHeight > 0.0f) {
    Matrix4 transform;
    transform.SetProduct(m_amTransforms[kTransformWorld], m_amTransforms[kTransformView]);
    transform.SetProduct(transform, m_amTransforms[kTransformProjection]);
    const vec3 a = TransformPoint(vec3(x, y, 0.0f), transform);
    const vec3 b = TransformPoint(vec3(x + fWidth, y + fHeight, 0.0f), transform);
    const auto toX = [&](float fClip) { return (fClip + 1.0f) * current.m_iWidth * 0.5f + current.m_iX; };
    const auto toY = [&](float fClip) { return (1.0f - fClip) * current.m_iHeight * 0.5f + current.m_iY; };
    // A transform may mirror the corners, hence min and max. x1 and y1 are the first pixels
    // outside, so rectangles that share an edge share no pixel.
    x0 = std::max(FirstPixelFrom(std::min(toX(a.x), toX(b.x))), full.m_iX);
    x1 = std::min(FirstPixelFrom(std::max(toX(a.x), toX(b.x))), full.m_iX + full.m_iWidth);
    y0 = std::max(FirstPixelFrom(std::min(toY(a.y), toY(b.y))), full.m_iY);
    y1 = std::min(FirstPixelFrom(std::max(toY(a.y), toY(b.y))), full.m_iY + full.m_iHeight);
  }

  // A rectangle wholly outside the full viewport ends the clip too, just as one without size does.
  if (x1 <= x0 || y1 <= y0) {
    if (m_bClipActive) {
      m_bClipActive = false;
      SetTransform(m_mSavedProjection, kTransformProjection);
      SendDeviceViewport(m_SavedViewport);
    }
    return;
  }
  // Saved only when a clip begins, so a further rectangle replaces the clip instead of nesting in
  // it.
  if (!m_bClipActive) {
    m_bClipActive = true;
    m_SavedViewport = current;
    m_mSavedProjection = m_amTransforms[kTransformProjection];
  }
  // Remap the saved projection's clip space from the saved viewport onto the clip rectangle, so that
  // everything drawn stays on the same pixels.
  const tViewport& saved = m_SavedViewport;
  const float fClipWidth = static_cast<float>(x1 - x0);
  const float fClipHeight = static_cast<float>(y1 - y0);
  const float fScaleX = saved.m_iWidth / fClipWidth;
  const float fScaleY = saved.m_iHeight / fClipHeight;
  Matrix4 remap;
  remap.Scaling(fScaleX, fScaleY, 1.0f);
  // Derived by turning saved clip x into a pixel and back through the new viewport. With a saved
  // width of 1000 at 0 and a clip of 500 at 250, the scale is 2 and the offset 2 - 1 - 1 = 0, so x
  // = -0.5, pixel 250, becomes -1.
  remap.At(3, 0) = fScaleX - 1.0f + 2.0f * (saved.m_iX - x0) / fClipWidth;
  remap.At(3, 1) = 1.0f - fScaleY - 2.0f * (saved.m_iY - y0) / fClipHeight;
  SetTransform(Matrix4().SetProduct(m_mSavedProjection, remap), kTransformProjection);
  SendDeviceViewport(tViewport{x0, y0, x1 - x0, y1 - y0, 0.0f, 1.0f});
}

}  // namespace qel
