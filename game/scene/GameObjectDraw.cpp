// Drawing of game objects: the work bar and the order signs over the scene, and the editor's lines
// to the attached children.
#include "engine/render/SpriteBatch.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr uint32_t kChildLineColour = 0xFF0000FF;  // editor line to an attached child, opaque blue
constexpr float kChildLineWidth = 2.0f;            // units
constexpr float kOrderSignStep = 0.3f;             // order signs overlap: step per sign width
}  // namespace

void cGameObject::DrawOverlay() {
  cBaseWidget* pScene = GetScene();
  if (!g_pLevelServices || !pScene) return;
  if (m_fRemainingWork > 0.0f && m_fWorkTime > 0.0f) {
    g_pLevelServices->DrawProgressBar(pScene->SceneToScreen(GetDrawPosition() + m_ProgressBarOffset),
                              GetWorkProgress());
  }
  if (m_iQueuedOrders > 0 && g_pLevelServices->HasOrderSign()) {
    const rect frame = GetFrameRect(0);
    vec2 point = pScene->SceneToScreen(
        {frame.x + frame.w + m_OrderIconOffset.x, frame.y + frame.h + m_OrderIconOffset.y});
    const float fStep = kOrderSignStep * g_pLevelServices->GetOrderSignWidth();
    for (int i = 0; i < m_iServicePlaces; ++i, point.x += fStep) g_pLevelServices->DrawOrderSign(point);
  }
}

void cGameObject::DrawDebug() {
  cObject::DrawDebug();
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const vec2 from = GetDrawPosition();
  for (const cObject* pChild : GetChildren()) {
    const vec2 to = pChild->GetDrawPosition();
    pBatch->AddLine(qel::kWholeTexture, from.x, from.y, to.x, to.y, kChildLineWidth, kChildLineColour);
  }
}
