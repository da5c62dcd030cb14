// The game's effects over a dusk background on the OpenGL device, from the bundled presets and
// particle textures: a fire with its smoke, rain over the left half, snow over the right, light rays and
// a salute; captured and saved as a PNG. With QEL_EFFECTS_SCREENSHOT set to a file path the picture is
// also written there, to be looked at.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "game/scene/AppRandom.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/anim/SpriteAnimList.h"
#include "game/scene/particles/Effect.h"
#include "game/scene/particles/ParticleRandom.h"
#include "game/scene/particles/ParticlesLua.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/shell/SpriteAreaLua.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

constexpr int kSceneWidth = 1366;  // window and back buffer, pixels
constexpr int kSceneHeight = 768;
constexpr float kStep = 1.0f / 30.0f;  // seconds of a fixed step
constexpr int kWarmUpSteps = 330;      // eleven seconds: the snow has reached the ground
constexpr vec2 kFire{380.0f, 230.0f};
constexpr vec2 kSalute{1030.0f, 560.0f};
constexpr float kGround = 200.0f;  // height of the ground band

class GlEffectsScene : public GlFixture {
 protected:
  void SetUp() override {
    StartDevice(kSceneWidth, kSceneHeight);
    m_sSavedStaticPath = g_sStaticPath;
    g_sStaticPath = BRIMWALD_DATA;
    ASSERT_TRUE(CreateScript());
    RegisterSpriteAreaFunctions(g_pLuaState);
    RegisterParticlesLua();
    GetSpriteAreas().Clear();
    GetParticlePresets().Clear();
    LoadParticlePresets();
    for (const char* pTexture : {"part_rain", "part_snow", "part_star", "part_shine", "part_smoke",
                                 "part_flame", "part_puffs", "part_fog"}) {
      const std::string sPath = std::string(BRIMWALD_DATA) + "/texture/particles/" + pTexture;
      ASSERT_EQ(LoadTextureFile(cPath(sPath), false), kReadDone) << pTexture;
    }
    ASSERT_EQ(LoadTextureFile(cPath(std::string(BRIMWALD_DATA) + "/texture/effects/effects"), false),
              kReadDone);
    GetAppRandomSeed() = 0;
  }
  void TearDown() override {
    GetParticlePresets().Clear();
    GetSpriteAreas().Clear();
    DestroyScript();
    ClearTextureMap();
    g_sStaticPath = m_sSavedStaticPath;
    GlFixture::TearDown();
  }

  // Dusk: sky bands from deep blue to a warm horizon, the ground, and two dark houses.
  void DrawBackground() {
    constexpr int kBands = 12;
    for (int i = 0; i < kBands; ++i) {
      const float t = static_cast<float>(i) / (kBands - 1);
      const auto channel = [t](int iLow, int iHigh) {
        return static_cast<uint32_t>(static_cast<float>(iLow) + (iHigh - iLow) * t);
      };
      const float fBand = (kSceneHeight - kGround) / kBands;
      m_Batch.AddQuad(
          nullptr, kWholeTexture, {0.0f, kSceneHeight - fBand * (i + 1), kSceneWidth, fBand + 1.0f},
          0xFF000000u | channel(0x18, 0x7A) << 16 | channel(0x22, 0x5A) << 8 | channel(0x48, 0x60));
    }
    m_Batch.AddQuad(nullptr, kWholeTexture, {0.0f, 0.0f, kSceneWidth, kGround}, 0xFF2E4A2Cu);
    m_Batch.AddQuad(nullptr, kWholeTexture, {300.0f, kGround, 160.0f, 110.0f}, 0xFF3A2A24u);
    m_Batch.AddQuad(nullptr, kWholeTexture, {900.0f, kGround, 220.0f, 150.0f}, 0xFF2A2430u);
  }

  std::string m_sSavedStaticPath;
  cSpriteBatch m_Batch;
};

TEST_F(GlEffectsScene, FireSmokeRainSnowAndASalute) {
  const Matrix4 identity;
  cEffect fire, smoke;
  fire.Create(&m_Batch, "fire", "");
  fire.SetPosition(kFire);
  smoke.Create(&m_Batch, "hard_smoke", "");
  smoke.SetPosition(kFire + vec2{0.0f, 40.0f});
  cScreenEffects weather;
  weather.Init(&m_Batch);
  weather.AddRain({340.0f, 1000.0f}, 340.0f);
  weather.AddSnow({1030.0f, 900.0f}, 340.0f);
  weather.AddSunshine(260.0f, {90.0f, 700.0f});
  cSpriteAnimList salute;
  salute.SetSoundPlayer(nullptr);
  for (cEffect* pEffect : {&fire, &smoke}) pEffect->Draw(identity);  // the axes of the first update
  weather.Draw(identity, kTopLayer);
  for (int i = 0; i < kWarmUpSteps; ++i) {
    if (i == kWarmUpSteps - 12) salute.AddSalute(kSalute, 64.0f, 0.15f, "salute_quiet", -1);
    fire.Update(kStep);
    smoke.Update(kStep);
    weather.Update(kStep);
    salute.UpdateWithSalutes(kStep);
  }
  EXPECT_GT(weather.GetRain().GetQuadCount(), 100);
  EXPECT_GT(weather.GetSnow().GetQuadCount(), 100);
  EXPECT_GT(salute.GetAnimCount(), 0);

  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
  g_pRender->SetBlendMode(1);
  m_Batch.Clear();
  DrawBackground();
  smoke.Draw(identity);
  fire.Draw(identity);
  salute.DrawToBatch(&m_Batch);
  m_Batch.Flush();
  weather.Draw(identity, kTopLayer);
  PresentAndCapture();

  // The fire's heart is bright and warm; the rain streaks lighten the sky on the left; the snow on the
  // right has white flakes; the salute adds colour round its centre.
  const tRgb flame = Pixel(static_cast<int>(kFire.x), static_cast<int>(kFire.y) + 10);
  EXPECT_TRUE(flame.r > 200 && flame.r >= flame.g && flame.g > flame.b)
      << flame.r << " " << flame.g << " " << flame.b;
  auto countBright = [this](int x0, int x1, int y0, int y1, int iMin) {
    int iCount = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const tRgb p = Pixel(x, y);
        iCount += p.r > iMin && p.g > iMin && p.b > iMin;
      }
    return iCount;
  };
  EXPECT_GT(countBright(700, 1366, 250, 700, 200), 200);  // flakes
  EXPECT_GT(countBright(0, 650, 300, 700, 120), 300);     // streaks over a sky darker than that
  int iColoured = 0;
  for (int y = static_cast<int>(kSalute.y) - 100; y < kSalute.y + 100; ++y)
    for (int x = static_cast<int>(kSalute.x) - 100; x < kSalute.x + 100; ++x) {
      const tRgb p = Pixel(x, y);
      iColoured += (p.r > 200 && p.b < 140) || (p.b > 200 && p.r < 160);
    }
  EXPECT_GT(iColoured, 50);

  cImage shot(tPixelFormat::kFormatR8G8B8, kSceneWidth, kSceneHeight, 1);
  std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
  cTempFolder folder;
  EXPECT_EQ(cDataManager::WritePNG(shot, cPath(folder / "effects.png")), kReadDone);
  if (const char* pOut = std::getenv("QEL_EFFECTS_SCREENSHOT")) {
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(pOut)), kReadDone);
  }
}

