// The game's own presets file, run through the real loader: every preset the game names is there, each
// texture it names is a built picture, and loading it logs nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/scene/particles/ParticlesLua.h"
#include "tests/support/LogCapture.h"

namespace qel::test {
namespace {

constexpr const char* kGamePresets[] = {
    "fire",       "smoke",         "build_smoke",   "explosion_smoke", "fog_light",    "fog_medium",
    "fog_high",   "foam",          "offroad_smoke", "plane_smoke",     "meteor_smoke", "fire_tail",
    "smoke_tail", "tremble_smoke", "screen_rain",   "screen_snow",     "fly_tail",     "star_spark",
    "sunshine",   "screen_ashes",  "oil",           "hard_smoke",      "snow",
};

class BundledParticles : public ::testing::Test {
 protected:
  void SetUp() override {
    m_sSavedStaticPath = g_sStaticPath;
    g_sStaticPath = BRIMWALD_DATA;
    ASSERT_TRUE(CreateScript());
    RegisterParticlesLua();
    GetParticlePresets().Clear();
  }
  void TearDown() override {
    GetParticlePresets().Clear();
    DestroyScript();
    g_sStaticPath = m_sSavedStaticPath;
  }

  std::string m_sSavedStaticPath;
};

TEST_F(BundledParticles, DefineEveryPresetTheGameNamesWithoutAWarning) {
  cLogCapture log;
  LoadParticlePresets();
  EXPECT_EQ(log.Take(), "");
  for (const char* pName : kGamePresets) {
    const cParticlesInfo* pInfo = GetParticlePresets().Find(pName);
    ASSERT_NE(pInfo, nullptr) << pName;
    const std::filesystem::path picture =
        std::filesystem::path(BRIMWALD_DATA) / "texture/particles" / (pInfo->m_sTexture + ".png");
    EXPECT_TRUE(std::filesystem::exists(picture)) << pName << " names " << pInfo->m_sTexture;
    EXPECT_GT(pInfo->m_iMax, 0) << pName;
  }
  EXPECT_EQ(GetParticlePresets().GetCount(), static_cast<int>(std::size(kGamePresets)));
}

TEST_F(BundledParticles, OneShotsAndGridsAreWhatTheirOwnersExpect) {
  LoadParticlePresets();
  for (const char* pName : {"explosion_smoke", "meteor_smoke", "tremble_smoke"})
    EXPECT_TRUE(GetParticlePresets().Get(pName).m_bSelfDestruct) << pName;
  // The tail's smoke goes to a tiled system of its own, so the fire keeps the plain one.
  EXPECT_GT(GetParticlePresets().Get("smoke_tail").m_iTileWidth, 1);
  EXPECT_EQ(GetParticlePresets().Get("fire_tail").m_iTileWidth, 1);
  EXPECT_GT(GetParticlePresets().Get("sunshine").m_fEmmit, 0.0f);
  // The firefighter's foam is the hose's spray of puffs (a later preset of the name would replace it).
  EXPECT_EQ(GetParticlePresets().Get("foam").m_sTexture, "part_puffs");
}

}  // namespace
}  // namespace qel::test
