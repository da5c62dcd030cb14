/*
 * Feeds pointer input to buttons, links and check boxes and checks the state they take on and the
 * messages they post to their window. Input goes straight to the window through Send, which lets a
 * test replay an exact sequence of moves, presses, releases and wheel turns. What a control posts
 * waits in the GUI's queue until a tick, so a test feeds everything first and then collects the
 * results once with Posted. The wheel matters throughout, because it arrives as the same message
 * as a button release and must not count as a click.
 */
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/LinkSysCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "tests/unit/gui/GuiFixture.h"
#include "tests/unit/gui/RegisteredTestFont.h"

namespace qel::test {
namespace {

// Pointer input as the window gets it, in virtual units.
struct tInput {
  int m_iMessage;
  int m_iX = 0;
  int m_iY = 0;
  // Zero for ordinary pointer input. A nonzero value marks the wheel, and Feed then sends no
  // position.
  uint32_t m_uParam = 0;
};

// The point (150, 110) used below lies inside this rectangle and also on a link's text, which
// covers only x 100 to 180 and y 100 to 120. The point (600, 600) is outside both.
constexpr tCtrlRect kControlRect{100.0f, 100.0f, 200.0f, 50.0f};
const tInput kMoveOn{kMsgMouseMove, 150, 110};
const tInput kMoveOff{kMsgMouseMove, 600, 600};
const tInput kPress{kMsgLeftDown, 150, 110};
const tInput kRelease{kMsgLeftUp, 150, 110};
const tInput kReleaseOff{kMsgLeftUp, 600, 600};
const tInput kWheel{kMsgLeftUp, 0, 0, std::bit_cast<uint32_t>(1.0f)};  // the wheel's value, no position

template <class tCase>
std::string CaseName(const ::testing::TestParamInfo<tCase>& testInfo) {
  // The test framework uses this as part of the test's name, so it must be unique within a suite
  // and free of spaces and punctuation.
  return testInfo.param.m_sName;
}

class SysControlsTest : public GuiFixture {
 protected:
  // The font has to be registered before a link looks it up by name; without it the link's text
  // would have no area to hit.
  SysControlsTest() { MakeTestFont(); }

  // A link whose text "aaaa" covers (100, 100, 80, 20).
  cLinkSysCtrl* AddLink(cWindow* pWindow) {
    auto* pLink = new cLinkSysCtrl(pWindow, "more");
    pLink->SetFont(kTestFontName, 0);
    pLink->SetRect(kControlRect, 0);
    pLink->SetText("aaaa", 0);
    return pLink;
  }

  void Feed(cWindow* pWindow, const std::vector<tInput>& vInputs) {
    for (const tInput& input : vInputs) {
      // The wheel's message carries its value in the parameter and 0 as data, just as the GUI
      // delivers it.
      const uint32_t uData = input.m_uParam ? 0 : PackPosition(input.m_iX, input.m_iY);
      pWindow->Send(input.m_iMessage, input.m_uParam, uData);
    }
  }