// Cutting a quad to the painted part of its tile leaves out only transparent texels: a meteor's burning
// tail and its impact smoke (part_flame, part_puffs by tile), a fire with its smoke and a fog bank,
// drawn with their quads cut and again whole (their textures' sprite areas emptied), give the same
// frame. The particles are drawn smaller and larger than their texels.
TEST_F(GlEffectsScene, ParticlesCutToThePaintedPartsOfTheirTilesDrawTheSameFrame) {
  struct tRun {
    std::vector<uint8_t> m_vFrame;
    std::vector<float> m_vCorners;  // the first corner of every quad
  };
  auto draw = [this] {
    g_ParticleRandom = {};
    GetAppRandomSeed() = 0;
    const Matrix4 identity;
    constexpr int kEffects = 5;
    cEffect effects[kEffects];
    const char* const aPresets[kEffects][2] = {{"fire_tail", "ex=smoke_tail"},
                                               {"meteor_smoke", ""},
                                               {"fire", ""},
                                               {"hard_smoke", ""},
                                               {"fog_light", ""}};
    const vec2 aPoints[kEffects] = {
        {300.0f, 500.0f}, {650.0f, 300.0f}, {950.0f, 250.0f}, {950.0f, 300.0f}, {1150.0f, 550.0f}};
    for (int i = 0; i < kEffects; ++i) {
      effects[i].Create(&m_Batch, aPresets[i][0], aPresets[i][1]);
      effects[i].SetPosition(aPoints[i]);
      effects[i].Draw(identity);  // the axes of the first update
    }
    constexpr int kSteps = 45;
    for (int iStep = 0; iStep < kSteps; ++iStep) {
      effects[0].SetPosition(aPoints[0] + vec2{4.0f, -6.0f} * static_cast<float>(iStep));  // a falling stone
      for (cEffect& effect : effects) effect.Update(kStep);
    }
    tRun run;
    for (cEffect& effect : effects) {
      for (const cParticleDrawing* pSystem :
           {static_cast<const cParticleDrawing*>(effect.GetPlainSystem()),
            static_cast<const cParticleDrawing*>(effect.GetTiledSystem())}) {
        if (!pSystem) continue;
        for (int i = 0; i < pSystem->GetQuadCount(); ++i)
          run.m_vCorners.push_back(pSystem->GetVertices()[i * kQuadVertices].x);
      }
    }
    EXPECT_TRUE(g_pRender->Begin());
    g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
    g_pRender->SetBlendMode(1);
    m_Batch.Clear();
    DrawBackground();
    for (cEffect& effect : effects) effect.Draw(identity);
    m_Batch.Flush();
    PresentAndCapture();
    run.m_vFrame = m_vFrame;
    return run;
  };
  const tRun cut = draw();
  for (const char* pTexture : {"part_flame", "part_puffs", "part_smoke", "part_fog"})
    GetSpriteAreas().Create(pTexture);
  const tRun whole = draw();

  ASSERT_EQ(cut.m_vCorners.size(), whole.m_vCorners.size());  // the same particles
  EXPECT_GT(cut.m_vCorners.size(), 100u);
  EXPECT_NE(cut.m_vCorners, whole.m_vCorners);  // in smaller quads
  ASSERT_EQ(cut.m_vFrame.size(), whole.m_vFrame.size());
  // Texture coordinates interpolated from other corners may round the filter's weights the other way.
  size_t iDiffering = 0;
  int iLargest = 0;
  for (size_t i = 0; i < cut.m_vFrame.size(); ++i) {
    const int iDifference = std::abs(cut.m_vFrame[i] - whole.m_vFrame[i]);
    iDiffering += iDifference != 0;
    iLargest = std::max(iLargest, iDifference);
  }
  EXPECT_LE(iLargest, 2);
  EXPECT_LT(iDiffering, cut.m_vFrame.size() / 10000);
}

}  // namespace
}  // namespace qel::test
