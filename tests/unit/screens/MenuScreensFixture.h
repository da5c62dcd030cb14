#pragma once
// The screens fixture with a named player logged on and the menu screens laid out in code with the
// controls their layouts give them: the main menu under "main" (the fixture's own "menu" stays the
// screen the menus return to), the pause menu "escape" and the options "options".
#include <string>
#include <vector>

#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/LinkSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "engine/script/Script.h"
#include "game/screens/MenuScreensWF.h"
#include "game/shell/Player.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace screenstest {

class MenuScreensFixture : public ScreensFixture {
 protected:
  MenuScreensFixture() {
    for (const char* pName : {"profile_new", "credits", "levelGuide", "achieve", "extraContent"})
      AddScreen(pName);
    qel::cScript::DoString("lastMode = nil");
  }

  // A new player of that name logged on with the profile of mode 0.
  cPlayer* LogOn(const std::string& sName) {
    cProfiles& profiles = m_Middle.GetProfiles();
    profiles.LogonPlayer(profiles.NewPlayer(sName, "single"), 0);
    return profiles.GetActivePlayer();
  }

  template <class tFunction>
  qel::cWindow* MakeScreen(const std::string& sName, const std::vector<std::string>& vButtons) {
    qel::cWindow* pWindow = GUI().CreateWindow(sName, std::make_unique<tFunction>());
    for (const std::string& sButton : vButtons) new qel::cButtonSysCtrl(pWindow, sButton);
    return pWindow;
  }
  static void LayOut(qel::cWindow* pWindow) {
    pWindow->SetActive(true);
    pWindow->Send(qel::kMsgLaidOut);
  }

  qel::cWindow* MakeMainMenu() {
    qel::cWindow* pWindow =
        MakeScreen<cMainPXWF>("main", {"btStartNormal", "btStartMulti", "btStartRelax", "btStartPlay",
                                       "btStartPlayExtra", "btLeftMode", "btRightMode", "btExtraConent",
                                       "btOptions", "btExit", "btAchieves", "btMode"});
    for (const char* pImage : {"logo", "dog_eyes", "mode_normal", "mode_multiclick", "mode_relax", "lock"})
      new qel::cImageCtrl(pWindow, pImage);
    new qel::cLabelCtrl(pWindow, "lbProfile");
    pWindow->GetControl(pWindow->GetControlCount() - 1)->SetText("[ProfileLine]", 0);
    new qel::cLinkSysCtrl(pWindow, "btProfile");
    new qel::cImageCtrl(pWindow, "hint_frame");
    new qel::cLabelCtrl(pWindow, "hint_text");
    LayOut(pWindow);
    return pWindow;
  }
  qel::cWindow* MakePauseMenu() {
    qel::cWindow* pWindow =
        MakeScreen<cEscapePXWF>("escape", {"btResume", "btRestart", "btEnd", "btOptions", "btGuide"});
    LayOut(pWindow);
    return pWindow;
  }
  qel::cWindow* MakeOptions() {
    qel::cWindow* pWindow = MakeScreen<cOptionsWF>("options", {"btBack", "btLang", "btCredits"});
    for (const char* pSlider : {"slSound", "slMusic"}) {
      auto* pCtrl = new qel::cSliderSysCtrl(pWindow, pSlider);
      pCtrl->SetMinMax(0.0f, 1.0f);
    }
    new qel::cCheckBoxSysCtrl(pWindow, "cbWindowed");
    new qel::cCheckBoxSysCtrl(pWindow, "cbHints");
    LayOut(pWindow);
    return pWindow;
  }

  int Id(const std::string& sWindow, const std::string& sControl) const {
    return Window(sWindow)->GetControlIndex(sControl);
  }
  bool IsVisible(const std::string& sWindow, const std::string& sControl) const {
    return Control<qel::cCtrl>(sWindow, sControl)->TestFlags(qel::kCtrlVisible);
  }
  bool IsEnabled(const std::string& sWindow, const std::string& sControl) const {
    return !Control<qel::cCtrl>(sWindow, sControl)->TestFlags(qel::kCtrlDisabled);
  }
  // A message straight to the window function, as the GUI delivers it.
  int Send(const std::string& sWindow, int iMessage, uint32_t uParam = 0, uint32_t uData = 0) {
    return Window(sWindow)->Send(iMessage, uParam, uData);
  }
  void Click(const std::string& sWindow, const std::string& sControl) {
    Send(sWindow, qel::kMsgClicked, 0, static_cast<uint32_t>(Id(sWindow, sControl)));
  }
  std::string Focused() const { return m_pGame->GetFocusedWidget()->GetName(); }
  int Pause() const { return m_pGame->GetPauseCounter(); }
};

}  // namespace screenstest
