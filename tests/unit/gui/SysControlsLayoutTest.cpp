/*
 * Checks where the standard controls place their text and parts, which piece of a texture they
 * draw, and how many draw calls a window costs. Layout tests build a control without a window, set
 * font, alignment and rectangle, then read the computed geometry back. Drawing tests attach a
 * sprite batch to the GUI, draw one control and inspect the vertices left in the batch, which has
 * to be cleared between two drawings. The expected numbers rest on the test font, whose glyphs are
 * 20 wide and 20 high, and on a y axis that points up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "tests/unit/gui/GuiFixture.h"
#include "tests/unit/gui/RegisteredTestFont.h"
#include "tests/unit/render/BatchFixture.h"

namespace qel::test {
namespace {

// With y pointing up, the bottom edge is at y = 100 and the top edge at y = 150, so bottom-aligned
// text has the smallest y.
constexpr tCtrlRect kLabelRect{100.0f, 100.0f, 200.0f, 50.0f};

struct tLabelCase {
  int m_iAlign;
  tCtrlRect m_TextArea;
  // Where the baseline starts. It lies 5 above the bottom of the text area in every case, because
  // the "g" in the text reaches that far below it.
  tCtrlPoint m_Origin;
};

class LabelLayoutTest : public ::testing::TestWithParam<tLabelCase> {
 protected:
  LabelLayoutTest() { MakeTestFont(); }
};

// "aaag" is 80 wide; the tallest glyph is 20 high and "g" reaches 5 below the baseline.
TEST_P(LabelLayoutTest, TextAreaFollowsTheAlignment) {
  cLabelCtrl label(nullptr, "title");
  label.SetFont(kTestFontName, 0);
  label.SetText("aaag", 0);
  label.SetAlign(GetParam().m_iAlign, 0);
  label.SetRect(kLabelRect, 0);
  EXPECT_EQ(label.GetTextArea(), GetParam().m_TextArea);
  EXPECT_EQ(label.GetTextOrigin(), GetParam().m_Origin);
}

// Centred text starts at 100 + (200 - 80) / 2 = 160 and right-aligned text at 100 + 200 - 80 =
// 220. Vertically, middle gives 100 + (50 - 20) / 2 = 115 and top gives 100 + 50 - 20 = 130. The
// last two cases set conflicting flags: right wins over centre, and top wins over middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelLayoutTest,
    ::testing::Values(tLabelCase{kAlignLeft | kAlignBottom, {100, 100, 80, 20}, {100, 105}},
                      tLabelCase{kAlignCenter | kAlignMiddle, {160, 115, 80, 20}, {160, 120}},
                      tLabelCase{kAlignRight | kAlignTop, {220, 130, 80, 20}, {220, 135}},
                      tLabelCase{kAlignCenter | kAlignRight, {220, 100, 80, 20}, {220, 105}},
                      tLabelCase{kAlignMiddle | kAlignTop, {100, 130, 80, 20}, {100, 135}}));

TEST(LabelTest, KeepsItsFirstTextAsSourceAndHitsOnlyItsText) {
  MakeTestFont();
  cLabelCtrl label(nullptr, "title");
  label.SetFont(kTestFontName, 0);
  label.SetRect(kLabelRect, 0);
  label.SetText("[title]", 0);
  // The second call replaces only the text on display; the source text stays the one given first.
  label.SetText("aaaa", 0);
  EXPECT_EQ(label.GetText(), "[title]");
  EXPECT_EQ(label.GetLabelText(), "aaaa");
  EXPECT_TRUE(label.HitTest(150.0f, 110.0f));
  EXPECT_FALSE(label.HitTest(250.0f, 110.0f));  // inside the rectangle, beyond the text
  EXPECT_FALSE(label.HitTest(180.0f, 110.0f));  // on the text area's edge
}

// Without a font the text cannot be measured, so the area stays at its empty default although text
// and rectangle are both set.
TEST(LabelTest, WithoutAFontKeepsItsTextArea) {
  cLabelCtrl label(nullptr, "title");
  label.SetFont("no such font", 0);
  label.SetText("aaaa", 0);
  label.SetRect(kLabelRect, 0);
  EXPECT_EQ(label.GetTextArea(), tCtrlRect{});
  EXPECT_EQ(label.GetFont(), nullptr);
}

TEST(TextBoxTest, TopAlignedLinesStepDownOneLineHeight) {
  MakeTestFont();
  cTextBoxSysCtrl box(nullptr, "story");
  box.SetFont(kTestFontName, 0);
  box.SetAlign(kAlignTop | kAlignCenter, 0);
  box.SetRect({10.0f, 10.0f, 100.0f, 100.0f}, 0);
  box.SetText("aaaa aaa aa", 0);
  // The box is 100 wide. "aaaa" takes 80, and a space with "aaa" would bring it to 160, so the
  // line breaks there; "aaa aa" would need 120 and breaks as well.
  ASSERT_EQ(box.GetLineCount(), 3);
  // The first line touches the top: 10 + 100 - 20 = 90. Each line is centred by its own width, so
  // the 80 wide one starts at 10 + (100 - 80) / 2 = 20 and the 60 wide one at 30.
  EXPECT_EQ(box.GetLineRect(0), (tCtrlRect{20.0f, 90.0f, 80.0f, 20.0f}));
  EXPECT_EQ(box.GetLineRect(1), (tCtrlRect{30.0f, 70.0f, 60.0f, 20.0f}));
  EXPECT_EQ(box.GetLineRect(2), (tCtrlRect{40.0f, 50.0f, 40.0f, 20.0f}));
  // The text area encloses all three lines: the widest one gives x and width, the lowest one gives
  // y, and the height is 3 * 20.
  EXPECT_EQ(box.GetTextArea(), (tCtrlRect{20.0f, 50.0f, 80.0f, 60.0f}));
  EXPECT_EQ(box.GetLineTextRect(2), (tCtrlRect{40.0f, 50.0f, 40.0f, 20.0f}));
  // An index one past the last line yields an empty rectangle.
  EXPECT_EQ(box.GetLineTextRect(3), tCtrlRect{});
  box.SetLineStrike(3, 1);  // no such line: ignored
  box.SetLineStrike(-1, 1);
}

struct tProgressCase {
  bool m_bVertical;
  float m_fProgress;
  // The progress the bar reports back, which is the input limited to the range 0 to 1.
  float m_fShown;
  tCtrlRect m_Bar;
  tCtrlRect m_BarUV;
};

class ProgressBarTest : public ::testing::TestWithParam<tProgressCase> {};

TEST_P(ProgressBarTest, BarIsCutToTheProgress) {
  const tProgressCase& progress = GetParam();
  cProgressBarSysCtrl bar(nullptr, "loading");
  bar.SetVertical(progress.m_bVertical);
  bar.SetRect({0.0f, 0.0f, 200.0f, 40.0f}, 0);
  bar.SetUVRect({0.0f, 0.5f, 0.5f, 0.25f}, 0);
  bar.SetProgress(progress.m_fProgress);
  EXPECT_EQ(bar.GetProgress(), progress.m_fShown);
  EXPECT_EQ(bar.GetBar().GetRect(), progress.m_Bar);
  EXPECT_EQ(bar.GetBar().GetUVRect(), progress.m_BarUV);
}

// Rectangle and texture area shrink by the same share, so the picture is cut off and not squeezed:
// at 0.25 the width 200 becomes 50 and the u extent 0.5 becomes 0.125. A vertical bar cuts height
// and v extent instead, 40 to 10 and 0.25 to 0.0625. The origin of both stays put.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarTest,
    ::testing::Values(tProgressCase{false, 0.25f, 0.25f, {0, 0, 50, 40}, {0, 0.5f, 0.125f, 0.25f}},
                      tProgressCase{true, 0.25f, 0.25f, {0, 0, 200, 10}, {0, 0.5f, 0.5f, 0.0625f}},
                      tProgressCase{false, 1.5f, 1.0f, {0, 0, 200, 40}, {0, 0.5f, 0.5f, 0.25f}},
                      tProgressCase{false, -1.0f, 0.0f, {0, 0, 0, 40}, {0, 0.5f, 0.0f, 0.25f}}));

// Drawing through a batch of the GUI's own.
class SysDrawTest : public GuiFixture {
 protected:
  SysDrawTest() {
    MakeTestFont();
    m_GUI.SetSpriteBatch(&m_Batch);
  }
  // The batch belongs to this class and is destroyed before the base fixture's GUI, which would
  // otherwise be left with a dangling pointer.
  ~SysDrawTest() override { m_GUI.SetSpriteBatch(nullptr); }

  // The smallest and largest v of what was drawn since the last call.
  std::pair<float, float> DrawnV() {
    const tSpriteVertex* pVertices = m_Batch.GetVertices();
    const int iCount = m_Batch.GetVertexCount();
    // Starting values beyond any texture coordinate. If nothing was drawn they come back
    // unchanged, so a comparison with a real range fails.
    std::pair<float, float> range{1e9f, -1e9f};
    for (int i = 0; i < iCount; ++i) {
      range.first = std::min(range.first, pVertices[i].m_fV);
      range.second = std::max(range.second, pVertices[i].m_fV);
    }
    m_Batch.Clear();
    return range;
  }

  cSpriteBatch m_Batch;
};

// The face texture holds a picture per state, one face height further down each.
TEST_F(SysDrawTest, ButtonFaceShowsThePictureOfItsState) {
  cWindow* pWindow = AddWindow("form");
  auto* pButton = new cButtonSysCtrl(pWindow, "ok");
  pButton->SetFrame({100.0f, 100.0f, 200.0f, 50.0f}, 0.0f, 0.0f, 0);
  pButton->SetUVFrame({0.0f, 0.75f, 1.0f, 0.25f}, 0.0f, 0.0f, 0);
  pButton->Draw();
  EXPECT_EQ(DrawnV(), std::make_pair(0.75f, 1.0f));
  pWindow->Send(kMsgMouseMove, 0, PackPosition(150, 120));
  pWindow->Send(kMsgLeftDown, 0, PackPosition(150, 120));
  pButton->Draw();
  // The pressed picture lies one face height below the normal one: 0.75 - 0.25 = 0.5. The disabled
  // one, checked next, lies three below, at 0.
  EXPECT_EQ(DrawnV(), std::make_pair(0.5f, 0.75f));
  pButton->Enable(false);
  pButton->Draw();
  EXPECT_EQ(DrawnV(), std::make_pair(0.0f, 0.25f));
  pButton->SetSingleFrame(true);
  pButton->Draw();
  // With a single frame the button shows its first picture even though it is still disabled.
  EXPECT_EQ(DrawnV(), std::make_pair(0.75f, 1.0f));
}

// The smallest u and v of what was drawn since the last call.
struct tUV {
  float m_fU, m_fV;
  bool operator==(const tUV&) const = default;
};

// The box texture holds the hovered picture to the right and the ticked one below.
TEST_F(SysDrawTest, CheckBoxPictureFollowsHoverAndTick) {
  cWindow* pWindow = AddWindow("form");
  auto* pBox = new cCheckBoxSysCtrl(pWindow, "music");
  pBox->SetRect({100.0f, 100.0f, 200.0f, 30.0f}, 0);
  pBox->SetUVRect({0.0f, 0.5f, 0.5f, 0.5f}, 0);
  // Draws the box and returns the lowest corner of its texture area, then empties the batch so
  // that the next call measures only its own drawing.
  const auto DrawnUV = [&] {
    pBox->Draw();
    const tSpriteVertex* pVertices = m_Batch.GetVertices();
    tUV uv{1e9f, 1e9f};
    for (int i = 0; i < m_Batch.GetVertexCount(); ++i)
      uv = {std::min(uv.m_fU, pVertices[i].m_fU), std::min(uv.m_fV, pVertices[i].m_fV)};
    m_Batch.Clear();
    return uv;
  };
  EXPECT_EQ(DrawnUV(), (tUV{0.0f, 0.5f}));
  pWindow->Send(kMsgMouseMove, 0, PackPosition(110, 110));
  EXPECT_EQ(DrawnUV(), (tUV{0.5f, 0.5f}));
  pWindow->Send(kMsgLeftDown, 0, PackPosition(110, 110));
  // Hovering adds 0.5 to u and the tick takes 0.5 from v, independently of each other. That is why
  // the tick's offset remains after the pointer has left.
  EXPECT_EQ(DrawnUV(), (tUV{0.5f, 0.0f}));
  pWindow->Send(kMsgMouseMove, 0, PackPosition(600, 600));
  EXPECT_EQ(DrawnUV(), (tUV{0.0f, 0.0f}));
}

TEST_F(SysDrawTest, TextBoxStrikesOnlyTheLinesAskedFor) {
  auto* pBox = new cTextBoxSysCtrl(AddWindow("form"), "tasks");
  pBox->SetFont(kTestFontName, 0);
  pBox->SetRect({10.0f, 10.0f, 100.0f, 100.0f}, 0);
  pBox->SetText("aaaa aaa", 0);
  ASSERT_EQ(pBox->GetLineCount(), 2);
  pBox->Draw();
  const int iPlain = m_Batch.GetVertexCount();
  m_Batch.Clear();
  pBox->SetLineStrike(1, 1);
  pBox->Draw();
  EXPECT_EQ(m_Batch.GetVertexCount(), iPlain + 6);  // one quad
  // The strike is drawn after the text, so the last vertex belongs to it. The second line spans y
  // = 10 to 30, which puts its middle at 20, with a tolerance of 1 either way.
  const tSpriteVertex& strike = m_Batch.GetVertices()[m_Batch.GetVertexCount() - 1];
  EXPECT_GE(strike.m_fY, 19.0f);  // across the second line, at its middle
  EXPECT_LE(strike.m_fY, 21.0f);
}

TEST_F(SysDrawTest, SliderTextureMaskPicksItsParts) {
  cSliderSysCtrl slider(nullptr, "volume");
  RegisterTexture(std::make_shared<cTexture>("gui_test_skin"));
  slider.SetTexture("gui_test_skin", kSliderThumb);
  EXPECT_NE(slider.GetThumb().GetTexture(), nullptr);
  EXPECT_EQ(slider.GetTrack().GetTexture(), nullptr);
  // A mask of 0 reaches the track too, which the thumb's mask had left without a texture.
  slider.SetTexture("gui_test_skin", 0);
  EXPECT_NE(slider.GetTrack().GetTexture(), nullptr);
  // The name was registered outside this fixture's objects, so it has to be taken back or it would
  // remain for later tests.
  UnregisterTexture("gui_test_skin");
}

TEST_F(SysDrawTest, SliderPlacesItsThumbAlongTheTrack) {
  cSliderSysCtrl slider(nullptr, "volume");
  slider.SetFrame({100.0f, 100.0f, 200.0f, 20.0f}, 4.0f, 4.0f, 0);
  slider.SetRect({0.0f, 0.0f, 10.0f, 30.0f}, 0);
  slider.SetValue(25.0f);
  // SetRect gave only the thumb's size. Its centre sits a quarter along the track, at 100 + 0.25 *
  // 200 = 150, so its left edge is at 145. Being taller than the track, it starts at 100 + (20 -
  // 30) / 2 = 95.
  EXPECT_EQ(slider.GetThumbRect(), (tCtrlRect{145.0f, 95.0f, 10.0f, 30.0f}));
  EXPECT_EQ(slider.GetRect(), (tCtrlRect{100.0f, 100.0f, 200.0f, 20.0f}));
}

TEST_F(SysDrawTest, EditBoxRefusesCharactersItsFontCannotShow) {
  cWindow* pWindow = AddWindow("form");
  auto* pEdit = new cEditSysCtrl(pWindow, "name");
  pEdit->SetFont(kTestFontName, 0);
  pEdit->SetFrame({100.0f, 100.0f, 200.0f, 40.0f}, 5.0f, 5.0f, 0);
  EXPECT_EQ(pEdit->GetTextLabel().GetRect(), (tCtrlRect{105.0f, 105.0f, 190.0f, 30.0f}));
  // The answer 1 means the character was refused and 0 that it was entered; the test font has no
  // glyph for "z".
  EXPECT_EQ(pEdit->OnMessage(kMsgChar, 'z', 0), 1);
  EXPECT_EQ(pEdit->OnMessage(kMsgChar, 'a', 0), 0);
  EXPECT_EQ(pEdit->GetEditText(), "a");
  pEdit->SetText("[name]", 0);
  EXPECT_EQ(pEdit->GetText(), "");  // no source text: a locale change leaves what was typed
}

class GuiBatchTest : public BatchFixture {};

// Each shown window's controls reach the device before the next window draws over them.
TEST_F(GuiBatchTest, EachWindowsControlsAreDrawnInOneCall) {
  cGUI gui(1366.0f, 768.0f);
  gui.SetSpriteBatch(&m_Batch);
  for (const char* sName : {"back", "front"}) {
    auto* pButton = new cButtonSysCtrl(gui.CreateWindow(sName), "ok");
    pButton->SetTexture("a", 0);
    pButton->SetFrame({100.0f, 100.0f, 200.0f, 50.0f}, 0.0f, 0.0f, 0);
    gui.ShowWindow(sName);
  }
  AddQuads(1, m_pB.get());  // drawn and flushed before, by the scene
  m_Batch.Flush();
  // Taken after the scene's flush, so that the scene's own draw call is not counted.
  const size_t uMark = Mark();
  gui.Draw(nullptr);
  // Both buttons use the same texture, so it is not a texture change that separates the two calls
  // but the flush after each window.
  EXPECT_EQ(DrawCalls(uMark), 2);
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
}

}  // namespace
}  // namespace qel::test
