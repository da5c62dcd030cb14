// The bonus content, whose content comes later, from its bundled layout: its Back button and Escape
// lead back to the main menu, and it shows no button that does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/Window.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ExtrasWF.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;

class BackToMenuTest : public ScreensFixture {
 protected:
  BackToMenuTest() {
    m_Middle.LoadWindow("extraContent", qel::cPath(std::string(BRIMWALD_DATA) + "/gui/extraContent.lua"),
                        std::make_unique<cExtraContentWF>());
  }
  void Open(const std::string& sName) {
    m_Middle.ShowWindow(sName, 1);
    Settle();
    ASSERT_TRUE(Shown(sName));
  }
};

TEST_F(BackToMenuTest, BackAndEscapeLeadToTheMainMenu) {
  for (const char* pWindow : {"extraContent"}) {
    Open(pWindow);
    ClickControl(Window(pWindow), "back");
    Settle();
    EXPECT_TRUE(Shown("menu")) << pWindow;
    EXPECT_FALSE(Shown(pWindow)) << pWindow;

    Open(pWindow);
    GUI().OnKeyDown(qel::kKeyEscape);
    Settle();
    EXPECT_TRUE(Shown("menu")) << pWindow;
    EXPECT_FALSE(Shown(pWindow)) << pWindow;
  }
}

// Until the bonus content's pages are written, Back is the one button the screen shows.
TEST_F(BackToMenuTest, TheOnlyButtonShownIsBack) {
  Open("extraContent");
  const qel::cWindow* pWindow = Window("extraContent");
  std::string sButtons;
  for (int i = 0; i < pWindow->GetControlCount(); ++i) {
    const qel::cCtrl* pCtrl = pWindow->GetControl(i);
    if (dynamic_cast<const qel::cButtonSysCtrl*>(pCtrl) && pCtrl->IsReachable())
      sButtons += pCtrl->GetName() + " ";
  }
  EXPECT_EQ(sButtons, "back ");
}

TEST_F(BackToMenuTest, OtherKeysStayOnTheScreen) {
  Open("extraContent");
  GUI().OnKeyDown('A');
  Settle();
  EXPECT_TRUE(Shown("extraContent"));
  EXPECT_FALSE(Shown("menu"));
}

}  // namespace
