// The editor's drawing: the grey background, the layers that are not hidden with the objects' editor
// drawing, the rubber band, and the information overlay (outlines of the selection, the lines of the
// hovered object, the frame's counters).
#include "engine/platform/Game.h"
#include "engine/render/Font.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/Format.h"
#include "game/scene/AppServices.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"
#include "game/scene/SceneEditor.h"
#include "game/scene/particles/ScreenEffects.h"

namespace {
// Draws one editor frame in two coordinate spaces. After the background and the layers, the
// camera's matrix is set for what belongs to the scene: outlines, the hovered object's lines and
// the rubber band. The view matrix is then reset for the counters, which sit at fixed screen
// positions. Quads queued in the shared batch are flushed before the matrix changes back, so the
// order of the stages must be kept.
constexpr uint32_t kEditorBackground = 0xFFC0C0C0;  // light grey behind the layers
constexpr uint32_t kRubberBandColour = 0x40000080;  // translucent dark blue
constexpr float kInfoLineTop = 25.0f;               // units above the hovered frame of its three lines
constexpr float kInfoLineStep = 10.0f;              // units between them
constexpr vec2 kCountersAt{3.0f, 755.0f};           // the frame's counters, screen units
constexpr vec2 kParticlesAt{3.0f, 745.0f};          // the screen effects' particle counts

// The batch keeps its quads after drawing them, so without the clear the next flush would draw
// them again.
void Flush(qel::cSpriteBatch* pBatch) {
  if (!pBatch) return;
  pBatch->Flush();
  pBatch->Clear();
}
}  // namespace

void cBaseWidget::DrawSystemText(const std::string& sText, vec2 point) {
  if (g_pAppServices) g_pAppServices->DrawSystemText(sText, point.x, point.y);
}

void cBaseWidget::DrawEditorText(qel::cSpriteBatch* pBatch, const std::string& sText, vec2 point) {
  if (pBatch) pBatch->DrawText(qel::cFont::Find(kSystemFont), sText, point.x, point.y, kEditorTextColour);
}

void cBaseWidget::DrawEditor(qel::cSpriteBatch* pBatch) {
  if (pBatch) {
    pBatch->AddQuad(nullptr, qel::kWholeTexture, {0.0f, 0.0f, kScreenWidth, kScreenHeight},
                    kEditorBackground);
    Flush(pBatch);
  }
  DrawLayerObjects(pBatch, true);
  if (qel::g_pRender) {
    // Layers may be drawn with other blend modes, so alpha blending and the camera's matrix are
    // set again before anything in scene units follows.
    qel::g_pRender->SetBlendMode(kLayerBlendAlpha);
    qel::g_pRender->SetTransform(m_Camera.GetMatrix(), qel::kTransformView);
  }
  if (m_iEditorFlags & kEditorInfo) {
    for (cObject* pObject : m_vSelection) pObject->DrawDebug();
    Flush(pBatch);
    // UpdateEditor hovers over objects of all layers, so the frozen and hidden ones are dropped
    // here.
    if (m_pEditorHovered && !IsLayerFrozen(m_pEditorHovered->GetLayer()) &&
        !IsLayerHidden(m_pEditorHovered->GetLayer())) {
      const cObject& object = *m_pEditorHovered;
      const rect frame = object.GetFrameRect();
      const float x = object.GetDrawPosition().x;
      // The y axis points up, so this is the upper edge. A frame at y 100 with height 50 puts the
      // three lines at 175, 165 and 155.
      const float fTop = frame.y + frame.h;
      DrawSystemText(qel::Format("ID: ^6%i^^, Name: ^6%s^^", object.GetId(), object.GetName()),
                     {x, fTop + kInfoLineTop});
      DrawSystemText(qel::Format("Type: ^6%s^^", object.GetKind()), {x, fTop + kInfoLineTop - kInfoLineStep});
      DrawSystemText(qel::Format("Data: ^6%i^^, Tag: ^6%s^^", object.GetGroup(), object.GetTag()),
                     {x, fTop + kInfoLineTop - 2.0f * kInfoLineStep});
    }
  }
  // The band is drawn with its raw signed sides, whatever the information flag says. It shows
  // nothing until both sides differ from zero, and the release that zeroes it ends its drawing.
  if (pBatch && m_RubberBand.w != 0.0f && m_RubberBand.h != 0.0f) {
    const rect band = m_RubberBand;
    pBatch->AddQuad(nullptr, qel::kWholeTexture, {band.x, band.y, band.w, band.h}, kRubberBandColour);
    Flush(pBatch);
  }
  if (qel::g_pRender) qel::g_pRender->SetTransform(qel::Matrix4(), qel::kTransformView);
  if (m_iEditorFlags & kEditorInfo) DrawEditorOverlay(pBatch);
}

void cBaseWidget::DrawEditorOverlay(qel::cSpriteBatch* pBatch) {
  const int iFps = qel::g_pGame ? qel::g_pGame->GetFrameRate() : 0;
  // The counters come from the last finished frame, as this one is still being drawn; without a
  // renderer they are zeros.
  const qel::tFrameCounters counters =
      qel::g_pRender ? qel::g_pRender->GetLastFrameCounters() : qel::tFrameCounters{};
  DrawEditorText(
      pBatch, qel::Format("fps: %i, dips: %i, poly: %i", iFps, counters.m_iDrawCalls, counters.m_iPrimitives),
      kCountersAt);
  if (cScreenEffects* pEffects = GetScreenEffects()) {
    DrawEditorText(pBatch,
                   qel::Format("rain: %i, snow: %i, stars: %i, shine: %i", pEffects->GetRain().CountAlive(),
                               pEffects->GetSnow().CountAlive(), pEffects->GetStars().CountAlive(),
                               pEffects->GetRays().CountAlive()),
                   kParticlesAt);
  }
  Flush(pBatch);
}
