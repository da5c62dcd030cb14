#pragma once
// The game started with the developer switch on a copy of the bundled data, so that the editors may
// write its level files: every folder of the data is linked into a temporary folder but "level",
// which is copied. A window of 1366 x 768 on the null platform shows the scenes one to one; pointer
// and keys go in as the player's would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Texture.h"
#include "engine/util/PathValues.h"
#include "game/editor/ToolbarCtrl.h"
#include "game/level/MagicWidget.h"
#include "game/scene/SceneEditor.h"
#include "game/screens/map/MapWidget.h"
#include "game/shell/Profiles.h"
#include "game/startup/Garden.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"
#include "tools/levelbuild/LevelText.h"

namespace editortest {

namespace fs = std::filesystem;

// {StaticPath} and {AppPath} in a temporary folder while it lives, the level files copied there.
class cDataCopy {
 public:
  cDataCopy() : m_sSavedStaticPath(qel::g_sStaticPath), m_sSavedAppPath(qel::g_sAppPath) {
    fs::create_directories(GetData());
    for (const auto& entry : fs::directory_iterator(BRIMWALD_DATA)) {
      const fs::path target = fs::path(GetData()) / entry.path().filename();
      if (entry.path().filename() == "level")
        fs::copy(entry.path(), target, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), target);
    }
    qel::g_sStaticPath = GetData();
    qel::g_sAppPath = m_Folder / "app";
  }
  cDataCopy(const cDataCopy&) = delete;
  cDataCopy& operator=(const cDataCopy&) = delete;
  ~cDataCopy() {
    qel::g_sStaticPath = m_sSavedStaticPath;
    qel::g_sAppPath = m_sSavedAppPath;
  }

  std::string GetData() const { return m_Folder / "data"; }
  std::string LevelFile(const std::string& sName) const { return GetData() + "/level/" + sName; }
  const qel::test::cTempFolder& GetFolder() const { return m_Folder; }

 private:
  qel::test::cTempFolder m_Folder;
  std::string m_sSavedStaticPath;
  std::string m_sSavedAppPath;
};

// The level file's bytes read as the level tool reads them, in a scene of the tool's own: the engine
// core, which owns every scene made while it lives, and the game's map scene are kept out of it.
inline std::unique_ptr<cBaseWidget> ToolScene(const std::string& sBytes, int* pVersion) {
  qel::cGame* pGame = qel::g_pGame;
  cMapWidget* pMap = g_pMapWidget;
  qel::g_pGame = nullptr;
  qel::cByteReader reader(std::vector<uint8_t>(sBytes.begin(), sBytes.end()));
  reader.ReadInt32();
  std::unique_ptr<cBaseWidget> pScene = levelbuild::MakeToolScene(reader.ReadString());
  *pVersion = pScene->LoadLevel(reader, "dump");
  qel::g_pGame = pGame;
  g_pMapWidget = pMap;
  return pScene;
}

// What "levelbuild dump" writes for the level file's bytes; the error when it refuses them.
inline std::string DumpText(const std::string& sBytes) {
  int iVersion = 0;
  std::unique_ptr<cBaseWidget> pScene = ToolScene(sBytes, &iVersion);
  std::string sText, sError;
  return levelbuild::WriteLevelText(*pScene, iVersion, sText, sError) ? sText : "refused: " + sError;
}

class EditorGameFixture : public ::testing::Test {
 protected:
  static constexpr int kMaxFrames = 1000;  // frames the start-up or a level's loading may take
  static constexpr int kSettleFrames = 30;

  explicit EditorGameFixture(bool bDeveloper = true) {
    qel::tWindowPlacement placement;
    placement.m_rcClient = {0, 0, 1366, 768};
    m_Platform.CreateMainWindow("editor test", placement);
    cGarden::SetDeveloperRequested(bDeveloper);
    m_Garden.Init();
    cProfiles& profiles = m_Garden.GetProfiles();
    profiles.LogonPlayer(profiles.NewPlayer("Dee", "single"), 0);
    for (int i = 0; i < kMaxFrames && !IsFocused("menu"); ++i) m_pGame->Update(qel::kFixedStep);
    Step(kSettleFrames);
    // The first start's name prompt would take the keys meant for the scenes.
    m_Garden.CloseWindows();
    Step(kSettleFrames);
  }
  ~EditorGameFixture() override { cGarden::SetDeveloperRequested(false); }

  bool IsFocused(const std::string& sScene) const {
    return m_pGame->GetFocusedWidget() && m_pGame->GetFocusedWidget()->GetName() == sScene;
  }
  cBaseWidget& Scene() const { return *dynamic_cast<cBaseWidget*>(m_pGame->GetFocusedWidget()); }
  qel::cGUI& GUI() const { return *m_pGame->GetGUI(); }
  bool Shown(const std::string& sWindow) const { return GUI().IsWindowShown(sWindow); }
  cToolbarCtrl& Toolbar(const std::string& sName) const {
    qel::cWindow* pWindow = GUI().GetWindow(kEditorWindow);
    return *dynamic_cast<cToolbarCtrl*>(pWindow->GetControl(pWindow->GetControlIndex(sName)));
  }
  // The index of the palette's first cell with that id and name; the count when none has them.
  int FindCell(const std::string& sToolbar, int iId, const std::string& sName) const {
    cToolbarCtrl& toolbar = Toolbar(sToolbar);
    for (int i = 0; i < toolbar.GetCount(); ++i)
      if (toolbar.GetItem(i)->GetItemId() == iId && toolbar.GetItem(i)->GetItemName() == sName) return i;
    return toolbar.GetCount();
  }
  void Step(int iFrames = 1) {
    for (int i = 0; i < iFrames; ++i) m_pGame->Update(qel::kFixedStep);
  }

  // The level of that index in play, then its editor by the Tab key.
  void EditLevel(int iIndex) {
    m_Garden.SetCurLevelIndex(iIndex);
    m_Garden.SwitchWidget(kLevelSceneName, "menu");
    WaitForMode(kModePlay);
    Key(qel::kKeyTab);
    Step();
  }
  void WaitForMode(int iMode) {
    for (int i = 0; i < kMaxFrames && Scene().GetMode() != iMode; ++i) Step();
    ASSERT_EQ(Scene().GetMode(), iMode);
  }
  // The scene in play mode, then in its editor.
  void EditFocusedScene() {
    WaitForMode(kModePlay);
    Key(qel::kKeyTab);
    Step();
  }

  // Input as the platform and the engine core take it: the pointer at a virtual point.
  void PointAt(vec2 point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(768.0f - point.y);
    m_Platform.SetCursorPos(x, y);
    m_pGame->OnMouseMove(x, y);
  }
  void Click(vec2 point) {
    PointAt(point);
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(768.0f - point.y);
    m_pGame->OnMouseDown(0, x, y);
    m_pGame->OnMouseUp(0, x, y);
  }
  void Key(int iKey, bool bControl = false) {
    m_Platform.SetKeyHeld(qel::kKeyLeftControl, bControl);
    m_pGame->OnKeyDown(iKey);
    m_Platform.SetKeyHeld(qel::kKeyLeftControl, false);
  }
  void Type(int iChar) { m_pGame->OnChar(iChar); }
  std::string Warnings() const { return (*m_Log)->Warnings(); }

  cDataCopy m_Data;
  qel::cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
  std::unique_ptr<qel::cGame> m_pGame = std::make_unique<qel::cGame>();
  std::unique_ptr<qel::test::cScopedRecordingLog> m_Log = std::make_unique<qel::test::cScopedRecordingLog>();
  cGarden m_Garden;
};

}  // namespace editortest
