#pragma once
// The scene under the main-menu scene: its objects come from the menu level buffer when it gets the
// focus and go back into it when it loses it, so that they survive scene switches for the whole run;
// entering play shows the return window.
#include <string>

#include "game/scene/BaseWidget.h"

inline constexpr const char* kMenuReturnWindow = "menu";  // shown when play starts, unless set otherwise

class cMenuBaseWidget : public cBaseWidget {
 public:
  explicit cMenuBaseWidget(const std::string& sName) : cBaseWidget(sName) {}

  // Loads the menu buffer, starts the scene and enters the loading mode.
  void OnFocus(qel::cGame* pGame) override;
  // Saves the scene back into the menu buffer, then ends the mode and clears the scene.
  void OnLostFocus() override;
  // Shows the return window and resets it to "menu".
  int OnEnterPlay() override;
  // Closes the application's windows before a mode change; never refuses it.
  int OnLeavePlay() override;
  // "_save": the scene into the menu buffer and the menu file; every command then goes to the base.
  int OnEditorCommand(int iType, const std::string& sCommand, int iIndex) override;

  void SetReturnWindow(const std::string& sName) { m_sReturnWindow = sName; }
  const std::string& GetReturnWindow() const { return m_sReturnWindow; }

 private:
  std::string m_sReturnWindow = kMenuReturnWindow;
};
