// The level's weather, the cycle of day and night with its tint and glow, and the light rule of the
// dark levels: at night an order goes only to what a burning bonfire lights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/shell/LevelSetup.h"
#include "game/startup/GameLuaControls.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

constexpr std::uint32_t kNightColour = 0xFF5F5FC0;  // (0.376, 0.376, 0.753) in bytes, truncated

class LevelNightTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  LevelNightTest() : m_sSavedStaticPath(g_sStaticPath) {
    g_sStaticPath = m_Scripts.GetPath();
    CreateScript();
    RegisterGameLuaFunctions();
    GetParticlePresets().Set("fire", cParticlesInfo());
    GetParticlePresets().Set("smoke", cParticlesInfo());
  }
  ~LevelNightTest() override {
    GetParticlePresets().Clear();
    DestroyScript();
    GetLevelSetup().Reset();
    g_sStaticPath = m_sSavedStaticPath;
  }
  // The level of the name with the script, in play, its clock running.
  void Start(const std::string& sName, const std::string& sScript) {
    m_Scripts.Write("level/level" + sName + ".lua", sScript);
    m_pLevel->InitLevel(sName);
    m_pLevel->Start();
    m_pLevel->SetMode(kModePlay);
    m_pLevel->SetNoOrderYet(false);
  }
  // Steps until the level is dark (or light, for bDark false); the steps taken, capped.
  int StepsUntilDark(bool bDark, int iCap) {
    int iSteps = 0;
    while (m_pLevel->IsDark() != bDark && iSteps < iCap) ++iSteps, m_pLevel->Tick();
    return iSteps;
  }
  cBonfire* AddBonfire(vec2 position, int iGroup) {
    auto* pBonfire = new cBonfire(m_pLevel.get());
    pBonfire->SetPosition(position.x, position.y);
    pBonfire->SetGroup(iGroup);
    pBonfire->SetKind("");
    m_pLevel->AddObject(pBonfire, 0);
    m_pLevel->AttachToRoad(pBonfire);
    return pBonfire;
  }

  cTempFolder m_Scripts;
  std::string m_sSavedStaticPath;
};

// A phase lasts its length and the step that starts its timer; the timer sums steps of 1/30 s in
// floats, which may need one step more to reach the length.
constexpr int kStepSlack = 1;

TEST_F(LevelNightTest, NightComesAfterTheDayAndOneStepAndLastsTheNightAndOneStep) {
  Start("701", "SetNightParams(30, 20)");
  EXPECT_EQ(m_pLevel->GetLayerBlending(8), kLayerBlendAdditive);
  EXPECT_NEAR(StepsUntilDark(true, 2000), 30 * 30 + 1, kStepSlack);
  EXPECT_EQ(m_pLevel->GetNightCount(), 1);
  // The tint fades to the night's blue over |day - night| / 0.2 s, the glow over 5 s.
  EXPECT_NEAR(m_pLevel->GetTint().GetDuration(), 0.9161f / 0.2f, 0.01f);
  for (int i = 0; i < 140; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetColor(), kNightColour);
  EXPECT_LT(m_pLevel->GetGlowLevel(), 1.0f);
  for (int i = 0; i < 10; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetGlowLevel(), 1.0f);
  EXPECT_NEAR(StepsUntilDark(false, 2000), 20 * 30 + 1 - 150, kStepSlack);
  EXPECT_NEAR(StepsUntilDark(true, 2000), 30 * 30 + 1, kStepSlack);
  EXPECT_EQ(m_pLevel->GetNightCount(), 2);
}

TEST_F(LevelNightTest, TheNightWaitsForTheFirstOrder) {
  Start("701", "SetNightParams(30, 20)");
  m_pLevel->SetNoOrderYet(true);
  for (int i = 0; i < 2000; ++i) m_pLevel->Tick();
  EXPECT_FALSE(m_pLevel->IsDark());
  m_pLevel->SetNoOrderYet(false);
  EXPECT_NEAR(StepsUntilDark(true, 2000), 30 * 30 + 1, kStepSlack);
}

