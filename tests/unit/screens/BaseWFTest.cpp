/*
 * Shows, hides, blocks and draws windows through the GUI and checks the fade that their shared
 * base function runs. Time passes only through Step, each update adding or taking 33 ms of a
 * half-second fade, so opacities can be worked out from the number of steps. A hidden window
 * remains shown until its opacity reaches zero, and only then is the application told. The last
 * test reads the recorded device calls to see what a half-faded window sends to the renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/recording/RecordingDevice.h"
#include "tests/support/RecordingScreen.h"
#include "engine/render/Render.h"
#include "engine/gui/FindControl.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;
using Calls = std::vector<std::string>;

// The cast is unchecked, so the window must have a function derived from cBaseWF.
cBaseWF& FunctionOf(qel::cWindow* pWindow) { return *static_cast<cBaseWF*>(pWindow->GetFunction()); }

TEST_F(ScreensFixture, AShownWindowFadesInOverHalfASecond) {
  cBaseWF& menu = FunctionOf(Window("menu"));
  GUI().ShowWindow("menu");
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 0.0f);
  Step(2);  // the first update is queued by one step and delivered by the next
  // Two steps deliver one update: 33 ms of 500 ms is 0.066.
  EXPECT_NEAR(menu.GetAlpha(), 0.066f, 1e-4f);
  // Sixteen updates would make 1.056, so the opacity is held at 1.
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
  // The function turns inactive as soon as the hide begins, while its window is still visible.
  EXPECT_FALSE(menu.IsActive());
  // Eight updates take away at most 0.528, so a good part of the opacity is left and the
  // application has heard nothing yet.
  Step(8);
  EXPECT_TRUE(Shown("menu"));
  EXPECT_GT(menu.GetAlpha(), 0.0f);
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
  // Eighteen steps in all, more than the sixteen updates that a full fade needs.
  Step(10);
  EXPECT_FALSE(Shown("menu"));
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 0.0f);
  // It is active again once removed, ready for the next show.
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
  // The show keeps the opacity reached so far; starting again from zero would make the window
  // flicker.
  EXPECT_FLOAT_EQ(menu.GetAlpha(), fHalfway);
  Settle();
  EXPECT_TRUE(Shown("menu"));
  EXPECT_FLOAT_EQ(menu.GetAlpha(), 1.0f);
  // The fade out was never completed, so no removal may be reported.
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
}

TEST_F(ScreensFixture, ABlockedWindowIsLoggedAndClosesOnEscape) {
  cBaseWF& menu = FunctionOf(Window("menu"));
  GUI().ShowWindow("menu");
  Settle();
  EXPECT_EQ(menu.Block(Window("menu"), "Task controls not found"), 0);
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[menu] Task controls not found"), 1);
  EXPECT_FALSE(menu.IsActive());
  // With the scene answering 0, the 1 returned for Escape below must come from the blocked window.
  m_pScene->m_iAnswer = 0;
  EXPECT_EQ(m_pGame->OnKeyDown('A'), 0);  // other keys pass on
  EXPECT_EQ(m_pGame->OnKeyDown(qel::kKeyEscape), 1);
  Settle();
  EXPECT_FALSE(Shown("menu"));
}

TEST_F(ScreensFixture, FindControlLooksUpByWindowNameAndReportsWhatIsMissing) {
  const qel::cWindow* pBox = Window("messagebox");
  EXPECT_EQ(FindControl("messagebox", "ok", true), pBox->GetControl(pBox->GetControlIndex("ok")));
  EXPECT_EQ(GetControl(pBox, "icon"), pBox->GetControl(pBox->GetControlIndex("icon")));
  EXPECT_EQ(FindControl("loading", "progress", true), nullptr);
  EXPECT_EQ(FindControl("messagebox", "progress", true), nullptr);
  EXPECT_EQ((*m_pLog)->CountText("FindControl", qel::kLogWarning, "window 'loading' not found"), 1);
  EXPECT_EQ((*m_pLog)->CountText("FindControl", qel::kLogWarning,
                                 "control 'progress' not found in window 'messagebox'"),
            1);
  // The same two lookups with false must fail silently, which the total of two reports below
  // confirms.
  EXPECT_EQ(FindControl("loading", "progress", false), nullptr);
  EXPECT_EQ(FindControl("messagebox", "progress", false), nullptr);
  int iReports = 0;
  for (const qel::test::tLogLine& line : (*m_pLog)->m_vLines) iReports += line.m_sSender == "FindControl";
  EXPECT_EQ(iReports, 2);
  EXPECT_EQ(GetControl(nullptr, "ok"), nullptr);
}

}  // namespace

namespace {

// The window drawn while it fades: the view the GUI set up, zoomed about the screen's centre, and
// the opacity as the colour factor; both are put back once its controls are drawn.
TEST_F(ScreensFixture, AFadingWindowIsDrawnZoomedAndTranslucent) {
  const std::shared_ptr<qel::tDeviceCallLog> pCalls = qel::test::StartRecordingScreen();
  ASSERT_NE(pCalls, nullptr);
  // The menu gets a picture so that something is drawn while the faded view is set.
  new qel::cImageCtrl(Window("menu"), "picture");
  Control<qel::cImageCtrl>("menu", "picture")->SetRect({100, 100, 50, 50}, 0);

  GUI().ShowWindow("menu");
  Step(9);  // 8 updates of 33 ms: opacity 0.528
  const float fAlpha = FunctionOf(Window("menu")).GetAlpha();
  ASSERT_NEAR(fAlpha, 0.528f, 1e-4f);
  // Calls made before this point belong to setting up and stepping, so the loop starts from here.
  const size_t uMark = pCalls->size();
  GUI().Draw(m_pGame.get());

  const qel::Matrix4 plainView = qel::test::PlainScreenView();
  std::vector<qel::Matrix4> vViews;
  bool bDrawnFaded = false;
  uint32_t uFactor = 0xFFFFFFFF;
  for (size_t u = uMark; u < pCalls->size(); ++u) {
    const qel::tDeviceCall& call = (*pCalls)[u];
    if (call.m_eKind == qel::kCallSetTransform && call.m_aArgs[0] == qel::kTransformView)
      vViews.push_back(call.m_mMatrix);
    if (call.m_eKind == qel::kCallSetRenderState && call.m_aArgs[0] == qel::kRsTextureFactor)
      uFactor = call.m_aArgs[1];
    // A draw counts as faded when the view set last before it is not the plain one. Looking at the
    // views alone would not show that the controls were drawn under the zoom.
    if (call.m_eKind == qel::kCallDrawTriangleList && !vViews.empty() && vViews.back() != plainView)
      bDrawnFaded = true;
  }
  const auto itFaded =
      std::find_if(vViews.begin(), vViews.end(), [&](const qel::Matrix4& view) { return view != plainView; });
  ASSERT_NE(itFaded, vViews.end());
  // The zoom shrinks from 1.1 to 1 as the opacity rises; at 0.528 it is 1.0472.
  EXPECT_NEAR(itFaded->At(0, 0), 1.1f - 0.1f * fAlpha, 1e-5f);
  // The centre of the virtual screen stays where it was.
  const qel::vec3 centre = qel::TransformPoint({683.0f, 384.0f, 0.0f}, *itFaded);
  EXPECT_NEAR(centre.x, 682.5f, 1e-3f);
  EXPECT_NEAR(centre.y, 384.5f, 1e-3f);
  EXPECT_EQ(vViews.back(), plainView);
  EXPECT_TRUE(bDrawnFaded);
  // The opacity is in the top byte of the factor: 0.528 * 255 = 134.64, rounded to 135.
  EXPECT_EQ(uFactor >> 24, static_cast<uint32_t>(std::lround(fAlpha * 255.0f)));
  EXPECT_EQ(qel::g_pRender->GetTransform(qel::kTransformView), plainView);

  qel::g_pRender->ReleaseDevice();
  // The game is destroyed here, ahead of the device system, and not left to the fixture, which
  // would do it too late.
  m_pGame.reset();
  qel::DestroyDeviceSystem();
}

}  // namespace
