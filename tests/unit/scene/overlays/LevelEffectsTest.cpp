#include <gtest/gtest.h>

#include "engine/render/Render.h"
#include "game/scene/particles/EffectList.h"
#include "game/scene/overlays/FloatingTexts.h"
#include "game/scene/overlays/FlyingIcons.h"
#include "game/scene/overlays/HighlightList.h"
#include "game/scene/particles/MeteorShower.h"
#include "game/scene/Object.h"
#include "game/scene/RandomSeed.h"
#include "game/scene/overlays/Thermometer.h"
#include "tests/support/ObjectScene.h"
#include "tests/unit/scene/SpriteEffectFixture.h"

namespace qel::test {
namespace {

class LevelEffects : public SpriteEffectFixture {
 protected:
  void SetUp() override {
    SpriteEffectFixture::SetUp();
    cParticlesInfo fire;
    fire.m_fEmmit = 20.0f;
    fire.m_fTimeStart = fire.m_fTimeEnd = 0.5f;
    GetParticlePresets().Set("fire_tail", fire);
    GetParticlePresets().Set("smoke_tail", fire);
    cParticlesInfo smoke;
    smoke.m_fEmmit = 10.0f;
    smoke.m_bSelfDestruct = true;
    smoke.m_fTimeStart = smoke.m_fTimeEnd = 1.0f;
    GetParticlePresets().Set("meteor_smoke", smoke);
    GetParticlePresets().Set("tremble_smoke", smoke);
    DefineArea("meteor0", 1, 0.0f);
    DefineArea("worker_shadow", 1, 0.0f);
  }
  void TearDown() override { GetParticlePresets().Clear(); }

  // A seed whose next draw puts a launch at that height or in the 8 units above it.
  static std::uint32_t SeedForHeight(float fHeight) {
    for (std::uint32_t uSeed = 0;; ++uSeed) {
      std::uint32_t uStep = uSeed;
      const float fDrawn = 768.0f + static_cast<float>(DrawRandom15(uStep)) / 32768.0f * 768.0f;
      if (fDrawn >= fHeight && fDrawn < fHeight + 8.0f) return uSeed;
    }
  }

