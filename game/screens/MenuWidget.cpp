#include "game/screens/MenuWidget.h"

#include <memory>
#include <string>

#include "engine/render/Device.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/sound/Music.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "game/scene/Object.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/scene/RandomSeed.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/screens/extras/ExtraContentWF.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/shell/Middle.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/AppRandom.h"

namespace {

constexpr const char* kMusic = "music0";
constexpr const char* kThunder = "lighting";  // the burst's sound and the flashing object's name
constexpr const char* kVolcano = "vulcano";
constexpr int kWarmUpSteps = 60;     // steps of the warm-up on focus
constexpr float kWarmUpStep = 0.1f;  // seconds each: six seconds of smoke and leaves
constexpr uint32_t kFlashColour = 0xFFFFFFFFu;
constexpr uint32_t kDarkColour = 0x00FFFFFFu;  // the flashing object between flashes: transparent
constexpr float kLeafStartX = -50.0f;          // units left of the screen where the leaves appear
constexpr float kLeafAngleGrow = 5.0f;         // radians added to the preset's end angle
constexpr float kLeafSpinFrom = 1.0f;          // radians per second added to the preset's spin range start
constexpr float kLeafSpinGrow = 5.0f;          // radians per second added to its end
constexpr float kRayLength = 768.0f;           // units; the rays fall from the top left corner
constexpr int kConceptArts = 20;  // picture numbers the menu asks for, more than the extras menu shows

struct tLeafDepth {
  float m_fSize;   // factor of the preset's sizes
  float m_fSpeed;  // units per second to the right
  int m_iFirstLeaf;
  int m_iLeafCount;
};
// Far, middle and near leaves.
constexpr tLeafDepth kLeafDepths[] = {{0.3f, 50.0f, 5, 3}, {0.67f, 200.0f, 1, 5}, {1.0f, 600.0f, 1, 5}};
constexpr int kLeafDrawnAfter[] = {0, 2, 5};  // the layer each depth is drawn above

// The leaves' own generator: their pictures differ from start to start of the scene only.
uint32_t s_uLeafSeed = 0;

const char* kScreenSprites[] = {"lvliconback", "lvliconlock", "pershighlight", "boneres_big", "food_big",
                                "wood_big",    "gas_big",     "money_big",     "Song_bg",     "checkon_bt",
                                "checkoff_bt", "play_bt",     "pause_bt",      "achieve_lock"};

void PlayThunder() { qel::PlaySoundOnce(kThunder); }

}  // namespace

cMenuWidget::cMenuWidget() : cMenuBaseWidget(kMenuWidgetName), m_Follower(GetMouseScenePos()) {}

int cMenuWidget::GetLayerBlending(int iLayer) const {
  return iLayer == kGroundLayer ? kLayerBlendAlpha : cMenuBaseWidget::GetLayerBlending(iLayer);
}

void cMenuWidget::OnFocus(qel::cGame* pGame) {
  qel::PlayMusic(kMusic);
  cMenuBaseWidget::OnFocus(pGame);
  const tObjectList vLightning = FindObjectsByName(kThunder, -1);
  m_pLightning = vLightning.empty() ? nullptr : vLightning.front();
  for (cObject* pVolcano : FindObjectsByName(kVolcano, -1))
    for (int i = 0; i < kWarmUpSteps; ++i) pVolcano->UpdateBlend(kWarmUpStep);
  for (int i = 0; i < kWarmUpSteps; ++i)
    for (cParticleSystem& leaves : m_aLeaves) leaves.Update(kWarmUpStep);
  m_Rays.Update(kWarmUpStep);
  UpdateObjects();
}

void cMenuWidget::OnLostFocus() {
  ClearParticles();
  m_pLightning = nullptr;
  cMenuBaseWidget::OnLostFocus();
}

void cMenuWidget::InitLevel(const std::string& sLevelName) {
  cMenuBaseWidget::InitLevel(sLevelName);
  RequestScreenSprites();
  ClearParticles();
  SetUpLeaves();
  m_Rays.AddEmitter(NewSunshineEmitter(kRayLength, {0.0f, kRayLength}));
  m_Rays.SetTexture("part_shine");
}

void cMenuWidget::RequestScreenSprites() {
  // Only the sprites that exist are asked for: the numbers run past the pictures there are, and a
  // level not built yet may have none, so that the menu does not log every missing one on each visit.
  auto request = [this](const std::string& sSprite) {
    if (GetSpriteAreas().GetSpriteInfoEx(sSprite, false).m_pTexture) RequestSprite(sSprite);
  };
  request("art_iconback");
  for (int i = 0; i < kConceptArts; ++i) request(qel::FormatString("artconcept_%i", i));
  const int iLevels = g_pMiddle ? g_pMiddle->GetLevelCount() : 0;
  for (int k = 0; k < iLevels; ++k) {
    const std::string sId = GetGuideLevelId(k);
    request("lvlicon" + sId);
    request("lvlimage" + sId);
  }
  for (int j = 0; j < kMaxStickers; ++j) {
    request("stickericon" + std::to_string(j));
    request("nostickericon" + std::to_string(j));
  }
  for (int k = 0; k < kMaxPersonages; ++k) {
    request("persicon" + std::to_string(k));
    request("persimage" + std::to_string(k));
  }
  for (const char* pSprite : kScreenSprites) request(pSprite);
  if (g_pMiddle)
    for (const tAchievement& achievement : g_pMiddle->GetAchievements()) request(achievement.m_sIcon);
}

