// The application's screen effects in a scene: the weather after the last layer under the camera, the
// light rays on the screen, the sparkles over the windows, the update in every mode and the clearing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteBatch.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/startup/Garden.h"
#include "tests/unit/render/RenderFixture.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

// One draw call with the view transform and the blend factors in force for it.
struct tDrawnBatch {
  int m_iTriangles = 0;
  Matrix4 m_View;
  uint32_t m_uSrcBlend = 0;
  uint32_t m_uDestBlend = 0;
};

class SceneEffectsTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
    cParticlesInfo rain;
    rain.m_fEmmit = 50.0f;
    rain.m_fTimeStart = rain.m_fTimeEnd = 3.0f;
    rain.m_fSizeStart = rain.m_fSizeEnd = 2.0f;
    GetParticlePresets().Set("screen_rain", rain);
    cParticlesInfo spark;
    spark.m_fEmmit = 50.0f;
    spark.m_fTimeStart = spark.m_fTimeEnd = 1.0f;
    GetParticlePresets().Set("star_spark", spark);
    cParticlesInfo sunshine;
    sunshine.m_fEmmit = 2.0f;
    sunshine.m_fWidth = 6.0f;
    sunshine.m_fTimeStart = sunshine.m_fTimeEnd = 3.0f;
    GetParticlePresets().Set("sunshine", sunshine);
    Effects().Init(&m_Batch);
    m_Scene.SetSpriteBatch(&m_Batch);
    // A camera that is not the identity: zoomed in on the lower left.
    m_Scene.SetZoom(2.0f);
    m_Scene.SetCameraCentre(300.0f, 200.0f);
  }
  void TearDown() override {
    GetParticlePresets().Clear();
    RenderFixture::TearDown();
  }

  cScreenEffects& Effects() const { return *m_Garden.GetScreenEffects(); }
  // Frames of a fifth of a second after one that starts the emitters' timers.
  void Run() {
    m_Scene.Update(0.0f);
    for (int i = 0; i < kFrames; ++i) m_Scene.Update(0.2f);
  }
  static constexpr int kFrames = 3;
  std::vector<tDrawnBatch> DrawFrame() {
    const size_t uMark = Mark();
    m_Scene.Draw();
    std::vector<tDrawnBatch> vDrawn;
    tDrawnBatch state;
    for (const tDeviceCall& call : CallsSince(uMark)) {
      if (call.m_eKind == kCallSetTransform && call.m_aArgs[0] == kTransformView)
        state.m_View = call.m_mMatrix;
      if (call.m_eKind == kCallSetRenderState && call.m_aArgs[0] == kRsSrcBlend)
        state.m_uSrcBlend = call.m_aArgs[1];
      if (call.m_eKind == kCallSetRenderState && call.m_aArgs[0] == kRsDestBlend)
        state.m_uDestBlend = call.m_aArgs[1];
      if (call.m_eKind == kCallDrawTriangleList) {
        state.m_iTriangles = static_cast<int>(call.m_aArgs[0]);
        vDrawn.push_back(state);
      }
    }
    return vDrawn;
  }
  // The draws of exactly that many triangles.
  static std::vector<tDrawnBatch> WithTriangles(const std::vector<tDrawnBatch>& vDrawn, int iTriangles) {
    std::vector<tDrawnBatch> vFound;
    for (const tDrawnBatch& drawn : vDrawn)
      if (drawn.m_iTriangles == iTriangles) vFound.push_back(drawn);
    return vFound;
  }

  cGarden m_Garden;
  cSpriteBatch m_Batch;
  cPlainScene m_Scene;
};

TEST_F(SceneEffectsTest, RainFallsUnderTheCameraAndTheRaysShineOnTheScreen) {
  Effects().AddRain({300.0f, 500.0f}, 100.0f);
  Effects().AddSunshine(200.0f, {600.0f, 600.0f});
  m_Scene.SetMode(kModePlay);
  Run();
  const int iRain = Effects().GetRain().GetQuadCount();
  const int iRays = Effects().GetRays().GetQuadCount();
  ASSERT_GT(iRain, 0);
  ASSERT_GT(iRays, 0);
  ASSERT_NE(iRain, iRays);
  const std::vector<tDrawnBatch> vDrawn = DrawFrame();
  const std::vector<tDrawnBatch> vRain = WithTriangles(vDrawn, 2 * iRain);
  const std::vector<tDrawnBatch> vRays = WithTriangles(vDrawn, 2 * iRays);
  ASSERT_EQ(vRain.size(), 1u);
  ASSERT_EQ(vRays.size(), 1u);
  EXPECT_EQ(vRain[0].m_View, m_Scene.GetCamera().GetMatrix());
  EXPECT_EQ(vRays[0].m_View, Matrix4());
  EXPECT_EQ(vRays[0].m_uSrcBlend, static_cast<uint32_t>(kBlendOne));
  EXPECT_EQ(vRays[0].m_uDestBlend, static_cast<uint32_t>(kBlendOne));
  // The scene's own transform is the view: the world transform never takes the camera.
  EXPECT_EQ(g_pRender->GetTransform(kTransformWorld), Matrix4());
}

TEST_F(SceneEffectsTest, TheEditorDrawsTheWeatherToo) {
  Effects().AddRain({300.0f, 500.0f}, 100.0f);
  m_Scene.SetMode(kModeEditor);
  Run();
  const int iRain = Effects().GetRain().GetQuadCount();
  ASSERT_GT(iRain, 0);
  const std::vector<tDrawnBatch> vRain = WithTriangles(DrawFrame(), 2 * iRain);
  ASSERT_EQ(vRain.size(), 1u);
  EXPECT_EQ(vRain[0].m_View, m_Scene.GetCamera().GetMatrix());
}

TEST_F(SceneEffectsTest, SparklesFlyOverTheWindowsOnTheVirtualScreenAdditively) {
  Effects().AddStarSpark(20.0f, {683.0f, 384.0f}, 0xFFFFFFFFu, 4.0f);
  m_Scene.SetMode(kModePlay);
  Run();
  const int iStars = Effects().GetStars().GetQuadCount();
  ASSERT_GT(iStars, 0);
  const std::vector<tDrawnBatch> vDrawn = DrawFrame();
  const std::vector<tDrawnBatch> vStars = WithTriangles(vDrawn, 2 * iStars);
  ASSERT_EQ(vStars.size(), 1u);
  EXPECT_EQ(vDrawn.back().m_iTriangles, 2 * iStars);  // drawn last, after the layers and the windows
  // The virtual screen's own view, not the camera.
  EXPECT_NE(vStars[0].m_View, m_Scene.GetCamera().GetMatrix());
  EXPECT_EQ(vStars[0].m_View, Matrix4().Translation(-0.5f, 0.5f, 0.0f));
  EXPECT_EQ(vStars[0].m_uSrcBlend, static_cast<uint32_t>(kBlendOne));
  EXPECT_EQ(vStars[0].m_uDestBlend, static_cast<uint32_t>(kBlendOne));
}

TEST_F(SceneEffectsTest, TheWeatherGoesOnInEveryModeAndClearingTheSceneEndsIt) {
  Effects().AddRain({300.0f, 500.0f}, 100.0f);
  ASSERT_EQ(m_Scene.GetMode(), kModeNone);
  Run();
  EXPECT_GT(Effects().GetRain().CountAlive(), 0);
  m_Scene.Clear();
  EXPECT_EQ(Effects().GetRain().GetEmitterCount(), 0);
  EXPECT_EQ(Effects().GetRain().CountAlive(), 0);
}

}  // namespace
}  // namespace qel::test
