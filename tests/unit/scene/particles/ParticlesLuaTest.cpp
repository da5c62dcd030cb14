/*
 * Runs short Lua scripts that call addParticlesInfo and checks the preset they leave in the shared
 * preset table. The fixture creates the script environment, registers the particle functions in it
 * and empties the table before a test; afterwards it empties the table again and destroys the
 * script. Run looks the result up under the fixed name p, so a script passed to it has to register
 * that name.
 */
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/scene/particles/ParticlesLua.h"

namespace {

class ParticlesLuaTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qel::CreateScript());
    RegisterParticlesLua();
    GetParticlePresets().Clear();
  }
  void TearDown() override {
    GetParticlePresets().Clear();
    qel::DestroyScript();
  }
  const cParticlesInfo& Run(const char* pScript) {
    EXPECT_EQ(qel::cScript::DoString(pScript), 0) << pScript;
    const cParticlesInfo* pInfo = GetParticlePresets().Find("p");
    EXPECT_NE(pInfo, nullptr);
    // Gives the caller something to bind to after a failed lookup, so the test reports failures
    // instead of dereferencing null.
    static const cParticlesInfo kNone;
    return pInfo ? *pInfo : kNone;
  }
};

TEST_F(ParticlesLuaTest, ReadsGivenKeysAndKeepsEveryOtherDefault) {
  const cParticlesInfo& info = Run("addParticlesInfo('p', {max = 50, speed_start = {y = -20}})");
  EXPECT_EQ(info.m_iMax, 50);
  EXPECT_EQ(info.m_SpeedStart.x, 0.0f);
  EXPECT_EQ(info.m_SpeedStart.y, -20.0f);
  EXPECT_EQ(info.m_fEmmit, 1.0f);
  EXPECT_TRUE(info.m_bAlphaOnly);
  EXPECT_EQ(info.m_fWidth, 10.0f);
  EXPECT_EQ(Run("addParticlesInfo('p', {})").m_iMax, 10);  // replaced, all defaults again
}

TEST_F(ParticlesLuaTest, KeysOfAnotherTypeKeepTheirDefaults) {
  const cParticlesInfo& info =
      Run("addParticlesInfo('p', {emmit = '3', self_destruct = 1, max = 7.9, texture = 12, color1 = 5,"
          " color2 = {x = 0.5, w = 'x'}, alpha_only = false})");
  // Lua's number and string conversions apply: '3' is read as 3 and 12 becomes text, but 1 is not
  // taken for a boolean.
  EXPECT_EQ(info.m_fEmmit, 3.0f);
  EXPECT_FALSE(info.m_bSelfDestruct);
  EXPECT_EQ(info.m_iMax, 7);
  EXPECT_EQ(info.m_sTexture, "12");
  EXPECT_EQ(info.m_Color1.r, 1.0f);
  EXPECT_EQ(info.m_Color2.r, 0.5f);
  EXPECT_EQ(info.m_Color2.a, 1.0f);
  EXPECT_FALSE(info.m_bAlphaOnly);
}

TEST_F(ParticlesLuaTest, PoolSizeIsKeptWithinReason) {
  EXPECT_EQ(Run("addParticlesInfo('p', {max = -4})").m_iMax, 0);
  // 1e12 is beyond a 32-bit int; the result must be the upper limit and not a wrapped value.
  EXPECT_EQ(Run("addParticlesInfo('p', {max = 1e12})").m_iMax, 100000);
  EXPECT_EQ(Run("addParticlesInfo('p', 'no table')").m_iMax, 10);
}

}  // namespace
