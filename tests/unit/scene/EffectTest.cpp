/*
 * Checks how cEffect turns a preset name and an option string into emitters. Create looks the name
 * up in the particle preset table, applies the options and places the emitters in a plain or a
 * tiled system, which Update then advances. The table is shared by the whole program, so the
 * fixture fills it before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include "game/scene/Effect.h"

namespace {

class EffectTest : public testing::Test {
 protected:
  void SetUp() override {
    cParticlesInfo smoke;
    // m_Color2 stays at its default, which the colour table below expects as opaque white.
    smoke.m_Color1 = {0.5f, 0.5f, 0.5f, 0.25f};
    smoke.m_Color3 = {0.1f, 0.1f, 0.1f, 0.0f};
    GetParticlePresets().Set("smoke", smoke);
    cParticlesInfo tail;
    // The tile width sends this preset to the tiled system, and self-destruction lets one update
    // remove its emitter.
    tail.m_iTileWidth = 4;
    tail.m_bSelfDestruct = true;
    GetParticlePresets().Set("tail", tail);
  }
  void TearDown() override { GetParticlePresets().Clear(); }
  cEffect m_Effect;
};

TEST_F(EffectTest, ColorOptionSetsChannelsAndTurnsAlphaOnlyOff) {
  struct tCase {
    const char* m_pOptions;
    std::uint32_t m_uColor1, m_uColor2, m_uColor3;
    bool m_bAlphaOnly;
  };
  // Colours are packed with alpha in the top byte, and fractions are cut, not rounded: 0.25 x 255
  // = 63.75 gives 3F. Three channels replace red, green and blue in all three colours and keep
  // each alpha; a fourth sets the alpha of the second colour alone. Too few channels change no
  // colour but still turn alpha-only off.
  const tCase cases[] = {
      {"", 0x3F7F7F7Fu, 0xFFFFFFFFu, 0x00191919u, true},
      {"color=255;0;0", 0x3FFF0000u, 0xFFFF0000u, 0x00FF0000u, false},
      {"color=255;0;0;128", 0x3FFF0000u, 0x80FF0000u, 0x00FF0000u, false},
      {"color=255;0", 0x3F7F7F7Fu, 0xFFFFFFFFu, 0x00191919u, false},
      {"color=400;0;0", 0x3FFF0000u, 0xFFFF0000u, 0x00FF0000u, false},  // clamped, not wrapped
      {"radius=32", 0x3F7F7F7Fu, 0xFFFFFFFFu, 0x00191919u, true},
  };
  // One effect serves all rows, so a setting left over from the previous Create would show in the
  // next row.
  for (const tCase& c : cases) {
    m_Effect.Create("smoke", c.m_pOptions);
    const cParticleEmitterInfo* pEmitter = m_Effect.GetMainEmitter();
    ASSERT_NE(pEmitter, nullptr);
    EXPECT_EQ(pEmitter->m_uColor1, c.m_uColor1) << c.m_pOptions;
    EXPECT_EQ(pEmitter->m_uColor2, c.m_uColor2) << c.m_pOptions;
    EXPECT_EQ(pEmitter->m_uColor3, c.m_uColor3) << c.m_pOptions;
    EXPECT_EQ(pEmitter->m_bAlphaOnly, c.m_bAlphaOnly) << c.m_pOptions;
  }
  m_Effect.Create("smoke", "radius=32");
  EXPECT_EQ(m_Effect.GetMainEmitter()->m_fRadius, 32.0f);
}

TEST_F(EffectTest, UnknownPresetLeavesTheEffectEmpty) {
  // Filled first, so that the null results below prove that a failed Create drops the old
  // emitters.
  m_Effect.Create("smoke", "");
  m_Effect.Create("nothing", "radius=3");
  EXPECT_EQ(m_Effect.GetMainEmitter(), nullptr);
  EXPECT_EQ(m_Effect.GetPlainSystem(), nullptr);
  m_Effect.Update(1.0f);
}

TEST_F(EffectTest, ExtraPresetWithATextureGridGoesToATiledSystem) {
  m_Effect.Create("smoke", "ex=tail radius=5");
  ASSERT_NE(m_Effect.GetTiledSystem(), nullptr);
  ASSERT_NE(m_Effect.GetPlainSystem(), nullptr);
  EXPECT_EQ(m_Effect.GetTiledSystem()->GetEmitter(0), m_Effect.GetExtraEmitter());
  EXPECT_EQ(m_Effect.GetMainEmitter()->m_fRadius, 5.0f);
  // Options such as radius reach the main emitter and not the extra one.
  EXPECT_EQ(m_Effect.GetExtraEmitter()->m_fRadius, 0.0f);
  m_Effect.Update(0.1f);
  EXPECT_EQ(m_Effect.GetExtraEmitter(), nullptr);  // a burst deletes itself
  EXPECT_NE(m_Effect.GetMainEmitter(), nullptr);
}

TEST_F(EffectTest, SetDirectionAimsWithinASixteenthTurn) {
  m_Effect.Create("smoke", "");
  // A zero direction has no length to divide by; the speed must stay 0 and not become NaN.
  m_Effect.SetDirection(100.0f, {0.0f, 0.0f});
  EXPECT_EQ(m_Effect.GetMainEmitter()->m_SpeedStart.x, 0.0f);
  m_Effect.SetDirection(100.0f, {1.0f, 0.0f});
  const cParticleEmitterInfo* pEmitter = m_Effect.GetMainEmitter();
  // Start and end lie 11.25 degrees to either side of the aim, 22.5 in all: 100 x cos = 98.08 and
  // 100 x sin = 19.51.
  EXPECT_NEAR(pEmitter->m_SpeedStart.x, 98.08f, 0.005f);
  EXPECT_NEAR(pEmitter->m_SpeedStart.y, -19.51f, 0.005f);
  EXPECT_NEAR(pEmitter->m_SpeedEnd.x, 98.08f, 0.005f);
  EXPECT_NEAR(pEmitter->m_SpeedEnd.y, 19.51f, 0.005f);
}

}  // namespace
