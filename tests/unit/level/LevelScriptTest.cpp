// The level's settings and its script: the defaults without a script, the globals a script sets
// (which stay in the one Lua state for the next level's script), tasks, grants and blend modes.
#include <gtest/gtest.h>

#include <string>

#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "game/shell/GameLua.h"
#include "game/startup/GameLuaControls.h"
#include "game/shell/LevelSetup.h"
#include "tests/support/LevelScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

// Runs level scripts from a temporary folder: a test writes level/level<name>.lua with Script()
// and then calls InitLevel(), which runs it and takes the settings. A test that writes no file
// sees the level without a script. The Lua state lasts for one test, so globals carry over between
// InitLevel() calls but not between tests.
class LevelScriptTest : public ::testing::Test, public cLevelSceneFixture {
 protected:
  LevelScriptTest() : m_sSavedStaticPath(g_sStaticPath) {
    g_sStaticPath = m_Folder.GetPath();
    // The Lua state has to exist before the game's functions can be registered in it.
    CreateScript();
    RegisterGameLuaFunctions();
  }
  ~LevelScriptTest() override {
    DestroyScript();
    // The setup is global and outlives the test, so tasks or night values queued by one script
    // would otherwise reach the next test.
    GetLevelSetup().Reset();
    g_sStaticPath = m_sSavedStaticPath;
  }
  void Script(const std::string& sName, const std::string& sText) {
    m_Folder.Write("level/level" + sName + ".lua", sText);
  }

  cLogCapture m_Log;
  cTempFolder m_Folder;
  std::string m_sSavedStaticPath;
};

TEST_F(LevelScriptTest, WithoutAScriptTheLevelHasTheDefaults) {
  m_pLevel->InitLevel("101");
  EXPECT_FLOAT_EQ(m_pLevel->GetTimeLimit(), 450.0f);
  EXPECT_EQ(m_pLevel->GetMusicName(), "music1");
  EXPECT_TRUE(m_pLevel->GetStock().IsZero());
  EXPECT_EQ(m_pLevel->GetTaskCount(), 0);
  EXPECT_TRUE(m_pLevel->GetShowLevelWindow());
  EXPECT_EQ(m_pLevel->GetGrantedMask(), kGrantedAll);
  EXPECT_EQ(m_pLevel->GetLayerBlending(1), kLayerBlendAlpha);
}

// The limit is one and a half times max_time, here 60 * 1.5 = 90 s. The stock is ordered food,
// wood, money, and a fraction is cut off, so 7.9 gives 7. Once a script has run, a missing
// ambient_music means no music, not the default "music1".
TEST_F(LevelScriptTest, AScriptSetsTheTimeStockTasksAndTheLevelWindow) {
  Script("101",
         "max_time = 60 start_food = 5 start_money = 7.9 ShowLevelGUI = false BuildMaxUp = 2\n"
         "AddTask('TaskFood', 4) AddTask('TaskAnimal', 2)");
  m_pLevel->InitLevel("101");
  EXPECT_FLOAT_EQ(m_pLevel->GetTimeLimit(), 90.0f);
  EXPECT_EQ(m_pLevel->GetMusicName(), "");
  EXPECT_FALSE(m_pLevel->HasAmbientSound());
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{5, 0, 7, 0, 0}));
  EXPECT_FALSE(m_pLevel->GetShowLevelWindow());
  EXPECT_EQ(m_pLevel->GetBuildMaxUp(), 2);
  ASSERT_EQ(m_pLevel->GetTaskCount(), 2);
  EXPECT_EQ(m_pLevel->GetTasks()[0].m_sKind, "food");
  EXPECT_EQ(m_pLevel->GetTasks()[1].m_iTarget, 2);
}

// Level 102 sets just max_time, so its limit is 30 * 1.5 = 45 s, while the wood and the music
// still come from the globals of 101.
TEST_F(LevelScriptTest, GlobalsStayForTheNextLevelsScript) {
  Script("101", "start_wood = 3 ambient_music = 'music2'");
  Script("102", "max_time = 30");
  m_pLevel->InitLevel("101");
  m_pLevel->InitLevel("102");
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 3, 0, 0, 0}));
  EXPECT_EQ(m_pLevel->GetMusicName(), "music2");
  EXPECT_FLOAT_EQ(m_pLevel->GetTimeLimit(), 45.0f);
}

