#include <gtest/gtest.h>

#include "game/screens/FindControl.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;
using Calls = std::vector<std::string>;

cBaseWF& FunctionOf(qel::cWindow* pWindow) { return *static_cast<cBaseWF*>(pWindow->GetFunction()); }

TEST_F(ScreensFixture, AShownWindowFadesInOverHalfASecond) {
  cBaseWF& menu = FunctionOf(Window("menu"));
  GUI().ShowWindow("menu");
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 0.0f);
  Step(2);  // the first update is queued by one step and delivered by the next
  EXPECT_NEAR(menu.GetAlpha(), 0.066f, 1e-4f);
  Step(15);
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 1.0f);
  // Shown again while opaque: no second fade.
  GUI().ShowWindow("menu");
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 1.0f);
  EXPECT_TRUE(menu.IsActive());
}

TEST_F(ScreensFixture, AHiddenWindowStaysShownUntilItHasFadedOutAndThenTellsTheApplication) {
  cBaseWF& menu = FunctionOf(Window("menu"));
  GUI().ShowWindow("menu");
  Settle();
  GUI().HideWindow("menu");
  EXPECT_TRUE(Shown("menu"));
  EXPECT_FALSE(menu.IsActive());
  Step(8);
  EXPECT_TRUE(Shown("menu"));
  EXPECT_GT(menu.GetAlpha(), 0.0f);
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
  Step(10);
  EXPECT_FALSE(Shown("menu"));
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 0.0f);
  EXPECT_TRUE(menu.IsActive());
  EXPECT_EQ(m_Middle.m_vCalls, (Calls{"removed menu"}));
}

TEST_F(ScreensFixture, AWindowShownWhileFadingOutFadesBackFromWhereItWas) {
  cBaseWF& menu = FunctionOf(Window("menu"));
  GUI().ShowWindow("menu");
  Settle();
  GUI().HideWindow("menu");
  Step(9);
  const float fHalfway = menu.GetAlpha();
  ASSERT_GT(fHalfway, 0.0f);
  GUI().ShowWindow("menu");
  EXPECT_FLOAT_EQ(menu.GetAlpha(), fHalfway);
  Settle();
  EXPECT_TRUE(Shown("menu"));
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 1.0f);
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
}

TEST_F(ScreensFixture, ABlockedWindowIsLoggedAndClosesOnEscape) {
  cBaseWF& menu = FunctionOf(Window("menu"));
  GUI().ShowWindow("menu");
  Settle();
  EXPECT_EQ(menu.Block(Window("menu"), "Task controls not found"), 0);
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[menu] Task controls not found"), 1);
  EXPECT_FALSE(menu.IsActive());
  m_pScene->m_iAnswer = 0;
  EXPECT_EQ(m_pGame->OnKeyDown('A'), 0);  // other keys pass on
  EXPECT_EQ(m_pGame->OnKeyDown(kKeyEscape), 1);
  Settle();
  EXPECT_FALSE(Shown("menu"));
}

TEST_F(ScreensFixture, FindControlLooksUpByWindowNameAndReportsWhatIsMissing) {
  EXPECT_EQ(FindControl("messagebox", "ok", true), Window("messagebox")->GetControl(6));
  EXPECT_EQ(GetControl(Window("messagebox"), "icon"), Window("messagebox")->GetControl(5));
  EXPECT_EQ(FindControl("loading", "progress", true), nullptr);
  EXPECT_EQ(FindControl("messagebox", "progress", true), nullptr);
  EXPECT_EQ((*m_pLog)->CountText("FindControl", qel::kLogWarning, "window 'loading' not found"), 1);
  EXPECT_EQ((*m_pLog)->CountText("FindControl", qel::kLogWarning,
                                 "control 'progress' not found in window 'messagebox'"),
            1);
  EXPECT_EQ(FindControl("loading", "progress", false), nullptr);
  EXPECT_EQ(FindControl("messagebox", "progress", false), nullptr);
  int iReports = 0;
  for (const qel::test::tLogLine& line : (*m_pLog)->m_vLines) iReports += line.m_sSender == "FindControl";
  EXPECT_EQ(iReports, 2);
  EXPECT_EQ(GetControl(nullptr, "ok"), nullptr);
}

}  // namespace