  // The control messages delivered at the next tick.
  tReceivedLog Posted() {
    m_GUI.Tick(0.0f);
    tReceivedLog vPosted;
    for (const tReceived& received : Take()) {
      // The log also holds the raw input sent by Feed. Control messages have numbers from
      // kMsgClicked upwards, so this keeps them and drops the rest.
      if (received.m_iMessage >= kMsgClicked) vPosted.push_back(received);
    }
    return vPosted;
  }
};

struct tClickCase {
  const char* m_sName;
  std::vector<tInput> m_vInputs;
  int m_iClicks;
};

class ButtonClickTest : public SysControlsTest, public ::testing::WithParamInterface<tClickCase> {};

TEST_P(ButtonClickTest, ClicksOnlyOnARealReleaseAfterAPressOnIt) {
  cWindow* pWindow = AddWindow("form");
  // Takes index 0, so that the button under test has index 1 and a click reporting the wrong
  // control would be noticed.
  new cButtonSysCtrl(pWindow, "spacer");
  auto* pButton = new cButtonSysCtrl(pWindow, "ok");
  pButton->SetRect(kControlRect, 0);
  Feed(pWindow, GetParam().m_vInputs);
  // As many copies of the same click as the case expects, or an empty log for 0. The last value is
  // the index of the control within its window.
  const tReceivedLog vClicks(static_cast<size_t>(GetParam().m_iClicks), {"form", kMsgClicked, 0, 1});
  EXPECT_EQ(Posted(), vClicks);
}

// Leaving the button cancels the press for good: coming back before the release gives no click.
// The wheel neither clicks nor cancels, so a press, a wheel turn and then a release still make one
// click. The second of two clicks needs no new move, since the pointer is still over the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClickTest,
    ::testing::Values(tClickCase{"PressAndRelease", {kMoveOn, kPress, kRelease}, 1},
                      tClickCase{"PressDragOffRelease", {kMoveOn, kPress, kMoveOff, kReleaseOff}, 0},
                      tClickCase{
                          "DragOffAndBackBeforeRelease", {kMoveOn, kPress, kMoveOff, kMoveOn, kRelease}, 0},
                      tClickCase{"ReleaseWithoutPress", {kMoveOn, kRelease}, 0},
                      tClickCase{"WheelOverIt", {kMoveOn, kWheel}, 0},
                      tClickCase{"WheelWhilePressed", {kMoveOn, kPress, kWheel}, 0},
                      tClickCase{"WheelThenRelease", {kMoveOn, kPress, kWheel, kRelease}, 1},
                      tClickCase{"TwoClicks", {kMoveOn, kPress, kRelease, kPress, kRelease}, 2}),
    CaseName<tClickCase>);

TEST_F(SysControlsTest, ButtonStateFollowsThePointer) {
  cWindow* pWindow = AddWindow("form");
  auto* pButton = new cButtonSysCtrl(pWindow, "ok");
  pButton->SetRect(kControlRect, 0);
  EXPECT_EQ(pButton->GetState(), kButtonNormal);
  Feed(pWindow, {kMoveOn});
  EXPECT_EQ(pButton->GetState(), kButtonHovered);
  Feed(pWindow, {kPress});
  EXPECT_EQ(pButton->GetState(), kButtonPressed);
  // Dragging off with the button still held goes straight back to normal, not to a pressed look
  // that waits for the pointer.
  Feed(pWindow, {kMoveOff});
  EXPECT_EQ(pButton->GetState(), kButtonNormal);
}

TEST_F(SysControlsTest, DisabledButtonNeverClicks) {
  cWindow* pWindow = AddWindow("form");
  auto* pButton = new cButtonSysCtrl(pWindow, "ok");
  pButton->SetRect(kControlRect, 0);
  pButton->Enable(false);
  // The same input that gives an enabled button exactly one click.
  Feed(pWindow, {kMoveOn, kPress, kRelease});
  EXPECT_TRUE(Posted().empty());
}

class LinkClickTest : public SysControlsTest, public ::testing::WithParamInterface<tClickCase> {};

// A link clicks on every real release it gets: over it, or while it holds the focus.
TEST_P(LinkClickTest, ClicksOnEveryRealReleaseItGets) {
  cWindow* pWindow = AddWindow("form");
  AddLink(pWindow);
  Feed(pWindow, GetParam().m_vInputs);
  // The link is the window's only control, hence index 0.
  const tReceivedLog vClicks(static_cast<size_t>(GetParam().m_iClicks), {"form", kMsgClicked, 0, 0});
  EXPECT_EQ(Posted(), vClicks);
}

// Unlike a button, a link needs no press before the release, and after a press it still clicks
// when the release falls elsewhere. In the last case the single click comes from the release; the
// wheel turn that follows adds none.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkClickTest,
    ::testing::Values(tClickCase{"PressAndRelease", {kMoveOn, kPress, kRelease}, 1},
                      tClickCase{"ReleaseOffWithFocus", {kMoveOn, kPress, kMoveOff, kReleaseOff}, 1},
                      tClickCase{"ReleaseOverIt", {kMoveOn, kRelease}, 1},
                      tClickCase{"WheelOverIt", {kMoveOn, kWheel}, 0},
                      tClickCase{"WheelWithFocus", {kMoveOn, kPress, kRelease, kMoveOff, kWheel}, 1}),
    CaseName<tClickCase>);

