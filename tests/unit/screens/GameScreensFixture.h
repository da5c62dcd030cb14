#pragma once
// The game started on the bundled data under a real engine core, up to the menu scene, with a
// player logged on: every window registered with its layout and its function, and the level scene
// made. The screens of the
// level are driven through the level scene and the window messages the game sends them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/SendMessage.h"
#include "engine/gui/Window.h"
#include "game/level/MagicWidget.h"
#include "game/startup/Garden.h"
#include "game/shell/Profiles.h"
#include "tests/support/BundledGame.h"

namespace screenstest {

class GameScreensFixture : public ::testing::Test, public qel::test::cBundledGame {
 protected:
  static constexpr int kMaxFrames = 1000;   // frames the start-up may take
  static constexpr int kSettleFrames = 30;  // frames the menu scene takes to show its first screen

  GameScreensFixture() {
    m_Garden.Init();
    // A player as after the first start, so the menu brings up no new-player screen.
    cProfiles& profiles = m_Garden.GetProfiles();
    profiles.LogonPlayer(profiles.NewPlayer("Tess", "single"), 0);
    for (int i = 0; i < kMaxFrames && !IsFocused("menu"); ++i) m_pGame->Update(qel::kFixedStep);
    Step(kSettleFrames);  // the menu scene brings up its first screen
  }

  bool IsFocused(const std::string& sScene) const {
    return m_pGame->GetFocusedWidget() && m_pGame->GetFocusedWidget()->GetName() == sScene;
  }
  qel::cGUI& GUI() const { return *m_pGame->GetGUI(); }
  qel::cWindow* Window(const std::string& sName) const { return GUI().GetWindow(sName); }
  template <class T = qel::cCtrl>
  T* Control(const std::string& sWindow, const std::string& sName) const {
    qel::cWindow* pWindow = Window(sWindow);
    return dynamic_cast<T*>(pWindow->GetControl(pWindow->GetControlIndex(sName)));
  }
  template <class T>
  T* Function(const std::string& sWindow) const {
    return dynamic_cast<T*>(Window(sWindow)->GetFunction());
  }
  std::string Text(const std::string& sWindow, const std::string& sLabel) const {
    const auto* pLabel = Control<qel::cLabelCtrl>(sWindow, sLabel);
    return pLabel ? pLabel->GetLabelText() : "<no label>";
  }
  bool IsVisible(const std::string& sWindow, const std::string& sControl) const {
    return Control(sWindow, sControl)->TestFlags(qel::kCtrlVisible);
  }
  // Frames of 1/30 s: the posted messages arrive, the windows update and fade.
  void Step(int iFrames = 1) {
    for (int i = 0; i < iFrames; ++i) m_pGame->Update(qel::kFixedStep);
  }

  cGarden m_Garden;
};

}  // namespace screenstest
