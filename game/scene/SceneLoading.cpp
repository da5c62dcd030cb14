// The loading mode: walks the texture registry in name order and brings each texture in line with
// its load request, at most one load or release per fixed step, then passes to play mode.
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "game/scene/BaseWidget.h"

namespace {
constexpr const char* kLoadingWindow = "loading";    // the window shown while loading
constexpr uint32_t kLoadingBackground = 0xFF000000;  // ARGB filling the screen while loading
constexpr int kPercent = 100;

}  // namespace

int cBaseWidget::ShowLoading(int iEvent, tMessageParam) {
  if (iEvent == kEventModeEnter) {
    if (qel::cGUI* pGUI = qel::g_pGUI) pGUI->ShowWindow(kLoadingWindow);
    m_iLoadedCount = 0;
    const qel::tTextureMap& textures = qel::GetTextureMap();
    m_sResumeKey = textures.empty() ? std::string() : textures.begin()->first;
  } else if (iEvent == kEventModeLeave) {
    qel::cGUI* pGUI = qel::g_pGUI;
    if (pGUI && pGUI->GetWindow(kLoadingWindow)) pGUI->HideWindow(kLoadingWindow);
  }
  return 0;  // input is ignored while loading
}

void cBaseWidget::UpdateLoading() {
  if (m_sResumeKey.empty()) {
    SetMode(kModePlay);
    return;
  }
  const qel::tTextureMap& textures = qel::GetTextureMap();
  auto it = textures.lower_bound(m_sResumeKey);
  m_sResumeKey.clear();
  for (; it != textures.end(); ++it) {
    ++m_iLoadedCount;
    if (it->second && it->second->Apply()) {
      const auto next = std::next(it);
      if (next != textures.end()) m_sResumeKey = next->first;
      break;
    }
  }
}

int cBaseWidget::GetLoadingPercent() const {
  const size_t iTotal = qel::GetTextureMap().size();
  return iTotal == 0 ? 0 : static_cast<int>(static_cast<size_t>(m_iLoadedCount) * kPercent / iTotal);
}

void cBaseWidget::DrawLoading(qel::cSpriteBatch* pBatch) {
  if (!pBatch) return;
  pBatch->AddQuad(nullptr, qel::kWholeTexture, {0.0f, 0.0f, kScreenWidth, kScreenHeight}, kLoadingBackground);
  pBatch->Flush();
  pBatch->Clear();  // the shared batch keeps what it drew; the GUI drawn next must not repeat it
}