TEST_F(SysControlsTest, LinkShowsItsHoverColourOnlyWhileHovered) {
  cWindow* pWindow = AddWindow("form");
  cLinkSysCtrl* pLink = AddLink(pWindow);
  // The last argument picks the colour: 0 for the normal one, 1 for the hovered one. GetColor
  // returns the one in use, packed as alpha, red, green and blue with full alpha.
  pLink->SetColor(1.0f, 0.0f, 0.0f, 0);
  pLink->SetColor(0.0f, 0.0f, 1.0f, 1);
  EXPECT_EQ(pLink->GetColor(), 0xFFFF0000u);
  Feed(pWindow, {kMoveOn});
  EXPECT_EQ(pLink->GetColor(), 0xFF0000FFu);
  pLink->SetColor(0.0f, 1.0f, 0.0f, 0);  // the normal colour waits while hovered
  EXPECT_EQ(pLink->GetColor(), 0xFF0000FFu);
  Feed(pWindow, {kMoveOff});
  // The green set during the hover was stored and not lost; it appears once the pointer leaves.
  EXPECT_EQ(pLink->GetColor(), 0xFF00FF00u);
}

struct tCheckCase {
  const char* m_sName;
  // When set, a press on a ticked box neither clears it nor posts anything.
  bool m_bKeepTicked;
  int m_iPresses;
  std::vector<uint32_t> m_vStates;  // posted, in order
  bool m_bTicked;
};

class CheckBoxTest : public SysControlsTest, public ::testing::WithParamInterface<tCheckCase> {};

TEST_P(CheckBoxTest, EachPressTogglesAndPostsTheNewState) {
  const tCheckCase& check = GetParam();
  cWindow* pWindow = AddWindow("form");
  auto* pBox = new cCheckBoxSysCtrl(pWindow, "music");
  pBox->SetRect({100.0f, 100.0f, 200.0f, 30.0f}, 0);
  pBox->SetKeepTicked(check.m_bKeepTicked);
  Feed(pWindow, {{kMsgMouseMove, 110, 110}});
  for (int i = 0; i < check.m_iPresses; ++i)
    Feed(pWindow, {{kMsgLeftDown, 110, 110}, {kMsgLeftUp, 110, 110}});
  tReceivedLog vExpected;
  // The new state travels as the parameter, 1 for ticked and 0 for cleared, and the box's index as
  // the data.
  for (uint32_t uState : check.m_vStates) vExpected.push_back({"form", kMsgCheckToggled, uState, 0});
  // All presses happen before this one tick, so the comparison also checks that queued messages
  // keep their order.
  EXPECT_EQ(Posted(), vExpected);
  EXPECT_EQ(pBox->IsTicked(), check.m_bTicked);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxTest,
                         ::testing::Values(tCheckCase{"Once", false, 1, {1}, true},
                                           tCheckCase{"Twice", false, 2, {1, 0}, false},
                                           tCheckCase{"Thrice", false, 3, {1, 0, 1}, true},
                                           tCheckCase{"KeepTicked", true, 2, {1}, true}),
                         CaseName<tCheckCase>);

TEST_F(SysControlsTest, CheckBoxIsASquareOfItsHeight) {
  auto* pBox = new cCheckBoxSysCtrl(AddWindow("form"), "music");
  pBox->SetRect({100.0f, 100.0f, 200.0f, 30.0f}, 0);
  // The width of 200 is cut to the height of 30. The caption gets the remaining 170, starting at
  // 100 + 30 = 130 and raised by 2.
  EXPECT_EQ(pBox->GetRect(), (tCtrlRect{100.0f, 100.0f, 30.0f, 30.0f}));
  EXPECT_EQ(pBox->GetCaption().GetRect(), (tCtrlRect{130.0f, 102.0f, 170.0f, 30.0f}));
  EXPECT_FALSE(pBox->HitTest(140.0f, 110.0f));  // the caption without a font has no text area
  EXPECT_TRUE(pBox->HitTest(110.0f, 110.0f));
}

}  // namespace
}  // namespace qel::test
