/*
 * Checks how an effect is built from named presets plus an option string, and how its particles
 * reach a sprite batch. Each test has Create look up a preset in the global table filled by SetUp,
 * then reads the resulting emitters and systems or steps them with Update. Only the last test
 * draws, so the others pass a null batch. There the order of Update and Draw matters, because Draw
 * both hands over finished quads and sets the axes for the next ones.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/scene/particles/Effect.h"

namespace {

class EffectTest : public testing::Test {
 protected:
  // The second colour of smoke stays at its default, opaque white. The four-tile width of tail is
  // what sends it to a tiled system.
  void SetUp() override {
    cParticlesInfo smoke;
    smoke.m_Color1 = {0.5f, 0.5f, 0.5f, 0.25f};
    smoke.m_Color3 = {0.1f, 0.1f, 0.1f, 0.0f};
    GetParticlePresets().Set("smoke", smoke);
    cParticlesInfo tail;
    tail.m_iTileWidth = 4;
    tail.m_bSelfDestruct = true;
    GetParticlePresets().Set("tail", tail);
  }
  // Presets and textures are kept globally, so entries left here would be visible to later tests.
  void TearDown() override {
    GetParticlePresets().Clear();
    qel::ClearTextureMap();
  }
  cEffect m_Effect;
};

TEST_F(EffectTest, ColorOptionSetsChannelsAndTurnsAlphaOnlyOff) {
  struct tCase {
    const char* m_pOptions;
    std::uint32_t m_uColor1, m_uColor2, m_uColor3;
    bool m_bAlphaOnly;
  };
  // Channels are cut down, not rounded: 0.5 * 255 = 127.5 gives 7F. Three numbers recolour all
  // three colours but keep their alphas; a fourth sets only the middle alpha, 128 giving 80. Two
  // numbers change no colour yet still turn alpha-only off.
  const tCase cases[] = {
      {"", 0x3F7F7F7Fu, 0xFFFFFFFFu, 0x00191919u, true},
      {"color=255;0;0", 0x3FFF0000u, 0xFFFF0000u, 0x00FF0000u, false},
      {"color=255;0;0;128", 0x3FFF0000u, 0x80FF0000u, 0x00FF0000u, false},
      {"color=255;0", 0x3F7F7F7Fu, 0xFFFFFFFFu, 0x00191919u, false},
      {"color=400;0;0", 0x3FFF0000u, 0xFFFF0000u, 0x00FF0000u, false},  // clamped, not wrapped
      {"radius=32", 0x3F7F7F7Fu, 0xFFFFFFFFu, 0x00191919u, true},
  };
  for (const tCase& c : cases) {
    // One effect is reused, so each Create must start again from the preset; the last row would
    // otherwise still be red.
    m_Effect.Create(nullptr, "smoke", c.m_pOptions);
    const cParticleEmitterInfo* pEmitter = m_Effect.GetMainEmitter();
    ASSERT_NE(pEmitter, nullptr);
    EXPECT_EQ(pEmitter->m_uColor1, c.m_uColor1) << c.m_pOptions;
    EXPECT_EQ(pEmitter->m_uColor2, c.m_uColor2) << c.m_pOptions;
    EXPECT_EQ(pEmitter->m_uColor3, c.m_uColor3) << c.m_pOptions;
    EXPECT_EQ(pEmitter->m_bAlphaOnly, c.m_bAlphaOnly) << c.m_pOptions;
  }
  m_Effect.Create(nullptr, "smoke", "radius=32");
  EXPECT_EQ(m_Effect.GetMainEmitter()->m_fRadius, 32.0f);
}

TEST_F(EffectTest, UnknownPresetLeavesTheEffectEmpty) {
  // Gives the effect something to lose, so the nulls below show that a failed Create drops the old
  // content.
  m_Effect.Create(nullptr, "smoke", "");
  m_Effect.Create(nullptr, "nothing", "radius=3");
  EXPECT_EQ(m_Effect.GetMainEmitter(), nullptr);
  EXPECT_EQ(m_Effect.GetPlainSystem(), nullptr);
  m_Effect.Update(1.0f);
}

TEST_F(EffectTest, ExtraPresetWithATextureGridGoesToATiledSystem) {
  m_Effect.Create(nullptr, "smoke", "ex=tail radius=5");
  ASSERT_NE(m_Effect.GetTiledSystem(), nullptr);
  ASSERT_NE(m_Effect.GetPlainSystem(), nullptr);
  // Compared before Update, which deletes the extra emitter.
  EXPECT_EQ(m_Effect.GetTiledSystem()->GetEmitter(0), m_Effect.GetExtraEmitter());
  EXPECT_EQ(m_Effect.GetMainEmitter()->m_fRadius, 5.0f);
  EXPECT_EQ(m_Effect.GetExtraEmitter()->m_fRadius, 0.0f);
  m_Effect.Update(0.1f);
  EXPECT_EQ(m_Effect.GetExtraEmitter(), nullptr);  // a burst deletes itself
  EXPECT_NE(m_Effect.GetMainEmitter(), nullptr);
}

TEST_F(EffectTest, SetDirectionAimsWithinASixteenthTurn) {
  m_Effect.Create(nullptr, "smoke", "");
  // A zero vector has no direction, so the speed stays zero.
  m_Effect.SetDirection(100.0f, {0.0f, 0.0f});
  EXPECT_EQ(m_Effect.GetMainEmitter()->m_SpeedStart.x, 0.0f);
  m_Effect.SetDirection(100.0f, {1.0f, 0.0f});
  const cParticleEmitterInfo* pEmitter = m_Effect.GetMainEmitter();
  // The two speeds lie 11.25 degrees either side of the aim, 22.5 in all: 100 * cos = 98.08 and
  // 100 * sin = 19.51.
  EXPECT_NEAR(pEmitter->m_SpeedStart.x, 98.08f, 0.005f);
  EXPECT_NEAR(pEmitter->m_SpeedStart.y, -19.51f, 0.005f);
  EXPECT_NEAR(pEmitter->m_SpeedEnd.x, 98.08f, 0.005f);
  EXPECT_NEAR(pEmitter->m_SpeedEnd.y, 19.51f, 0.005f);
}

// Drawing copies the quads of the last update into the batch on the preset's texture, and the transform's
// axes span the quads of the next update.
TEST_F(EffectTest, DrawCopiesTheLastQuadsIntoTheBatch) {
  qel::cImage image(qel::kFormatR8G8B8A8, 2, 2, 1);
  std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
  const auto pTexture = qel::cTexture::CreateFromImage("puff", image);
  cParticlesInfo puff;
  puff.m_sTexture = "puff";
  puff.m_fEmmit = 3.0f;
  puff.m_bSelfDestruct = true;
  puff.m_fTimeStart = puff.m_fTimeEnd = 5.0f;
  GetParticlePresets().Set("puff", puff);
  qel::cSpriteBatch batch;
  m_Effect.Create(&batch, "puff", "");
  m_Effect.SetPosition({100.0f, 50.0f});
  qel::Matrix4 scale;
  scale.Scaling(2.0f, 2.0f, 1.0f);
  m_Effect.Update(0.0f);  // spawns: nothing drawn yet
  // Needed although nothing is drawn: it supplies the axes from which the next update builds its
  // quads.
  m_Effect.Draw(scale);
  EXPECT_EQ(batch.GetVertexCount(), 0);
  m_Effect.Update(0.1f);
  m_Effect.Draw(scale);
  ASSERT_EQ(batch.GetRunCount(), 1);
  EXPECT_EQ(batch.GetRun(0).m_pTexture, pTexture.get());
  EXPECT_EQ(batch.GetVertexCount(), 3 * 6);
  const qel::tSpriteVertex& corner = batch.GetVertices()[0];  // c0 = P - (X + Y) s with s = 1
  // The scale doubles the axes but not the position: 100 - 2 = 98 and 50 - 2 = 48.
  EXPECT_FLOAT_EQ(corner.m_fX, 98.0f);
  EXPECT_FLOAT_EQ(corner.m_fY, 48.0f);
  EXPECT_FALSE(m_Effect.IsEmpty());
  // Longer than the 4.9 seconds the puffs have left.
  m_Effect.Update(5.0f);
  m_Effect.Update(0.1f);
  EXPECT_TRUE(m_Effect.IsEmpty());
}

}  // namespace