void cMenuWidget::SetUpLeaves() {
  const cParticlesInfo* pFound = GetParticlePresets().Find("screen_ashes");
  const cParticlesInfo preset = pFound ? *pFound : cParticlesInfo();
  const vec2 sceneSize = GetCamera().GetSceneSize();
  for (size_t i = 0; i < m_aLeaves.size(); ++i) {
    const tLeafDepth& depth = kLeafDepths[i];
    auto pEmitter = std::make_unique<cParticleEmitterInfo>();
    pEmitter->LoadPreset(preset);
    pEmitter->m_fSizeStart = preset.m_fSizeStart * depth.m_fSize;
    pEmitter->m_fSizeEnd = preset.m_fSizeEnd * depth.m_fSize;
    pEmitter->m_fSizeAspect = 0.0f;
    pEmitter->m_SpeedStart = pEmitter->m_SpeedEnd = qel::vec3(depth.m_fSpeed, 0.0f, 0.0f);
    pEmitter->SetAngle(preset.m_fAngleStart, preset.m_fAngleEnd + kLeafAngleGrow);
    pEmitter->SetAngleSpeed(preset.m_fAngleSpeedStart + kLeafSpinFrom,
                            preset.m_fAngleSpeedEnd + kLeafSpinGrow);
    pEmitter->SetPosition({kLeafStartX, sceneSize.y / 2.0f});
    m_aLeaves[i].AddEmitter(std::move(pEmitter));
    const int iLeaf = depth.m_iFirstLeaf + DrawRandom15(s_uLeafSeed) % depth.m_iLeafCount;
    m_aLeaves[i].SetTexture("Leaf_" + std::to_string(iLeaf));
  }
}

void cMenuWidget::ClearParticles() {
  for (cParticleSystem& leaves : m_aLeaves) leaves.Clear();
  m_Rays.Clear();
}

void cMenuWidget::StepParticles(float fSeconds) {
  for (cParticleSystem& leaves : m_aLeaves) leaves.Update(fSeconds);
  m_Rays.Update(fSeconds);
}

void cMenuWidget::UpdateObjects() {
  cMenuBaseWidget::UpdateObjects();
  m_Follower.Step(GetMouseScenePos());
  const vec2 sceneSize = GetCamera().GetSceneSize();
  m_aOffsets = ParallaxOffsets(m_Follower.GetPosition(), sceneSize.x, sceneSize.y);
  if (m_Lightning.Step(GetAppRandomSeed())) PlayThunder();
  if (m_pLightning)
    m_pLightning->SetColor(m_Lightning.IsFlashing() ? kFlashColour : kDarkColour, 0xFFFFFFFFu);
  StepParticles(qel::kFixedStep);
}

void cMenuWidget::DrawParticles(cParticleDrawing& particles) {
  particles.DrawDirect(GetCamera().GetMatrix());
}

void cMenuWidget::DrawLayers(qel::cSpriteBatch* pBatch) {
  qel::cRender* pRender = qel::g_pRender;
  size_t uNextLeaves = 0;
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
    const vec2 offset = m_aOffsets[static_cast<size_t>(iLayer)];
    if (pRender) {
      pRender->SetTransform(qel::Matrix4().Translation(offset.x, offset.y, 0.0f), qel::kTransformView);
      pRender->SetBlendMode(GetLayerBlending(iLayer));
    }
    const tObjectList& vLayer = GetLayer(iLayer);
    if (!vLayer.empty()) {
      for (cObject* pObject : vLayer) pObject->Draw();
      if (pBatch) {
        pBatch->Flush();
        pBatch->Clear();
      }
    }
    DrawLayer(pBatch, iLayer);
    if (uNextLeaves < m_aLeaves.size() && kLeafDrawnAfter[uNextLeaves] == iLayer)
      DrawParticles(m_aLeaves[uNextLeaves++]);
    if (pRender) {
      pRender->SetBlendMode(kLayerBlendOff);
      pRender->SetAlphaTest(0.0f);
      pRender->SetTransform(qel::Matrix4(), qel::kTransformView);
    }
  }
  if (pRender) pRender->SetBlend(qel::kBlendOne, qel::kBlendOne);
  DrawParticles(m_Rays);
  if (pRender) pRender->SetBlendMode(kLayerBlendOff);
}
