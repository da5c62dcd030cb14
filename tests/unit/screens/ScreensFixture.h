#pragma once
// An engine core on the null platform with an application object that records what the message
// box asks of it, the window "messagebox" laid out in code with its controls, and screens that
// fade like the game's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Texture.h"
#include "engine/luaapi/EngineLua.h"
#include "engine/util/PathValues.h"
#include "game/screens/BaseWF.h"
#include "game/screens/MessageBoxWF.h"
#include "game/shell/Middle.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/platform/ProbeWidget.h"

namespace screenstest {

// The application object with the player operations and the removal notices recorded.
class cRecordingMiddle : public cMiddle {
 public:
  int GetLevelCount() const override { return 0; }
  int GetMaxLevelIndex() const override { return 0; }
  int GetLevelVersion() const override { return 0; }
  int LogonPlayer(const std::string& sId) override {
    m_vCalls.push_back("logon " + sId);
    return 0;
  }
  int DeletePlayer(const std::string& sId) override {
    m_vCalls.push_back("delete " + sId);
    return 0;
  }
  // As the game's application object: the new scene gets the focus.
  void SwitchWidget(const std::string& sNew, const std::string& sOld) override {
    if (sNew != sOld && qel::g_pGame) qel::g_pGame->SetFocus(sNew);
  }
  void OnWindowRemoved(const std::string& sName) override {
    m_vCalls.push_back("removed " + sName);
    cMiddle::OnWindowRemoved(sName);
  }

  std::vector<std::string> m_vCalls;
};

// An action that counts its runs and its deletion.
class cCountingAction : public MessageBoxAction {
 public:
  cCountingAction(int* pRuns, int* pDeleted) : m_pRuns(pRuns), m_pDeleted(pDeleted) {}
  ~cCountingAction() override { ++*m_pDeleted; }
  void Execute() override { ++*m_pRuns; }

 private:
  int* m_pRuns;
  int* m_pDeleted;
};

class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture() : m_sSavedAppPath(qel::g_sAppPath), m_sSavedStaticPath(qel::g_sStaticPath) {
    qel::g_sAppPath = m_Folder / "app";
    qel::g_sStaticPath = m_Folder / "data";
    m_pGame = std::make_unique<qel::cGame>();
    m_pLog = std::make_unique<qel::test::cScopedRecordingLog>();
    m_pScene = new qel::test::cProbeWidget("scene");
    new qel::test::cProbeWidget("map");
    m_pGame->SetFocus("scene");
    m_pBox = MakeMessageBox();
    for (const char* pName : {"menu", "profile_select", "level", "level_achieve"}) AddScreen(pName);
  }
  ~ScreensFixture() override {
    m_pLog.reset();
    m_pGame.reset();
    qel::ClearTextureMap();
    qel::ResetLocaleTable();
    qel::g_sAppPath = m_sSavedAppPath;
    qel::g_sStaticPath = m_sSavedStaticPath;
  }

  qel::cGUI& GUI() const { return *m_pGame->GetGUI(); }
  qel::cWindow* Window(const std::string& sName) const { return GUI().GetWindow(sName); }
  template <class T>
  T* Control(const std::string& sWindow, const std::string& sName) const {
    qel::cWindow* pWindow = Window(sWindow);
    return static_cast<T*>(pWindow->GetControl(pWindow->GetControlIndex(sName)));
  }
  bool Shown(const std::string& sName) const { return GUI().IsWindowShown(sName); }

  // The box from its bundled layout, as the game registers it.
  cMessageBoxWF* MakeMessageBox() {
    auto pFunction = std::make_unique<cMessageBoxWF>();
    cMessageBoxWF* pBox = pFunction.get();
    qel::RegisterEngineApi();
    m_Middle.LoadWindow("messagebox", qel::cPath(std::string(BRIMWALD_DATA) + "/gui/messagebox.lua"),
                        std::move(pFunction));
    m_Middle.SetMessageBoxWF(pBox);
    // The icon sprites, registered as textures that load on demand.
    for (const char* pIcon : {"icon_error", "icon_info", "icon_warning", "icon_question"})
      qel::cTexture::CreateFromFile(pIcon, qel::cPath(std::string("{StaticPath}/") + pIcon + ".png"));
    return pBox;
  }

  qel::cWindow* AddScreen(const std::string& sName) {
    qel::cWindow* pWindow = GUI().CreateWindow(sName, std::make_unique<cBaseWF>());
    pWindow->SetActive(true);
    return pWindow;
  }

  // Fixed steps of the engine core: each delivers the queued messages and then queues updates.
  void Step(int iSteps = 1) {
    for (int i = 0; i < iSteps; ++i) m_pGame->Update(qel::kFixedStep);
  }
  // Long enough for any fade and the removal after it.
  void Settle() { Step(30); }

  const std::string& CaptionOf(const std::string& sButton) const {
    return Control<qel::cButtonSysCtrl>("messagebox", sButton)->GetCaption().GetLabelText();
  }
  std::string TextureOf(const std::string& sImage) const {
    const qel::cTexture* pTexture = Control<qel::cImageCtrl>("messagebox", sImage)->GetTexture();
    return pTexture ? pTexture->GetName() : std::string();
  }
  bool Visible(const std::string& sControl) const {
    qel::cWindow* pWindow = Window("messagebox");
    return pWindow->GetControl(pWindow->GetControlIndex(sControl))->TestFlags(qel::kCtrlVisible);
  }

  // The quit requests the engine core has handed to the platform.
  int QuitRequests() {
    int iQuits = 0;
    qel::tPlatformEvent event;
    while (m_Platform.PollEvent(event)) iQuits += event.m_iKind == qel::kEventQuit;
    return iQuits;
  }

  qel::test::cTempFolder m_Folder;
  std::string m_sSavedAppPath;
  std::string m_sSavedStaticPath;
  qel::cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
  std::unique_ptr<qel::cGame> m_pGame;
  std::unique_ptr<qel::test::cScopedRecordingLog> m_pLog;
  cRecordingMiddle m_Middle;
  qel::test::cProbeWidget* m_pScene = nullptr;  // owned by the engine core
  cMessageBoxWF* m_pBox = nullptr;              // owned by its window
};

}  // namespace screenstest