// A runaway level script is stopped by the level limits: the level plays on its defaults with one
// warning, nothing the script queued, and the next level's script finds the globals the earlier
// scripts left.
TEST_F(LevelScriptTest, ARunawayScriptLeavesTheLevelOnItsDefaults) {
  Script("101", "start_wood = 3");
  // The two runaways strain different things: 102 spins without allocating, while 103 doubles its
  // string on each pass, reaching about a million characters after 20.
  Script("102",
         "max_time = 60 start_food = 9 AddTask('TaskFood', 4) AddTalkMessage(0, 'a', 'b') "
         "while true do end");
  Script("103", "s = 'x' AddTask('TaskWood', 2) while true do s = s .. s end");
  Script("104", "max_time = 30");
  m_pLevel->InitLevel("101");
  for (const char* pRunaway : {"102", "103"}) {
    // Empties the log first, so that the text checked below belongs to this level alone.
    m_Log.Take();
    m_pLevel->InitLevel(pRunaway);
    const std::string sLog = m_Log.Take();
    EXPECT_NE(sLog.find("level" + std::string(pRunaway) + ".lua"), std::string::npos) << sLog;
    EXPECT_NE(sLog.find("and was stopped: its values are not used"), std::string::npos) << sLog;
    EXPECT_FLOAT_EQ(m_pLevel->GetTimeLimit(), 450.0f) << pRunaway;
    EXPECT_TRUE(m_pLevel->GetStock().IsZero()) << pRunaway;
    EXPECT_EQ(m_pLevel->GetMusicName(), "music1") << pRunaway;
    EXPECT_EQ(m_pLevel->GetTaskCount(), 0) << pRunaway;
    EXPECT_TRUE(m_pLevel->GetTalkLines().empty()) << pRunaway;
    // The queue in the shared setup must be empty too, not just the level's own task list.
    EXPECT_TRUE(GetLevelSetup().m_vTasks.empty()) << pRunaway;
  }
  m_pLevel->InitLevel("104");
  // The 3 wood of 101 survive, but the 9 food that 102 set before it was stopped do not.
  EXPECT_EQ(m_pLevel->GetStock(), (cResources{0, 3, 0, 0, 0}));
  EXPECT_FLOAT_EQ(m_pLevel->GetTimeLimit(), 45.0f);
}

struct tGrantCase {
  const char* m_pScript;
  int m_iGranted;
};

class LevelGrantTest : public LevelScriptTest, public ::testing::WithParamInterface<tGrantCase> {};

// In Lua 0 and 'no' both count as true, and neither clears a bit of the mask; a global that is not
// set leaves its kind granted as well.
TEST_P(LevelGrantTest, OnlyAFalseBooleanTakesAKindAway) {
  Script("201", GetParam().m_pScript);
  m_pLevel->InitLevel("201");
  EXPECT_EQ(m_pLevel->GetGrantedMask(), GetParam().m_iGranted);
}

INSTANTIATE_TEST_SUITE_P(Globals, LevelGrantTest,
                         testing::Values(tGrantCase{"MoneyHouseGranted = false", kGrantedAll & ~kGrantedHouse},
                                         tGrantCase{"MoneyHouseGranted = 0", kGrantedAll},
                                         tGrantCase{"MoneyHouseGranted = 'no'", kGrantedAll},
                                         tGrantCase{"SawmillGranted = false BurgerGranted = false",
                                                    kGrantedAll & ~kGrantedSawmill & ~kGrantedBurger}));

// Level 619 has no script here, so its name alone makes layer 1 additive. For 620 the call to
// SetNightParams is enough for layer 8, even with a night of length 0, and layer 1 goes back to
// alpha.
TEST_F(LevelScriptTest, NightParametersAndTwoNamedLevelsMakeLayersAdditive) {
  m_pLevel->InitLevel("619");
  EXPECT_EQ(m_pLevel->GetLayerBlending(1), kLayerBlendAdditive);
  EXPECT_EQ(m_pLevel->GetLayerBlending(8), kLayerBlendAlpha);
  Script("620", "SetNightParams(0.5, 0)");
  m_pLevel->InitLevel("620");
  EXPECT_EQ(m_pLevel->GetLayerBlending(1), kLayerBlendAlpha);
  EXPECT_EQ(m_pLevel->GetLayerBlending(8), kLayerBlendAdditive);
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

TEST_F(LevelScriptTest, TheStarsGoAtTheScriptsTimeAndAtHalfAsMuchAgain) {
  Script("101", "max_time = 1");
  m_pLevel->InitLevel("101");
  m_pLevel->SetNoAutoFinish(true);
  m_pLevel->SetMode(kModePlay);
  m_pLevel->SetNoOrderYet(false);
  // The count runs on through both loops, and the cap of 100 ends them if a star never goes. At
  // 1/30 s a step, 30 steps make 1 s; 45 make 1.5 s, and the second star goes one step later.
  int iSteps = 0;
  while (m_pLevel->GetStars() == 3 && iSteps < 100) ++iSteps, m_pLevel->Tick();
  EXPECT_EQ(iSteps, 30);  // at 1 s
  while (m_pLevel->GetStars() == 2 && iSteps < 100) ++iSteps, m_pLevel->Tick();
  EXPECT_EQ(iSteps, 46);  // just past 1.5 s
  EXPECT_EQ(m_pLevel->GetStars(), 1);
}

// A max_time of 0 means no limit, not one that has already passed. The 60 steps make about 2 s,
// and the last check shows that the clock did run, with room for float rounding.
TEST_F(LevelScriptTest, ALevelWithoutATimeLimitKeepsItsStars) {
  Script("101", "max_time = 0");
  m_pLevel->InitLevel("101");
  m_pLevel->SetNoAutoFinish(true);
  m_pLevel->SetMode(kModePlay);
  m_pLevel->SetNoOrderYet(false);
  for (int i = 0; i < 60; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetStars(), 3);
  EXPECT_GT(m_pLevel->GetTime(), 1.9f);
}

}  // namespace
}  // namespace qel::test
