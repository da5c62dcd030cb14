/*
 * Routes drawing, the fixed step and events to the handlers of the scene's current mode, so one
 * widget can load, play and edit. SetMode is the gate between modes: the old mode hears of the
 * leave and may refuse, then the new one hears of the enter. Level events are queued while playing
 * and handed over later in one pass, and removed objects stay alive in a list of their own until
 * they are deleted.
 */
#include "game/scene/BaseWidget.h"
#include "game/scene/overlays/FloatingTexts.h"

#include <algorithm>

#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "engine/render/Render.h"
#include "game/scene/Object.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/scene/AppServices.h"

namespace {

// The 1366 x 768 virtual screen with the side bars of a narrower window.
void BeginVirtualScreen() {
  if (qel::g_pRender) qel::g_pRender->Begin2D(kScreenWidth, kScreenHeight, true);
}

// Plain vertex format and the full viewport for whatever is drawn next.
void RestoreDrawing() {
  if (!qel::g_pRender) return;
  qel::g_pRender->SetVertexFormat(qel::tVertexFormat());
  qel::g_pRender->SetViewport(0, 0, 0, 0);
}
}  // namespace

cBaseWidget::cBaseWidget(const std::string& sName) : qel::cWidget(sName) {
  for (int i = 0; i < kSceneLayerCount; ++i)
    m_aLayerBlending[static_cast<size_t>(i)] = i == kGroundLayer ? kLayerBlendOff : kLayerBlendAlpha;
}

cBaseWidget::~cBaseWidget() {
  // Removed objects that still sit in a layer are deleted once, from the removal list.
  for (auto& vLayer : m_aLayers) {
    for (cObject* pObject : vLayer) {
      if (std::find(m_vRemoved.begin(), m_vRemoved.end(), pObject) == m_vRemoved.end()) delete pObject;
    }
  }
  // Each pointer may stand in this list only once, as nothing here filters duplicates.
  for (cObject* pObject : m_vRemoved) delete pObject;
}

void cBaseWidget::Draw() {
  qel::cSpriteBatch* pBatch = GetSpriteBatch();
  BeginVirtualScreen();
  switch (m_iMode) {
    case kModeLoading:
      DrawLoading(pBatch);
      break;
    case kModePlay:
      DrawLayers(pBatch);
      break;
    case kModeEditor:
      DrawEditor(pBatch);
      break;
    default:
      break;
  }
  RestoreDrawing();
  qel::cWidget::Draw();
  // The sparkles of the windows and the results fly over the windows, in screen units.
  BeginVirtualScreen();
  if (qel::g_pRender) qel::g_pRender->SetBlendMode(kLayerBlendAdditive);
  // The identity matrix keeps the camera out of it.
  if (cScreenEffects* pEffects = GetScreenEffects()) pEffects->Draw(qel::Matrix4(), kStarLayer);
  if (qel::g_pRender) qel::g_pRender->SetBlendMode(kLayerBlendOff);
  DrawOverlay(pBatch);
  RestoreDrawing();
}

void cBaseWidget::Tick() {
  switch (m_iMode) {
    case kModeLoading:
      UpdateLoading();
      break;
    case kModePlay:
      UpdateObjects();
      break;
    case kModeEditor:
      UpdateEditor();
      break;
    default:
      break;
  }
  // Objects leave the layers only after the mode's step, so the step can remove objects without
  // disturbing the lists it walks.
  ReleaseRemovedObjects();
}

void cBaseWidget::OnFocus(qel::cGame*) { SetMode(kModeLoading); }

void cBaseWidget::OnLostFocus() {
  // The mode is left before Clear, so its leave handler still finds the objects.
  SetMode(kModeNone);
  Clear();
  if (qel::g_pGUI) qel::g_pGUI->RemoveWindow("level_achieve");
}

int cBaseWidget::OnEvent(int iKind, uint32_t uParam) {
  // Only 32-bit values arrive this way; SetMode hands its pointer straight to DispatchEvent.
  return DispatchEvent(iKind, static_cast<tMessageParam>(uParam));
}

void cBaseWidget::DrawOverlay(qel::cSpriteBatch*) {}

int cBaseWidget::DispatchEvent(int iEvent, tMessageParam param) {
  switch (m_iMode) {
    case kModeLoading:
      return ShowLoading(iEvent, param);
    case kModePlay:
      return OnPlayEvent(iEvent, param);
    case kModeEditor:
      return OnEditorEvent(iEvent, param);
    default:
      return 0;
  }
}

int cBaseWidget::SetMode(int iMode) {
  if (iMode == m_iMode) return m_iMode;
  tModeChange change{m_iMode, iMode};
  // Sent while m_iMode is still the old mode: going from 1 to 2, ShowLoading gets the leave and
  // OnPlayEvent the enter. Without a mode the answer is 0, so nothing can refuse. The change lives
  // on the stack, so handlers must not keep its address.
  const int iRefusal = DispatchEvent(kEventModeLeave, reinterpret_cast<tMessageParam>(&change));
  if (iRefusal != 0) return iRefusal;
  m_iMode = iMode;
  return DispatchEvent(kEventModeEnter, reinterpret_cast<tMessageParam>(&change));
}

bool cBaseWidget::IsPlaying() const { return m_iMode == kModePlay; }

int cBaseWidget::OnEnterPlay() {
  m_iInputFlags = 0;
  m_pHovered = nullptr;
  m_iHoverPart = 0;
  return 0;
}

int cBaseWidget::OnLeavePlay() { return 0; }

void cBaseWidget::PostGameEvent(int iEvent, tMessageParam value) {
  if (IsPlaying()) m_vEvents.push_back({iEvent, value});
}

void cBaseWidget::HandleGameEvents() {
  // By index: a handler may post further events, which are handled in this same pass.
  for (size_t i = 0; i < m_vEvents.size(); ++i) {
    // A copy, because a handler that posts may make the vector grow and move its elements. Events
    // already queued still reach OnPlayEvent if a handler leaves play mode, while new posts are
    // then dropped.
    const tPostedEvent event = m_vEvents[i];
    OnPlayEvent(event.m_iEvent, event.m_Value);
  }
  m_vEvents.clear();
}

int cBaseWidget::OnObjectClick(cObject*) { return 0; }

cScreenEffects* cBaseWidget::GetScreenEffects() {
  return g_pAppServices ? g_pAppServices->GetScreenEffects() : nullptr;
}

qel::cSpriteBatch* cBaseWidget::GetSpriteBatch() {
  if (m_pSpriteBatch) return m_pSpriteBatch;
  return qel::g_pGame ? qel::g_pGame->GetSpriteBatch() : nullptr;
}

void cBaseWidget::SetColor(uint32_t uColour) { m_uColour = uColour; }

uint32_t cBaseWidget::GetColor() const { return m_uColour; }

int cBaseWidget::GetLayerBlending(int iLayer) const {
  if (iLayer < 0 || iLayer >= kSceneLayerCount) return kLayerBlendAlpha;
  return m_aLayerBlending[static_cast<size_t>(iLayer)];
}

void cBaseWidget::SetLayerBlending(int iLayer, int iBlend) {
  if (iLayer >= 0 && iLayer < kSceneLayerCount) m_aLayerBlending[static_cast<size_t>(iLayer)] = iBlend;
}
