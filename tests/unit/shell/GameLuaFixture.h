#pragma once
// The engine's test Lua state with the game's Lua API registered as well, and the game's Lua
// records (loading lists, splash steps, level set-up) emptied before and after.
#include "game/shell/GameLua.h"
#include "game/startup/GameLuaControls.h"
#include "game/shell/LevelSetup.h"
#include "game/scene/frontend/LoadingLists.h"
#include "game/scene/frontend/SplashSteps.h"
#include "tests/unit/script/EngineLuaFixture.h"

namespace qel::test {

class GameLuaFixture : public EngineLuaFixture {
 protected:
  void SetUp() override {
    EngineLuaFixture::SetUp();
    RegisterGameLuaFunctions();
    ClearRecords();
  }
  void TearDown() override {
    ClearRecords();
    EngineLuaFixture::TearDown();
  }

  static void ClearRecords() {
    GetLoadingLists().Clear();
    GetSplashSteps().Take();
    GetLevelSetup().Reset();
  }
};

}  // namespace qel::test
