// The popups' look taken from a window's label and frame: the label's font, colour, place and
// alignment, the frame's texture, places and both borders; a missing control is logged by the search.
#include <gtest/gtest.h>

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "game/scene/BaseWidget.h"
#include "tests/unit/scene/RecordingScene.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

class PopupStyleTest : public screenstest::ScreensFixture {
 protected:
  PopupStyleTest() {
    qel::cWindow* pWindow = GUI().CreateWindow("hint", nullptr);
    auto* pLabel = new qel::cLabelCtrl(pWindow, "text");
    pLabel->SetAlign(qel::kAlignRight | qel::kAlignTop, 0);
    auto* pFrame = new qel::cFrameCtrl(pWindow, "frame");
    pFrame->SetFrame({0.0f, 0.0f, 200.0f, 80.0f}, 12.0f, 10.0f, 0);
    pFrame->SetUVFrame({0.0f, 0.0f, 1.0f, 1.0f}, 0.25f, 0.125f, 0);
    m_pPopupScene = new qel::test::cPlainScene;  // owned by the engine core
  }
  int FindControlWarnings() const {
    int iCount = 0;
    for (const auto& line : (*m_pLog)->m_vLines) iCount += line.m_sSender == "FindControl";
    return iCount;
  }

  cBaseWidget* m_pPopupScene = nullptr;
};

TEST_F(PopupStyleTest, TakesTheLabelsAlignmentAndTheFramesBorders) {
  m_pPopupScene->SetPopupStyle("hint", "text", "frame");
  const tPopupStyle& style = m_pPopupScene->GetPopupStyle();
  EXPECT_EQ(style.m_iAlign, qel::kAlignRight | qel::kAlignTop);
  EXPECT_EQ(style.m_Border, (vec2{12.0f, 10.0f}));
  EXPECT_EQ(style.m_TextureBorder, (vec2{0.25f, 0.125f}));
  EXPECT_EQ(FindControlWarnings(), 0);
}

TEST_F(PopupStyleTest, AMissingControlIsReportedByTheSearchAndChangesNothing) {
  m_pPopupScene->SetPopupStyle("hint", "text", "no_frame");
  EXPECT_EQ(m_pPopupScene->GetPopupStyle().m_iAlign, 9);
  EXPECT_EQ(FindControlWarnings(), 1);
}

}  // namespace
