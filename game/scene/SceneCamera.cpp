// The scene's camera and its play drawing: zoom easing, scrolling, the conversions between window,
// virtual screen and scene, and the ten layers drawn under the camera with the overlays above them.
#include <cmath>

#include "engine/platform/Shell.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/overlays/FloatingTexts.h"
#include "game/scene/Object.h"
#include "game/scene/particles/ScreenEffects.h"

namespace {
constexpr float kZoomSettled = 0.0001f;     // zoom this close to its target stops easing
constexpr float kZoomEaseRate = 3.0f;       // per second, times the distance to the target
constexpr float kZoomEaseMinStep = 0.001f;  // an easing step below this lands on the target
constexpr float kScrollDamping = 5.0f;      // per second: the speed is divided by 1 + 5 x seconds
constexpr float kScrollStopped = 0.001f;    // units per second below which a speed component is 0

void GetWindowSize(int& iWidth, int& iHeight) {
  iWidth = 0;
  iHeight = 0;
  if (qel::g_pShell) qel::g_pShell->GetPlatform().GetClientSize(iWidth, iHeight);
}

float Settle(float fSpeed) { return std::fabs(fSpeed) < kScrollStopped ? 0.0f : fSpeed; }
}  // namespace

void cBaseWidget::UpdateZoom() { m_Camera.UpdateZoom(); }

vec2 cBaseWidget::WindowToScreen(vec2 pixel) const {
  int iWidth = 0, iHeight = 0;
  GetWindowSize(iWidth, iHeight);
  return WindowToScreenPoint(pixel, iWidth, iHeight);
}

vec2 cBaseWidget::ScreenToScene(vec2 point) const { return m_Camera.ScreenToScene(point); }
rect cBaseWidget::SceneRectToScreen(const rect& r) const { return m_Camera.SceneRectToScreen(r); }
vec2 cBaseWidget::SceneToScreen(vec2 point) const { return m_Camera.SceneToScreen(point); }
tScreenRange cBaseWidget::GetWindowScreenRange() {
  int iWidth = 0, iHeight = 0;
  GetWindowSize(iWidth, iHeight);
  return GetScreenRange(iWidth, iHeight);
}

vec2 cBaseWidget::GetMouseScenePos() const { return ScreenToScene(GetCursorScreenPos()); }

vec2 cBaseWidget::GetCursorScreenPos() {
  if (!qel::g_pShell) return {kScreenWidth * 0.5f, kScreenHeight * 0.5f};
  int iX = 0, iY = 0, iWidth = 0, iHeight = 0;
  qel::g_pShell->GetPlatform().GetCursorPos(iX, iY);
  GetWindowSize(iWidth, iHeight);
  return WindowToScreenPoint({static_cast<float>(iX), static_cast<float>(iY)}, iWidth, iHeight);
}

void cBaseWidget::SetSceneSize(float fWidth, float fHeight) { m_Camera.SetSceneSize(fWidth, fHeight); }
void cBaseWidget::SetCameraCentre(float x, float y) { m_Camera.SetCentre({x, y}); }
void cBaseWidget::SetCameraOffset(float x, float y) { m_Camera.SetOffset({x, y}); }
void cBaseWidget::SetZoom(float fZoom) { m_Camera.SetZoom(fZoom); }

void cBaseWidget::Update(float fFrameTime) {
  if (m_iMode == kModePlay || m_iMode == kModeEditor) UpdateView(fFrameTime);
  // The weather goes on whatever the mode.
  if (cScreenEffects* pEffects = GetScreenEffects()) pEffects->Update(fFrameTime);
}

void cBaseWidget::UpdateView(float fFrameTime) {
  const float fZoom = m_Camera.GetZoom();
  const float fTarget = m_Camera.GetTargetZoom();
  if (std::fabs(fTarget - fZoom) > kZoomSettled) {
    const float fStep = (fTarget - fZoom) * kZoomEaseRate;
    SetZoom(std::fabs(fStep) < kZoomEaseMinStep ? fTarget : fZoom + fStep * fFrameTime);
  }
  const vec2 speed = m_Camera.GetScrollSpeed();
  if (speed != vec2{}) {
    const vec2 centre = m_Camera.GetCentre() + speed * fFrameTime;
    SetCameraCentre(centre.x, centre.y);
    const vec2 damped = speed / (1.0f + kScrollDamping * fFrameTime);
    m_Camera.SetScrollSpeed({Settle(damped.x), Settle(damped.y)});
  }
  for (auto& vLayer : m_aLayers) {
    for (cObject* pObject : vLayer) pObject->UpdateBlend(fFrameTime);
  }
}

void cBaseWidget::DrawLayerObjects(qel::cSpriteBatch* pBatch, bool bEditor) {
  qel::cRender* pRender = qel::g_pRender;
  if (pRender) pRender->SetTransform(m_Camera.GetMatrix(), qel::kTransformView);
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
    if (bEditor && IsLayerHidden(iLayer)) continue;
    const tObjectList& vLayer = m_aLayers[static_cast<size_t>(iLayer)];
    if (pRender) pRender->SetBlendMode(GetLayerBlending(iLayer));
    if (!vLayer.empty()) {
      for (cObject* pObject : vLayer) {
        if (bEditor) {
          pObject->DrawPass2();
        } else {
          pObject->Draw();
        }
      }
      if (pBatch) {
        pBatch->Flush();
        pBatch->Clear();
      }
    }
    if (!bEditor) DrawLayer(pBatch, iLayer);
    if (cScreenEffects* pEffects = GetScreenEffects()) pEffects->Draw(m_Camera.GetMatrix(), iLayer);
    // The light rays leave additive blending on.
    if (pRender) pRender->SetBlendMode(kLayerBlendOff);
  }
  // What follows is drawn in screen space.
  if (pRender) pRender->SetTransform(qel::Matrix4(), qel::kTransformView);
}

void cBaseWidget::DrawLayers(qel::cSpriteBatch* pBatch) {
  DrawLayerObjects(pBatch, false);
  // The objects' work bars and order signs, the hints, then the popups.
  qel::cRender* pRender = qel::g_pRender;
  if (pRender) pRender->SetBlendMode(kLayerBlendAlpha);
  for (const auto& vLayer : m_aLayers) {
    for (cObject* pObject : vLayer) pObject->DrawOverlay();
  }
  UpdateHints(pBatch);
  if (pBatch) {
    pBatch->Flush();
    pBatch->Clear();
  }
  if (m_pFloatingTexts) m_pFloatingTexts->Draw(m_Camera.GetMatrix());
  if (pRender) pRender->SetBlendMode(kLayerBlendOff);
  for (const tPopup& popup : m_vPopups) DrawPopup(popup);
  DrawTalkPanel(pBatch);
}

void cBaseWidget::DrawLayer(qel::cSpriteBatch*, int) {}

void cBaseWidget::UpdateHints(qel::cSpriteBatch*) {}
