/*
 * Chooses which part of a scene the virtual screen shows and converts points between scene units,
 * virtual screen units and window pixels. The camera's setters here store their value and run
 * UpdateZoom, which clamps zoom and centre in place and rebuilds translation and matrix. Set size
 * and zoom before the centre, since a centre clamped at a lower zoom is not restored by zooming
 * in.
 */
#include "game/scene/Camera.h"

#include <algorithm>
#include <cmath>

namespace {}  // namespace

tScreenRange GetScreenRange(int iWidth, int iHeight) {
  if (iWidth < 1 || iHeight < 1) return {};
  const float fWidth = static_cast<float>(iWidth);
  const float fHeight = static_cast<float>(iHeight);
  // The bar is measured in back buffer pixels, then divided by the pixels per virtual unit; at
  // 1024 x 768 that is (1366 - 1024) / 2 / 1 = 171.
  const float fBar = (fHeight * qel::kVirtualAspect - std::max(fWidth, fHeight * qel::kNarrowAspect)) * 0.5f /
                     (fHeight / kScreenHeight);
  return {std::trunc(fBar), std::trunc(kScreenWidth - fBar)};
}

vec2 WindowToScreenPoint(vec2 pixel, int iWidth, int iHeight) {
  if (iWidth < 1 || iHeight < 1) return {};  // a minimised window shows nothing to point at
  const tScreenRange range = GetScreenRange(iWidth, iHeight);
  const float fWidth = static_cast<float>(iWidth);
  const float fHeight = static_cast<float>(iHeight);
  return {std::trunc(range.m_fRight - range.m_fLeft) * pixel.x / fWidth + range.m_fLeft,
          (1.0f - pixel.y / fHeight) * kScreenHeight};
}

void cCamera::UpdateZoom() {
  const float fFit = std::min(kScreenHeight / m_SceneSize.y, kScreenWidth / m_SceneSize.x);
  // The upper limit is applied last, so a world whose fit exceeds 4 stays at 4 and is centred
  // below. A 2732 x 1536 world has fit 0.5, so a request for 0.2 becomes 0.5.
  m_fZoom = std::min(std::max(fFit, m_fZoom), kMaxZoom);
  m_Centre = {std::round(m_Centre.x), std::round(m_Centre.y)};
  const float fHalfWidth = kScreenWidth * 0.5f / m_fZoom;
  const float fHalfHeight = kScreenHeight * 0.5f / m_fZoom;
  // A world larger than the view keeps the view inside it; a smaller one is shown centred.
  if (m_SceneSize.x * m_fZoom > kScreenWidth) {
    m_Centre.x =
        std::min(m_SceneSize.x - fHalfWidth + m_fSideReach, std::max(fHalfWidth - m_fSideReach, m_Centre.x));
  } else {
    m_Centre.x = m_SceneSize.x * 0.5f;
  }
  if (m_SceneSize.y * m_fZoom > kScreenHeight) {
    m_Centre.y = std::min(m_SceneSize.y - fHalfHeight, std::max(fHalfHeight, m_Centre.y));
  } else {
    m_Centre.y = m_SceneSize.y * 0.5f;
  }
  // The offset enters after the clamp, so a shake can move the view past the world's edge while
  // the stored centre stays put.
  m_Translation = {fHalfWidth - m_Centre.x - m_Offset.x, fHalfHeight - m_Centre.y - m_Offset.y};
  qel::Matrix4 translation, scaling;
  translation.Translation(m_Translation.x, m_Translation.y, 0.0f);
  scaling.Scaling(m_fZoom, m_fZoom, 1.0f);
  m_Matrix.SetProduct(translation, scaling);
}

void cCamera::SetSceneSize(float fWidth, float fHeight) {
  // A world without extent would make the fit value infinite; it is read as the screen's size.
  m_SceneSize = {fWidth > 0.0f ? fWidth : kScreenWidth, fHeight > 0.0f ? fHeight : kScreenHeight};
  UpdateZoom();
}

void cCamera::SetCentre(vec2 centre) {
  m_Centre = centre;
  UpdateZoom();
}

void cCamera::SetOffset(vec2 offset) {
  m_Offset = offset;
  UpdateZoom();
}

void cCamera::SetZoom(float fZoom) {
  m_fZoom = fZoom;
  UpdateZoom();
}

vec2 cCamera::SceneToScreen(vec2 point) const { return (point + m_Translation) * m_fZoom; }

vec2 cCamera::ScreenToScene(vec2 point) const { return point / m_fZoom - m_Translation; }

rect cCamera::SceneRectToScreen(const rect& r) const {
  const vec2 corner = SceneToScreen({r.x, r.y});
  return {corner.x, corner.y, r.w, r.h};
}