  static void OnImpact(void* pContext, vec2 target) {
    static_cast<std::vector<vec2>*>(pContext)->push_back(target);
  }
};

TEST_F(LevelEffects, MakeColorPacksTheChannels) { EXPECT_EQ(MakeColor(1.0f, 0.5f, 0.0f, 1.0f), 0xFFFF7F00u); }

// The fall is heard four seconds (800 units) before the impact, so only meteors launched higher have it.
TEST_F(LevelEffects, MeteorLaunchedBelowEightHundredPlaysNoFallSound) {
  struct tCase {
    float m_fHeight;
    int m_iFallSounds;
  };
  for (const tCase c : {tCase{780.0f, 0}, tCase{900.0f, 1}, tCase{1500.0f, 1}}) {
    s_vSounds.clear();
    GetAppRandomSeed() = SeedForHeight(c.m_fHeight);
    cMeteorShower shower(&m_Batch);
    shower.SetSoundPlayer(&RecordSound);
    shower.Launch(300.0f, 200.0f);
    const float fStart = shower.GetMeteor(0).m_fHeight;
    ASSERT_GE(fStart, c.m_fHeight);
    int iFallUpdate = -1;
    for (int i = 0; i < 300 && shower.GetMeteor(0).m_fHeight > 0.0f; ++i) {
      const size_t uBefore = s_vSounds.size();
      shower.Update(0.1f);
      if (s_vSounds.size() > uBefore && s_vSounds.back().starts_with("meteor_fall")) iFallUpdate = i;
    }
    int iFalls = 0;
    for (const std::string& sSound : s_vSounds) iFalls += sSound.starts_with("meteor_fall");
    EXPECT_EQ(iFalls, c.m_iFallSounds) << c.m_fHeight;
    if (c.m_iFallSounds > 0) {  // in the update that passes 800
      EXPECT_GT(fStart - 20.0f * iFallUpdate, 800.0f);
      EXPECT_LE(fStart - 20.0f * (iFallUpdate + 1), 800.0f);
    }
    ASSERT_FALSE(s_vSounds.empty());
    EXPECT_TRUE(s_vSounds.back().starts_with("meteor_explosion")) << s_vSounds.back();
  }
}

TEST_F(LevelEffects, MeteorStrikesAtHeightZeroAndGoesWhenItsSmokeIsGone) {
  std::vector<vec2> vImpacts;
  cMeteorShower shower(&m_Batch);
  shower.SetSoundPlayer(&RecordSound);
  shower.SetImpactCallback(&OnImpact, &vImpacts);
  shower.Launch(300.0f, 200.0f);
  const cMeteor& meteor = shower.GetMeteor(0);
  const vec2 start = meteor.GetDrawPoint();
  EXPECT_FLOAT_EQ(start.x - 300.0f, 0.5f * meteor.m_fHeight);  // from the upper right
  EXPECT_FLOAT_EQ(start.y - 200.0f, 0.8660254f * meteor.m_fHeight);
  const int iSteps = static_cast<int>(std::ceil(meteor.m_fHeight / 20.0f));
  for (int i = 1; i < iSteps; ++i) shower.Update(0.1f);
  EXPECT_TRUE(vImpacts.empty());
  shower.Draw();
  EXPECT_GT(m_Batch.GetVertexCount(), 12);  // meteor, shadow and tail particles
  shower.Update(0.1f);
  ASSERT_EQ(vImpacts.size(), 1u);
  EXPECT_EQ(vImpacts[0], (vec2{300.0f, 200.0f}));
  EXPECT_EQ(meteor.m_fHeight, 0.0f);
  EXPECT_FALSE(meteor.m_Meteor.HasTexture());
  ASSERT_NE(meteor.m_pSmoke, nullptr);
  shower.Update(0.1f);  // the smoke bursts
  EXPECT_EQ(shower.GetCount(), 1);
  for (int i = 0; i < 20 && shower.GetCount() > 0; ++i) shower.Update(0.1f);
  EXPECT_EQ(shower.GetCount(), 0);
}

// Each texture of a shower is one run of the batch, so that a shower is as many draws as one meteor,
// however many fall: here the stones and shadows share a texture, the tails have none.
TEST_F(LevelEffects, MeteorShowerDrawsAsManyRunsAsOneMeteor) {
  int iRuns[2] = {0, 0};
  for (int iMeteors : {1, 3}) {
    cMeteorShower shower(&m_Batch);
    shower.SetSoundPlayer(&RecordSound);
    for (int i = 0; i < iMeteors; ++i) shower.Launch(100.0f + 200.0f * static_cast<float>(i), 200.0f);
    for (int i = 0; i < 3; ++i) shower.Update(0.1f);
    shower.Draw();
    EXPECT_GT(m_Batch.GetVertexCount(), iMeteors * 12);  // stone and shadow of each, and tail particles
    iRuns[iMeteors == 1 ? 0 : 1] = m_Batch.GetRunCount();
  }
  EXPECT_EQ(iRuns[0], 2);
  EXPECT_EQ(iRuns[1], iRuns[0]);
}

// A stone still high over the view sends only its shadow on the ground; once it falls into the view
// its stone and tail come too.
TEST_F(LevelEffects, MeteorHighAboveTheViewSendsOnlyItsShadow) {
  ASSERT_EQ(g_pRender, nullptr);
  CreateRender();  // the renderer holds the view the batch is drawn under
  g_pRender->SetTransform(Matrix4(), kTransformView);
  cMeteorShower shower(&m_Batch);
  shower.SetSoundPlayer(&RecordSound);
  shower.Launch(300.0f, 300.0f);  // drawn at 965 units or higher: above the top of 768
  for (int i = 0; i < 3; ++i) shower.Update(0.1f);
  shower.Draw();
  EXPECT_EQ(m_Batch.GetVertexCount(), 6);
  while (shower.GetMeteor(0).GetDrawPoint().y > 700.0f) shower.Update(0.1f);
  shower.Draw();
  EXPECT_GT(m_Batch.GetVertexCount(), 12);
  DestroyRender();
}

TEST_F(LevelEffects, TrembleSmokeGoesOnceItsPuffsAreGone) {
  cEffectList list(&m_Batch);
  list.AddTrembleSmoke(50.0f, 60.0f);
  list.Update(0.0f);
  list.Update(0.5f);
  EXPECT_EQ(list.GetCount(), 1);
  list.Draw();
  EXPECT_EQ(m_Batch.GetVertexCount(), 10 * 6);
  list.Update(0.6f);
  list.Update(0.1f);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(LevelEffects, PulseSendsARingASecondUntilStopped) {
  DefineArea("ring", 3, 0.0f);
  cHighlightList list(&m_Batch);
  list.Draw();
  EXPECT_EQ(m_Batch.GetRunCount(), 0);
  const int iId = list.Add("ring", 7, 10.0f, 10.0f);
  EXPECT_EQ(list.Add("ring", 0, 0.0f, 0.0f), iId + 1);
  cHighlightPulse* pPulse = list.Find(iId);
  ASSERT_NE(pPulse, nullptr);
  EXPECT_EQ(pPulse->m_Sprite.m_Anim.GetFrame(), 2);  // clamped to the last frame
  list.Update(0.1f);
  EXPECT_EQ(pPulse->m_vRings.size(), 1u);
  for (int i = 0; i < 10; ++i) list.Update(0.1f);
  EXPECT_EQ(pPulse->m_vRings.size(), 2u);
  EXPECT_NEAR(pPulse->m_vRings[0].m_Scale.x, 0.2f, 1e-5f);  // 0.02 an update
  pPulse->m_bStopped = true;
  for (int i = 0; i < 30; ++i) list.Update(0.1f);
  EXPECT_EQ(pPulse->m_vRings.size(), 2u);
  for (int i = 0; i < 30; ++i) list.Update(0.1f);
  EXPECT_TRUE(pPulse->m_vRings.empty());
  list.Clear();
  EXPECT_EQ(list.Add("ring", 0, 0.0f, 0.0f), 1);
}

TEST_F(LevelEffects, ThermometerShowsOneLookAtEachEndOfTheBlend) {
  for (const char* pArea : {"big_back", "big_progress", "small_back", "small_progress"})
    DefineArea(pArea, 1, 0.0f);
  cThermometer gauge;
  gauge.Load("big", 683.0f, 718.0f, "small", 512.0f, 350.0f);
  gauge.Draw(&m_Batch);
  ASSERT_EQ(m_Batch.GetVertexCount(), 12);  // look B only, back and progress
  EXPECT_EQ(QuadBox(0), (tFloatRect{502.0f, 345.0f, 20.0f, 40.0f}));
  EXPECT_EQ(QuadBox(6).m_fHeight, 0.0f);  // the value is at the minimum
  EXPECT_EQ(m_Batch.GetVertices()[0].m_uColour, 0xFFFFFFFFu);
  m_Batch.Clear();
  gauge.m_fBlend = 1.0f;
  gauge.m_fValue = 0.5f;
  gauge.Draw(&m_Batch);
  ASSERT_EQ(m_Batch.GetVertexCount(), 12);
  EXPECT_EQ(QuadBox(0), (tFloatRect{673.0f, 713.0f, 20.0f, 40.0f}));
  EXPECT_EQ(QuadBox(6).m_fHeight, 20.0f);
  EXPECT_FLOAT_EQ(m_Batch.GetVertices()[11].m_fV, 0.25f);  // the texture cut to the same share
  m_Batch.Clear();
  gauge.m_fBlend = 0.5f;
  gauge.Draw(&m_Batch);
  EXPECT_EQ(m_Batch.GetVertexCount(), 24);
  EXPECT_EQ(m_Batch.GetVertices()[0].m_uColour >> 24, 127u);
  m_Batch.Clear();
  gauge.m_fMaximum = gauge.m_fMinimum;
  gauge.Draw(&m_Batch);
  EXPECT_EQ(QuadBox(6).m_fHeight, 0.0f);  // an empty range shows an empty gauge
}

TEST_F(LevelEffects, FlightWaitsItsDelayThenArcsUpward) {
  DefineArea("icon", 1, 0.0f, {5, 5}, {10, 10});
  cObjectScene scene;
  cObject item(&scene);
  ASSERT_TRUE(item.AddSprite("anim", "icon"));
  item.SetAnimation("anim", cFrameAnim::kStopped);
  std::vector<vec2> vArrived;
  cFlyingIcons icons;
  icons.SetArrivalCallback(
      [](void* pContext, cObject*) { static_cast<std::vector<vec2>*>(pContext)->push_back({}); }, &vArrived);
  icons.Add(&item, {0.0f, 0.0f}, {100.0f, 0.0f}, 1.0f, 0.5f);
  icons.Add(&item, {0.0f, 0.0f}, {100.0f, 0.0f}, 1e-8f, 0.0f);  // ignored
  EXPECT_EQ(icons.GetCount(), 1);
  icons.Update(0.25f);
  icons.Draw(&m_Batch);
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
  icons.Update(0.25f);
  EXPECT_EQ(icons.GetPosition(0), (vec2{0.0f, 0.0f}));
  icons.Update(0.5f);
  EXPECT_NEAR(icons.GetPosition(0).x, 50.0f, 1e-4f);
  EXPECT_NEAR(icons.GetPosition(0).y, 25.0f, 1e-4f);
  icons.Draw(&m_Batch);
  ASSERT_EQ(m_Batch.GetVertexCount(), 6);
  EXPECT_EQ(QuadBox(0), (tFloatRect{45.0f, 20.0f, 10.0f, 10.0f}));
  icons.Update(0.5f);
  EXPECT_EQ(vArrived.size(), 1u);
  EXPECT_EQ(icons.GetCount(), 0);
}

TEST_F(LevelEffects, FloatingTextRisesAndFadesOverItsLastSecond) {
  cFloatingTexts texts(&m_Batch, "no_such_font");
  texts.Add("+5", {100.0f, 100.0f});
  for (int i = 0; i < 4; ++i) texts.Update(0.25f);
  EXPECT_EQ(texts.GetColour(0), 0xFFFFFFFFu);
  texts.Update(0.5f);
  EXPECT_EQ(texts.GetColour(0) >> 24, 127u);
  EXPECT_NEAR(texts.GetPosition(0).y, 118.0f, 1e-3f);
  texts.Update(0.49f);
  EXPECT_NEAR(texts.GetPosition(0).y, 123.88f, 1e-3f);
  texts.Update(0.02f);
  EXPECT_EQ(texts.GetCount(), 0);
}

// Workers coming home in the same step float their loads at the base: each text a line below the one
// before, so that all can be read; a text of a later step at that place, or one elsewhere, is not moved.
TEST_F(LevelEffects, FloatingTextsStartedAtOnePlaceInOneStepAreSpread) {
  cFloatingTexts texts(&m_Batch, "no_such_font");
  for (const char* pText : {"20", "40", "10"}) texts.Add(pText, {100.0f, 100.0f});
  texts.Add("5", {300.0f, 100.0f});
  ASSERT_EQ(texts.GetCount(), 4);
  EXPECT_EQ(texts.GetPosition(0).y - texts.GetPosition(1).y, 20.0f);
  EXPECT_EQ(texts.GetPosition(1).y - texts.GetPosition(2).y, 20.0f);
  EXPECT_EQ(texts.GetPosition(3).y, texts.GetPosition(0).y);
  texts.Update(0.1f);
  texts.Add("30", {100.0f, 100.0f});
  EXPECT_EQ(texts.GetPosition(4).y, 100.0f);
}

}  // namespace
}  // namespace qel::test
