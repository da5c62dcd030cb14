#pragma once
// The splash and loading scenes under a real engine core on the null platform: {StaticPath} and
// {AppPath} in a fresh temporary folder, the game's Lua functions registered, every log line kept,
// and an application object that counts the start-up steps the scenes call.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Texture.h"
#include "engine/util/PathValues.h"
#include "game/shell/GameLua.h"
#include "game/startup/GameLuaControls.h"
#include "game/startup/Garden.h"
#include "game/scene/frontend/LoadingLists.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace startuptest {

class cCountingGarden : public cGarden {
 public:
  void EndSplash() override { ++m_iEndSplash; }
  void FinishInit() override { ++m_iFinishInit; }
  int m_iEndSplash = 0;
  int m_iFinishInit = 0;
};

class cStartupSceneTest : public ::testing::Test {
 protected:
  cStartupSceneTest() : m_sSavedStaticPath(qel::g_sStaticPath), m_sSavedAppPath(qel::g_sAppPath) {
    qel::g_sStaticPath = m_Folder / "data";
    qel::g_sAppPath = m_Folder / "app";
    m_pGame = std::make_unique<qel::cGame>();
    m_pLog = std::make_unique<qel::test::cScopedRecordingLog>();
    qel::g_sAppPath = m_Folder / "app";  // the recording log points it at a folder of its own
    RegisterGameLuaFunctions();
    GetLoadingLists().Clear();
  }
  ~cStartupSceneTest() override {
    m_pLog.reset();
    m_pGame.reset();
    qel::ResetLocaleTable();
    qel::ClearTextureMap();
    GetLoadingLists().Clear();
    qel::g_sStaticPath = m_sSavedStaticPath;
    qel::g_sAppPath = m_sSavedAppPath;
  }

  // A file below {StaticPath}.
  std::string Data(const std::string& sRelative, const std::string& sText) const {
    return m_Folder.Write("data/" + sRelative, sText);
  }
  qel::test::cRecordingLog& Log() const { return *m_pLog->operator->(); }
  std::string Warnings() const { return Log().Warnings(); }
  int CountWarnings() const {
    int iCount = 0;
    for (const qel::test::tLogLine& line : Log().m_vLines) iCount += line.m_sColour != qel::kLogInfo;
    return iCount;
  }
  qel::cGUI& GUI() const { return *m_pGame->GetGUI(); }

  qel::test::cTempFolder m_Folder;
  std::string m_sSavedStaticPath;
  std::string m_sSavedAppPath;
  qel::cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
  std::unique_ptr<qel::cGame> m_pGame;
  std::unique_ptr<qel::test::cScopedRecordingLog> m_pLog;
  cCountingGarden m_Garden;
};

}  // namespace startuptest
