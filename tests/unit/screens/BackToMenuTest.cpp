// The bonus content and the achievement list, whose content comes later, from their bundled
// layouts: their Back buttons and Escape lead back to the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
    m_Middle.LoadWindow("achieve", qel::cPath(std::string(BRIMWALD_DATA) + "/gui/achieve.lua"),
                        std::make_unique<cAchieveWF>());
  }
  void Open(const std::string& sName) {
    m_Middle.ShowWindow(sName, 1);
    Settle();
    ASSERT_TRUE(Shown(sName));
  }
};

TEST_F(BackToMenuTest, BackAndEscapeLeadToTheMainMenu) {
  for (const char* pWindow : {"extraContent", "achieve"}) {
    Open(pWindow);
    ClickControl(Window(pWindow), "back");
    Settle();
    EXPECT_TRUE(Shown("menu")) << pWindow;
    EXPECT_FALSE(Shown(pWindow)) << pWindow;

    Open(pWindow);
    GUI().OnKeyDown(kKeyEscape);
    Settle();
    EXPECT_TRUE(Shown("menu")) << pWindow;
    EXPECT_FALSE(Shown(pWindow)) << pWindow;
  }
}

TEST_F(BackToMenuTest, OtherButtonsAndKeysStayOnTheScreen) {
  Open("extraContent");
  ClickControl(Window("extraContent"), "guide");
  GUI().OnKeyDown('A');
  Settle();
  EXPECT_TRUE(Shown("extraContent"));
  EXPECT_FALSE(Shown("menu"));
}

}  // namespace
