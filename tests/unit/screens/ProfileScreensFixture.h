#pragma once
// The three profile windows from their bundled layouts, over the screens' engine core, with the
// application's real player table under a fresh profile folder.
#include <memory>
#include <string>

#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ProfileAddWF.h"
#include "game/screens/ProfileSelectWF.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/startup/GameLuaControls.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace screenstest {

inline constexpr int kListRows = 5;  // rows the selection's list shows at a time

class ProfileScreensFixture : public ScreensFixture {
 protected:
  ProfileScreensFixture() {
    RegisterGameLuaFunctions();  // the selection's list is one of the game's own controls
    // The first start's fresh player, entered in the table when the main menu asks its name.
    m_Middle.GetProfiles().Start(0);
    m_Middle.GetProfiles().GetActivePlayer()->GetName();
    for (const char* pKey :
         {"ErrorEmptyPlayerName", "ErrorPlayerExist", "ErrorMaxPlayerCount", "ErrorOnePlayer", "Player",
          "single_mode_hint", "multi_mode_hint", "relax_mode_hint"})
      qel::SetLocaleString(pKey, std::string("<") + pKey + ">");
    qel::SetLocaleString("ConfirmDeletePlayer", "Delete %s?");
    MakeNaming("profile_add");
    MakeNaming("profile_new");
    MakeSelection(true);
  }

  // The naming window from its bundled layout, as the game registers it.
  void MakeNaming(const std::string& sName) {
    m_Middle.LoadWindow(sName, qel::cPath(std::string(BRIMWALD_DATA) + "/gui/" + sName + ".lua"),
                        std::make_unique<cProfileAddWF>());
  }
  // The selection from its bundled layout, or laid out in code without its slider.
  void MakeSelection(bool bWithSlider) {
    if (bWithSlider) {
      m_Middle.LoadWindow("profile_select", qel::cPath(std::string(BRIMWALD_DATA) + "/gui/profile_select.lua"),
                          std::make_unique<cProfileSelectWF>());
      return;
    }
    qel::cWindow* pWindow = GUI().CreateWindow("profile_select", std::make_unique<cProfileSelectWF>());
    new cSmoothListCtrl(pWindow, "lstProfile");
    for (const char* pButton : {"btOk", "btAdd", "btDelete"}) new qel::cButtonSysCtrl(pWindow, pButton);
    pWindow->SetActive(true);  // as the bundled layout makes it
    pWindow->Send(qel::kMsgLaidOut);
  }

  // Players named in table order after the fresh one of the start.
  std::vector<std::string> AddPlayers(int iCount) {
    std::vector<std::string> vIds;
    for (int i = 0; i < iCount; ++i) vIds.push_back(m_Middle.NewPlayer("P" + std::to_string(i), ""));
    return vIds;
  }
  std::string ActiveId() { return m_Middle.GetProfiles().GetActivePlayer()->GetId(); }

  void Show(const std::string& sName) {
    m_Middle.ShowWindow(sName, 1);
    Settle();
  }
  void Click(const std::string& sWindow, const std::string& sControl) {
    ClickControl(Window(sWindow), sControl);
    Step();
  }
  void Type(const std::string& sWindow, const std::string& sText) {
    Control<qel::cEditSysCtrl>(sWindow, "name")->SetText(sText, 0);
  }
  // The box's text and command, and then its first button pressed until it has closed.
  std::string BoxText() const { return Control<qel::cLabelCtrl>("messagebox", "line0")->GetLabelText(); }
  void AnswerBox(const char* pButton) {
    Click("messagebox", pButton);
    Settle();
  }
  cSmoothListCtrl* List() const { return Control<cSmoothListCtrl>("profile_select", "lstProfile"); }
  // The pointer moved onto the middle of the row as the list shows it now, and pressed there.
  void ClickRow(int iRow) {
    const qel::tCtrlRect rect = List()->GetRect();
    const float fY = rect.m_fY + rect.m_fHeight + List()->GetScroll() - (static_cast<float>(iRow) + 0.5f) * kProfileRowHeight;
    const uint32_t uAt = qel::PackPosition(static_cast<int>(rect.m_fX + rect.m_fWidth / 2), static_cast<int>(fY));
    Window("profile_select")->Send(qel::kMsgMouseMove, 0, uAt);
    Window("profile_select")->Send(qel::kMsgLeftDown, 0, uAt);
    Window("profile_select")->Send(qel::kMsgLeftUp, 0, uAt);
  }
  // The names of the rows in order, and which of them are selected.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> vNames;
    for (int i = 0; i < List()->GetCount(); ++i) vNames.push_back(List()->GetItemName(i));
    return vNames;
  }
  std::vector<int> SelectedRows() const {
    std::vector<int> vRows;
    for (int i = List()->FindSelected(0); i < List()->GetCount(); i = List()->FindSelected(i + 1)) vRows.push_back(i);
    return vRows;
  }
  qel::cCheckBoxSysCtrl* Mode(const std::string& sWindow, const char* pBox) const {
    return Control<qel::cCheckBoxSysCtrl>(sWindow, pBox);
  }
};

}  // namespace screenstest