TEST_F(LevelNightTest, ANightOfNoLengthNeverComesThoughTheGlowLayerIsAdditive) {
  Start("701", "SetNightParams(30, 0)");
  EXPECT_EQ(m_pLevel->GetLayerBlending(8), kLayerBlendAdditive);
  EXPECT_EQ(StepsUntilDark(true, 3000), 3000);
  EXPECT_EQ(m_pLevel->GetColor(), 0xFFFFFFFFu);
}

TEST_F(LevelNightTest, TheWeatherTintsTheScene) {
  struct tCase {
    const char* m_pWeather;
    std::uint32_t m_uTint;
  };
  const std::vector<tCase> vCases = {{"snow", 0xFFFFFFFF},  {"rain", 0xFFC8C8C8}, {"shine", 0xFFFFFFDC},
                                     {"night", 0xFF6060C0}, {"", 0xFFFFFFFF},     {"Night", 0xFFFFFFFF}};
  for (const tCase& c : vCases) {
    Start("701", std::string("SetNightParams(0, 0) start_weather = '") + c.m_pWeather + "'");
    EXPECT_EQ(m_pLevel->GetColor(), c.m_uTint) << c.m_pWeather;
    EXPECT_FALSE(m_pLevel->IsDark()) << c.m_pWeather;
  }
}

// On a dark level the night look of the weather is no night: an order goes anywhere.
TEST_F(LevelNightTest, TheNightWeatherHasNoDarkness) {
  Start("629", "SetNightParams(0, 0) start_weather = 'night'");
  ASSERT_TRUE(m_pLevel->HasDarkness());
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTree = AddTarget(0, kTypeWorker);
  EXPECT_EQ(pTree->CanSendUnit(), kSendOk);
}

struct tLightCase {
  float m_fDistance;  // from the lamp to the target
  bool m_bLit;
  int m_iResult;
};

class LevelLightTest : public LevelNightTest, public ::testing::WithParamInterface<tLightCase> {};

// A lamp of group 150 lights 120 units at night on "655".
TEST_P(LevelLightTest, AtNightOnlyWhatALitBonfireReachesTakesAnOrder) {
  const tLightCase& c = GetParam();
  Start("655", "SetNightParams(0, 0) start_weather = ''");
  const vec2 tree = NodePosition(2);
  cBonfire* pLamp = AddBonfire({tree.x, tree.y + c.m_fDistance}, 150);
  m_pLevel->Start();  // the dark level's bonfires are its lights
  ASSERT_EQ(m_pLevel->GetLights().size(), 1u);
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTree = AddTarget(2, kTypeWorker);
  m_pLevel->SetNight(true);
  if (c.m_bLit) pLamp->Light();
  EXPECT_EQ(pTree->CanSendUnit(), c.m_iResult);
  EXPECT_NE(pLamp->CanSendUnit(), kSendNotUnderLight);  // the fire itself is always under its light
  m_pLevel->SetNight(false);
  pTree->MarkRouteCheck();
  EXPECT_EQ(pTree->CanSendUnit(), kSendOk);
}

INSTANTIATE_TEST_SUITE_P(Reach, LevelLightTest,
                         ::testing::Values(tLightCase{100.0f, true, kSendOk},
                                           tLightCase{120.0f, true, kSendOk},
                                           tLightCase{121.0f, true, kSendNotUnderLight},
                                           tLightCase{100.0f, false, kSendNotUnderLight}));

TEST_F(LevelNightTest, ALevelWithoutDarknessSendsUnitsAnywhereAtNight) {
  Start("701", "SetNightParams(0, 0)");
  AddUnit(kTypeWorker, 4, kUnitInBase);
  cTypedObject* pTree = AddTarget(0, kTypeWorker);
  m_pLevel->SetNight(true);
  EXPECT_EQ(pTree->CanSendUnit(), kSendOk);
}

}  // namespace
}  // namespace qel::test
