#include <gtest/gtest.h>

#include <memory>

#include "game/scene/particles/AttachedParticleSystem.h"
#include "game/scene/particles/ParticleRandom.h"
#include "game/scene/particles/ParticleSystem.h"

namespace {

cParticleEmitterInfo* MakeEmitter(cParticleSystem& system, const cParticlesInfo& info) {
  auto pEmitter = std::make_unique<cParticleEmitterInfo>();
  pEmitter->LoadPreset(info);
  auto* pAdded = pEmitter.get();
  system.AddEmitter(std::move(pEmitter));
  return pAdded;
}

cParticlesInfo Preset(float fEmmit, float fLife, bool bBurst = false) {
  cParticlesInfo info;
  info.m_fEmmit = fEmmit;
  info.m_fTimeStart = info.m_fTimeEnd = fLife;
  info.m_bSelfDestruct = bBurst;
  return info;
}

struct tEmissionCase {
  float m_fEmmit;
  float m_fDt;
  int m_iPending;  // asked for by the update after the one at creation
  float m_fTimer;  // seconds kept towards the next particle
};

class ParticleEmission : public testing::TestWithParam<tEmissionCase> {};

// The timer starts full, so the first update spawns one particle at once; after it an update asks for
// whole intervals and keeps the rest.
TEST_P(ParticleEmission, AsksForWholeIntervalsAndKeepsTheRest) {
  const tEmissionCase& c = GetParam();
  cParticleSystem system(10);
  cParticleEmitterInfo* pEmitter = MakeEmitter(system, Preset(c.m_fEmmit, 5.0f));
  system.Update(0.0f);
  EXPECT_EQ(system.CountAlive(), c.m_fEmmit != 0.0f ? 1 : 0);
  system.Update(c.m_fDt);
  EXPECT_EQ(pEmitter->m_iPending, 0);  // every due particle found a slot
  EXPECT_EQ(pEmitter->m_iCount, c.m_iPending + (c.m_fEmmit != 0.0f ? 1 : 0));
  EXPECT_NEAR(pEmitter->m_fTimer, c.m_fTimer, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Rates, ParticleEmission,
                         testing::Values(tEmissionCase{10.0f, 0.25f, 2, 0.05f},
                                         tEmissionCase{4.0f, 1.0f, 4, 0.0f},
                                         tEmissionCase{1.0f, 0.5f, 0, 0.5f},
                                         tEmissionCase{0.0f, 1.0f, 0, 0.0f}));

TEST(ParticleSystem, BurstLargerThanThePoolSpawnsAsSlotsFreeThenGoes) {
  cParticleSystem system(5);
  cParticleEmitterInfo* pEmitter = MakeEmitter(system, Preset(8.0f, 1.0f, true));
  system.Update(0.1f);
  EXPECT_EQ(system.CountAlive(), 5);
  EXPECT_EQ(pEmitter->m_iPending, 3);
  EXPECT_FALSE(pEmitter->HasFlag(kEmitterFinished));
  system.Update(1.0f);  // the five die; no slot was free while they lived
  EXPECT_EQ(system.CountAlive(), 0);
  system.Update(0.1f);
  EXPECT_EQ(system.CountAlive(), 3);
  EXPECT_TRUE(pEmitter->HasFlag(kEmitterFinished));
  EXPECT_EQ(system.GetEmitterCount(), 1);
  system.Update(0.1f);
  EXPECT_EQ(system.GetEmitterCount(), 0);
  EXPECT_EQ(system.CountAlive(), 3);
}

TEST(ParticleSystem, FullPoolDropsWhatItCannotTake) {
  cParticleSystem system(2);
  cParticleEmitterInfo* pEmitter = MakeEmitter(system, Preset(10.0f, 5.0f));
  system.Update(0.5f);  // six due, two slots
  EXPECT_EQ(system.CountAlive(), 2);
  EXPECT_EQ(pEmitter->m_iPending, 4);
  system.Update(0.1f);
  EXPECT_EQ(pEmitter->m_iPending, 1);  // replaced by this update's count, not added
}

TEST(ParticleSystem, WaitingEmittersTakeTurns) {
  cParticleSystem system(4);
  cParticleEmitterInfo* pLeft = MakeEmitter(system, Preset(10.0f, 5.0f));
  cParticleEmitterInfo* pRight = MakeEmitter(system, Preset(10.0f, 5.0f));
  pLeft->SetPosition({-100.0f, 0.0f});
  pRight->SetPosition({100.0f, 0.0f});
  system.Update(0.1f);  // two each
  const float fExpected[] = {-100.0f, 100.0f, -100.0f, 100.0f};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(system.GetParticle(i).m_Position.x, fExpected[i]) << i;
}

// The first vertex colour of the only particle after advancing it through its life.
TEST(ParticleSystem, AlphaOnlyStaysOpaqueUntilTheLastSecond) {
  struct tStep {
    float m_fDt;
    std::uint32_t m_uAlpha;
  };
  const tStep steps[] = {{0.5f, 255u}, {1.0f, 255u}, {0.5f, 255u}, {0.5f, 127u}, {0.25f, 63u}};
  cParticleSystem system(1);
  system.SetAxes(qel::Matrix4());
  MakeEmitter(system, Preset(1.0f, 3.0f, true));
  system.Update(0.0f);  // born, not yet drawn
  float fLife = 3.0f;
  for (const tStep& step : steps) {
    system.Update(step.m_fDt);
    fLife -= step.m_fDt;
    ASSERT_EQ(system.GetQuadCount(), 1);
    EXPECT_EQ(system.GetVertices()[0].uColour, step.m_uAlpha << 24 | 0xFFFFFFu) << "life " << fLife;
  }
}

TEST(ParticleColor, ChannelsAboveTheRangeAreClampedNotWrapped) {
  struct tCase {
    tParticleColor m_Color;
    std::uint32_t m_uPacked;
  };
  const tCase cases[] = {
      {{1.0f, 1.0f, 1.0f, 1.0f}, 0xFFFFFFFFu},
      {{0.5f, 0.0f, 0.25f, 1.0f}, 0xFF7F003Fu},
      {{300.0f / 255.0f, 0.5f, -1.0f, 2.0f}, 0xFFFF7F00u},  // 300 would wrap to 44
  };
  for (const tCase& c : cases) EXPECT_EQ(PackColor(c.m_Color), c.m_uPacked);
}

TEST(ParticleColor, BlendsThroughTheThreeColours) {
  tParticle particle;
  particle.m_bAlphaOnly = false;
  particle.m_fLifetime = 2.0f;
  particle.m_uColor1 = 0xFFFF0000u;
  particle.m_uColor2 = 0x8000FF00u;
  particle.m_uColor3 = 0x000000FFu;
  struct tCase {
    float m_fLife;
    std::uint32_t m_uColour;
  };
  const tCase cases[] = {{2.0f, 0xFFFF0000u}, {1.0f, 0x8000FF00u}, {0.5f, 0x40007F7Fu}, {0.0f, 0x000000FFu}};
  for (const tCase& c : cases) {
    particle.m_fLife = c.m_fLife;
    EXPECT_EQ(ParticleColor(particle), c.m_uColour) << c.m_fLife;
  }
}

TEST(ParticleSystem, ParticleWithoutTurningIsDrawnUnturned) {
  cParticleSystem system(1);
  system.SetAxes(qel::Matrix4());
  cParticlesInfo info = Preset(1.0f, 5.0f, true);
  info.m_fAngleStart = info.m_fAngleEnd = 1.0f;
  info.m_fSizeStart = info.m_fSizeEnd = 2.0f;
  MakeEmitter(system, info)->SetPosition({10.0f, 20.0f});
  system.Update(0.0f);
  system.Update(0.1f);
  const tParticleVertex* pQuad = system.GetVertices();
  EXPECT_FLOAT_EQ(pQuad[0].x, 8.0f);  // c0 = P - (X + Y) s
  EXPECT_FLOAT_EQ(pQuad[0].y, 18.0f);
  EXPECT_FLOAT_EQ(pQuad[5].x, 12.0f);  // c3 = P + (X + Y) s
  EXPECT_FLOAT_EQ(pQuad[5].y, 22.0f);
}

TEST(ParticleSystem, NeverDrawnSystemBuildsEmptyQuads) {
  cParticleSystem system(1);
  MakeEmitter(system, Preset(1.0f, 5.0f, true))->SetPosition({10.0f, 20.0f});
  system.Update(0.0f);
  system.Update(0.1f);
  for (int i = 0; i < kQuadVertices; ++i) {
    EXPECT_EQ(system.GetVertices()[i].x, 10.0f);
    EXPECT_EQ(system.GetVertices()[i].y, 20.0f);
  }
}

// A rain drop gets a quad only where some of it can be seen on the virtual screen: the drop that has
// fallen below the bottom edge is left out, the one crossing the edge stays, and the transform's
// translation moves the screen over the scene.
TEST(RainParticleSystem, DropsOutOfSightBuildNoQuad) {
  struct tCase {
    float m_fY;       // the drop's start in the scene
    float m_fShiftY;  // the transform's translation
    int m_iQuads;
  };
  const tCase cases[] = {
      {400.0f, 0.0f, 1},     // on the screen
      {-100.0f, 0.0f, 0},    // fallen below it
      {10.0f, 0.0f, 1},      // its streak reaches below the edge, its head is still seen
      {-100.0f, 300.0f, 1},  // the view moved down over it
      {1000.0f, 0.0f, 0},    // still above the top
  };
  for (const tCase& c : cases) {
    cRainParticleSystem rain(1);
    rain.SetAxes(qel::Matrix4().Translation(0.0f, c.m_fShiftY, 0.0f));
    cParticlesInfo info = Preset(1.0f, 5.0f, true);
    info.m_fSizeStart = info.m_fSizeEnd = 2.0f;
    info.m_fSizeAspect = 14.0f;                      // a streak 28 units long
    info.m_fAngleStart = info.m_fAngleEnd = -1.72f;  // falling, a little to the left
    MakeEmitter(rain, info)->SetPosition({500.0f, c.m_fY});
    rain.Update(0.0f);
    rain.Update(0.01f);
    EXPECT_EQ(rain.CountAlive(), 1) << c.m_fY;
    EXPECT_EQ(rain.GetQuadCount(), c.m_iQuads) << c.m_fY << " shifted by " << c.m_fShiftY;
  }
}

TEST(ParticleSystem, ClearDeletesEmittersAndKillsParticles) {
  cParticleSystem system(3);
  MakeEmitter(system, Preset(10.0f, 5.0f));
  system.Update(1.0f);
  system.Clear();
  EXPECT_EQ(system.GetEmitterCount(), 0);
  EXPECT_EQ(system.CountAlive(), 0);
}

TEST(TiledParticleSystem, TileAdvancesWithAgeFromTheBottomLeft) {
  cTiledParticleSystem system(1);
  system.SetTiles(2, 2);
  MakeEmitter(system, Preset(1.0f, 4.0f, true));
  system.Update(0.0f);
  struct tCase {
    float m_fDt;
    float m_fLeft;
    float m_fTop;
  };
  const tCase cases[] = {{0.5f, 0.0f, 0.5f}, {1.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f}};
  for (const tCase& c : cases) {
    system.Update(c.m_fDt);
    EXPECT_EQ(system.GetVertices()[0].u, c.m_fLeft);
    EXPECT_EQ(system.GetVertices()[0].v, c.m_fTop);
  }
}

TEST(AttachedParticleSystem, FirstRayIsTheSameOnEveryRun) {
  auto firstRay = [] {
    g_RayRandom.m_uSeed = 0;
    cRayEmitterInfo emitter;
    emitter.m_iPending = 1;
    tRayParticle ray;
    emitter.Spawn(ray);
    return ray;
  };
  const tRayParticle a = firstRay();
  const tRayParticle b = firstRay();
  EXPECT_EQ(a.m_fLife, b.m_fLife);
  EXPECT_EQ(a.m_fAngle, b.m_fAngle);
  EXPECT_EQ(a.m_fLength, b.m_fLength);
  EXPECT_EQ(a.m_fTexY, b.m_fTexY);
  EXPECT_FLOAT_EQ(a.m_fLife, 1.0f + 1.0f / 32768.0f);  // the seed steps 0 -> 1
}

TEST(AttachedParticleSystem, RayAngleWrapsBothWays) {
  struct tCase {
    float m_fSpeed;
    float m_fStart;
    float m_fAfter;
  };
  const tCase cases[] = {
      {1.0f, qel::kFullTurn - 0.5f, 0.0f}, {-1.0f, 0.5f, qel::kFullTurn}, {1.0f, 1.0f, 2.0f}};
  for (const tCase& c : cases) {
    cAttachedParticleSystem system;
    auto pEmitter = std::make_unique<cRayEmitterInfo>();
    pEmitter->SetEmitRate(1.0f);
    pEmitter->m_iFlags |= kEmitterBurst;
    pEmitter->m_fAngleStart = pEmitter->m_fAngleEnd = c.m_fStart;
    pEmitter->m_fAngleSpeedStart = pEmitter->m_fAngleSpeedEnd = c.m_fSpeed;
    pEmitter->m_fTimeStart = pEmitter->m_fTimeEnd = 5.0f;
    system.AddEmitter(std::move(pEmitter));
    system.Update(0.0f);
    system.Update(1.0f);
    EXPECT_FLOAT_EQ(system.GetParticle(0).m_fAngle, c.m_fAfter);
  }
}

TEST(AttachedParticleSystem, LingeringEmitterGoesWithItsLastRay) {
  cAttachedParticleSystem system;
  auto pOwned = std::make_unique<cRayEmitterInfo>();
  cRayEmitterInfo* pEmitter = pOwned.get();
  pEmitter->SetEmitRate(1.0f);
  system.AddEmitter(std::move(pOwned));
  system.Update(0.0f);
  EXPECT_EQ(pEmitter->m_iCount, 1);
  pEmitter->Finish();
  system.Update(0.1f);
  EXPECT_EQ(system.GetEmitterCount(), 1);  // its ray still lives
  system.Update(2.0f);
  EXPECT_EQ(pEmitter->m_iCount, 0);
  system.Update(0.1f);
  EXPECT_EQ(system.GetEmitterCount(), 0);
}

}  // namespace
