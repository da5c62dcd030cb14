/*
 * Drives the rain, star spark and sunshine effects through Update and Draw on the render fixture's
 * device and checks draw calls, emitter settings and particle counts. The fixture stores three
 * presets under the names the effects look up, then hands the effects their sprite batch. Tests
 * add emitters, advance time in explicit steps and inspect the result, so the number and length of
 * the updates decide what they see.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteBatch.h"
#include "game/scene/particles/ParticleRandom.h"
#include "game/scene/particles/ScreenEffects.h"
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

class ScreenEffectsTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
    cParticlesInfo rain;
    rain.m_fEmmit = 10.0f;
    rain.m_fTimeStart = rain.m_fTimeEnd = 3.0f;
    rain.m_fSizeStart = rain.m_fSizeEnd = 2.0f;
    GetParticlePresets().Set("screen_rain", rain);
    cParticlesInfo spark;
    spark.m_fEmmit = 50.0f;
    spark.m_bAlphaOnly = false;
    GetParticlePresets().Set("star_spark", spark);
    cParticlesInfo sunshine;
    sunshine.m_fEmmit = 2.0f;
    sunshine.m_fWidth = 6.0f;
    sunshine.m_fAngleStart = 0.5f;
    sunshine.m_fAngleEnd = 1.5f;
    sunshine.m_fTimeStart = 3.0f;
    sunshine.m_fTimeEnd = 4.0f;
    GetParticlePresets().Set("sunshine", sunshine);
    m_Effects.Init(&m_Batch);
  }
  void TearDown() override {
    // The preset table is shared beyond this fixture, so it is emptied for the tests that follow.
    GetParticlePresets().Clear();
    RenderFixture::TearDown();
  }

  // Declared before the effects, which are given its address, so that it is destroyed after them.
  cSpriteBatch m_Batch;
  cScreenEffects m_Effects;
};

TEST_F(ScreenEffectsTest, OnlyTheWeatherLayersDraw) {
  m_Effects.AddRain({100.0f, 700.0f}, 50.0f);
  m_Effects.AddSunshine(200.0f, {600.0f, 600.0f});
  m_Effects.Update(0.0f);
  m_Effects.Update(0.1f);
  // Fixes the blend mode before the draws, so the states checked at the end don't depend on
  // earlier calls.
  g_pRender->SetBlendMode(1);
  // One mark serves both counts: the first must still be 0, so the later 2 belongs to the top
  // layer alone.
  const size_t uMark = Mark();
  m_Effects.Draw(Matrix4(), 5);
  m_Effects.Draw(Matrix4(), kStarLayer);  // no star has been added
  EXPECT_EQ(CountSince(uMark, kCallDrawTriangleList), 0);
  m_Effects.Draw(Matrix4(), kTopLayer);
  EXPECT_EQ(CountSince(uMark, kCallDrawTriangleList), 2);  // the rain, then the rays
  EXPECT_EQ(m_pDevice->GetRenderState(kRsSrcBlend), static_cast<uint32_t>(kBlendOne));
  EXPECT_EQ(m_pDevice->GetRenderState(kRsDestBlend), static_cast<uint32_t>(kBlendOne));
}

TEST_F(ScreenEffectsTest, StarSparkTakesItsRateColourAndRadius) {
  cParticleEmitterInfo* pSilent = m_Effects.AddStarSpark(0.0f, {10.0f, 10.0f}, 0xFF20C040u, 4.0f);
  cParticleEmitterInfo* pSpark = m_Effects.AddStarSpark(20.0f, {10.0f, 10.0f}, 0xFF20C040u, 4.0f);
  // The rate argument replaces the preset's 50 a second: 20 gives 1 / 20 = 0.05, and 0 gives
  // interval 0, which stands for no emission at all.
  EXPECT_EQ(pSilent->m_fInterval, 0.0f);
  EXPECT_FLOAT_EQ(pSpark->m_fInterval, 0.05f);
  EXPECT_EQ(pSpark->m_uColor1, 0xFF20C040u);
  EXPECT_EQ(pSpark->m_uColor2, 0xFF20C040u);
  EXPECT_EQ(pSpark->m_uColor3, 0xFF000000u);
  EXPECT_EQ(pSpark->m_fRadius, 4.0f);
  // Ten steps of 0.05 cover ten intervals; with the head start that makes 11 particles.
  for (int i = 0; i < 10; ++i) m_Effects.Update(0.05f);
  EXPECT_EQ(pSilent->m_iCount, 0);
  EXPECT_EQ(pSpark->m_iCount, 11);  // the timer starts a whole interval ahead
}

TEST_F(ScreenEffectsTest, SunshineTakesThePresetAndTheLength) {
  cRayEmitterInfo* pSun = m_Effects.AddSunshine(300.0f, {40.0f, 50.0f});
  EXPECT_FLOAT_EQ(pSun->m_fInterval, 0.5f);
  EXPECT_EQ(pSun->m_fLength, 300.0f);
  EXPECT_EQ(pSun->m_fWidth, 6.0f);
  EXPECT_EQ(pSun->m_fAngleStart, 0.5f);
  EXPECT_EQ(pSun->m_fTimeEnd, 4.0f);
  EXPECT_TRUE(pSun->HasFlag(kEmitterLinger));
  EXPECT_FALSE(pSun->HasFlag(kEmitterBurst));
}

// Both generators start at 0 with the program, so the first ray of a run is always the same one.
TEST_F(ScreenEffectsTest, FirstRayIsTheSameOnEveryRun) {
  // Clear drops the earlier emitter and rays and the seed goes back to 0, so both calls start
  // alike. The vertices are copied out to keep the first run's quad for comparison.
  auto firstRay = [this] {
    m_Effects.Clear();
    g_RayRandom.m_uSeed = 0;
    m_Effects.AddSunshine(200.0f, {600.0f, 600.0f});
    // The zero-length step already emits the first ray, and the next one ages it to 0.1. Its grey
    // is then 255 * 0.1 / 0.5 = 51.
    m_Effects.Update(0.0f);
    m_Effects.Update(0.1f);
    std::vector<tParticleVertex> vQuad(m_Effects.GetRays().GetVertices(),
                                       m_Effects.GetRays().GetVertices() + kQuadVertices);
    return vQuad;
  };
  const std::vector<tParticleVertex> first = firstRay();
  const std::vector<tParticleVertex> second = firstRay();
  for (int i = 0; i < kQuadVertices; ++i) {
    EXPECT_EQ(first[i].x, second[i].x);
    EXPECT_EQ(first[i].y, second[i].y);
    EXPECT_EQ(first[i].uColour, second[i].uColour);
    EXPECT_EQ(first[i].v, second[i].v);
  }
  // A tenth of a second into its half-second rise: grey 51 (50 where the float age falls short).
  EXPECT_NEAR(static_cast<int>(first[0].uColour & 0xFFu), 51, 1);
  // The rise changes the colour bytes and leaves alpha, the top byte, at full.
  EXPECT_EQ(first[0].uColour >> 24, 0xFFu);
}

TEST_F(ScreenEffectsTest, ClearEndsEveryEmitterAndParticle) {
  m_Effects.AddRain({100.0f, 700.0f}, 50.0f);
  m_Effects.AddStarSpark(10.0f, {1.0f, 1.0f}, 0xFFFFFFFFu, 0.0f);
  // Lets the emitters emit before Clear, which has to remove particles as well as emitters.
  m_Effects.Update(0.0f);
  m_Effects.Clear();
  EXPECT_EQ(m_Effects.GetRain().GetEmitterCount(), 0);
  EXPECT_EQ(m_Effects.GetStars().CountAlive(), 0);
  EXPECT_EQ(m_Effects.GetRain().CountAlive(), 0);
}

}  // namespace
}  // namespace qel::test
