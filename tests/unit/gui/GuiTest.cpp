#include <gtest/gtest.h>

#include <cstring>

#include "engine/gui/WindowMessages.h"
#include "tests/support/RecordingLog.h"
#include "tests/unit/gui/GuiFixture.h"

namespace qel::test {
namespace {

std::vector<std::string> ShownNames(const cGUI& gui) {
  std::vector<std::string> vNames;
  for (const auto& pWindow : gui.GetShownWindows()) vNames.push_back(pWindow->GetName());
  return vNames;
}

TEST_F(GuiFixture, CreatingAWindowSendsCreated) {
  AddWindow("menu");
  EXPECT_EQ(Take(), (tReceivedLog{{"menu", kMsgCreated, 0, 0}}));
}

TEST_F(GuiFixture, ReShownWindowKeepsItsPlaceAndIsToldAgain) {
  AddWindow("back");
  AddWindow("front");
  m_GUI.ShowWindow("back");
  m_GUI.ShowWindow("front");
  Take();
  m_GUI.ShowWindow("back");
  EXPECT_EQ(ShownNames(m_GUI), (std::vector<std::string>{"back", "front"}));
  EXPECT_EQ(Take(), (tReceivedLog{{"back", kMsgShown, 0, 0}, {"back", kMsgUpdateCursor, 0, 0}}));
}

// Takes every input and, asked to hide, stays on the screen on its way out as a fading window does,
// until it is shown again.
class cFadingFunction : public cRecordingFunction {
 public:
  explicit cFadingFunction(tReceivedLog* pLog) : cRecordingFunction(pLog, 1) {}
  int OnMessage(cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override {
    if (iMessage == kMsgHideRequest || iMessage == kMsgShown) m_bLeaving = iMessage == kMsgHideRequest;
    if (iMessage == kMsgHideRequest) return 0;
    return cRecordingFunction::OnMessage(pWindow, iMessage, uParam, uData);
  }
  bool IsLeaving() const override { return m_bLeaving; }

 private:
  bool m_bLeaving = false;
};

// A click right after a window change: the window that was left is still on the screen, fading out,
// in front of the one shown in its place (a box over its screen, or a screen shown again before the
// one that replaced it had gone). The click passes it by, to the window shown.
TEST_F(GuiFixture, AClickRightAfterAWindowChangeReachesTheWindowShownNotTheOneLeaving) {
  for (const bool bModal : {false, true}) {
    SCOPED_TRACE(bModal ? "a modal box leaves" : "a screen leaves");
    cGUI gui{1366.0f, 768.0f};
    gui.Resize({0, 0, 1366, 768});
    for (const char* pName : {"menu", "extras"})
      gui.CreateWindow(pName, std::make_unique<cFadingFunction>(&m_Log))->SetActive(true);
    gui.GetWindow("extras")->SetModal(bModal);
    gui.ShowWindow("menu");
    gui.ShowWindow("extras");
    gui.HideWindow("extras");
    ASSERT_TRUE(gui.IsWindowShown("extras"));
    Take();
    EXPECT_TRUE(gui.OnMouseMove(100, 200));
    EXPECT_TRUE(gui.OnMouseButton(100, 200, 0, false));
    EXPECT_TRUE(gui.OnMouseButton(100, 200, 0, true));
    EXPECT_TRUE(gui.OnKeyDown(27));
    std::vector<std::string> vReached;
    for (const tReceived& received : Take()) vReached.push_back(received.m_sWindow);
    EXPECT_EQ(vReached, (std::vector<std::string>(4, "menu")));
    // Shown again, it takes the input once more.
    gui.ShowWindow("extras");
    Take();
    EXPECT_TRUE(gui.OnMouseButton(100, 200, 0, false));
    EXPECT_EQ(Take().at(0).m_sWindow, "extras");
  }
}

TEST_F(GuiFixture, HideRunsThroughTheDefaultHandler) {
  AddWindow("menu");
  m_GUI.ShowWindow("menu");
  Take();
  m_GUI.HideWindow("menu");
  EXPECT_FALSE(m_GUI.IsWindowShown("menu"));
  EXPECT_EQ(Take(), (tReceivedLog{{"menu", kMsgHideRequest, 0, 0},
                                  {"menu", kMsgResetFocus, 0, 0},
                                  {"menu", kMsgRemoved, 0, 0}}));
}

TEST_F(GuiFixture, ShowingAModalWindowResetsTheWindowsDownToTheNextModalOne) {
  AddWindow("bottom")->SetModal(true);
  AddWindow("middle");
  AddWindow("dialog")->SetModal(true);
  m_GUI.ShowWindow("bottom");
  m_GUI.ShowWindow("middle");
  Take();
  m_GUI.ShowWindow("dialog");
  EXPECT_EQ(Take(), (tReceivedLog{{"middle", kMsgResetFocus, 0, 0},
                                  {"bottom", kMsgResetFocus, 0, 0},
                                  {"dialog", kMsgShown, 0, 0},
                                  {"dialog", kMsgUpdateCursor, 0, 0}}));
}

TEST_F(GuiFixture, ShowingAnUnknownNameWarns) {
  cScopedRecordingLog log;
  m_GUI.ShowWindow("nothing");
  EXPECT_EQ(log->CountText("cGUI", kLogWarning, "Window with name 'nothing' not found!"), 1);
  EXPECT_TRUE(m_GUI.GetShownWindows().empty());
}

// Which windows an input reaches, front first, and whether it counts as taken.
struct tWalkCase {
  const char* m_pName;
  bool m_bFrontActive;
  bool m_bFrontModal;
  int m_iFrontAnswer;
  std::vector<std::string> m_vReached;
  bool m_bTaken;
};

class GuiWalkTest : public GuiFixture, public ::testing::WithParamInterface<tWalkCase> {};

TEST_P(GuiWalkTest, InputWalksFromTheFrontBackwards) {
  const tWalkCase& walk = GetParam();
  AddWindow("back");
  cWindow* pFront = AddWindow("front", walk.m_iFrontAnswer);
  pFront->SetActive(walk.m_bFrontActive);
  pFront->SetModal(walk.m_bFrontModal);
  m_GUI.ShowWindow("back");
  m_GUI.ShowWindow("front");
  Take();
  EXPECT_EQ(m_GUI.OnKeyDown(65), walk.m_bTaken);
  std::vector<std::string> vReached;
  for (const tReceived& received : Take()) vReached.push_back(received.m_sWindow);
  EXPECT_EQ(vReached, walk.m_vReached);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuiWalkTest,
    ::testing::Values(tWalkCase{"NotTakenGoesOn", true, false, 0, {"front", "back"}, false},
                      tWalkCase{"TakenStops", true, false, 1, {"front"}, true},
                      tWalkCase{"InactiveIsPassed", false, false, 1, {"back"}, false},
                      tWalkCase{"ModalTakesWhatItLeaves", true, true, 0, {"front"}, true},
                      tWalkCase{"InactiveModalStillBlocks", false, true, 1, {}, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.m_pName); });

TEST_F(GuiFixture, ClickOnAModalWindowsEmptyAreaIsTaken) {
  AddWindow("back");
  AddWindow("dialog")->SetModal(true);
  m_GUI.ShowWindow("back");
  m_GUI.ShowWindow("dialog");
  Take();
  EXPECT_TRUE(m_GUI.OnMouseButton(10, 10, 0, false));
  EXPECT_TRUE(m_GUI.OnMouseButton(10, 10, 0, true));
  for (const tReceived& received : Take()) EXPECT_EQ(received.m_sWindow, "dialog");
}

// A window that took the pointer's moves leaves: the window behind sees the pointer where it stands,
// so a click that follows without a move reaches the control under it. A modal one's windows
// behind are told to look at the pointer themselves.
TEST_F(GuiFixture, TheWindowsCoveredSeeThePointerAgainWhenTheOneInFrontLeaves) {
  AddWindow("back");
  AddWindow("front", 1);
  m_GUI.ShowWindow("back");
  m_GUI.ShowWindow("front");
  Take();
  EXPECT_TRUE(m_GUI.OnMouseMove(100, 200));
  const tReceivedLog vMoved = Take();
  ASSERT_EQ(vMoved.size(), 1u);
  EXPECT_EQ(vMoved[0].m_sWindow, "front");
  m_GUI.RemoveWindow("front");
  EXPECT_EQ(Take(), (tReceivedLog{{"front", kMsgResetFocus, 0, 0},
                                  {"front", kMsgRemoved, 0, 0},
                                  {"back", kMsgMouseMove, 0, vMoved[0].m_uData}}));

  AddWindow("dialog")->SetModal(true);
  m_GUI.ShowWindow("dialog");
  Take();
  m_GUI.RemoveWindow("dialog");
  EXPECT_EQ(Take(), (tReceivedLog{{"dialog", kMsgResetFocus, 0, 0},
                                  {"back", kMsgUpdateCursor, 0, 0},
                                  {"back", kMsgMouseMove, 0, vMoved[0].m_uData},
                                  {"dialog", kMsgRemoved, 0, 0}}));
}

// Posts a follow-up the first time it gets a message of its own.
class cPostingFunction : public cRecordingFunction {
 public:
  using cRecordingFunction::cRecordingFunction;
  int OnMessage(cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override {
    if (iMessage == 5001) pWindow->GetGUI()->PostMessage(pWindow, 5002, 0, 0);
    return cRecordingFunction::OnMessage(pWindow, iMessage, uParam, uData);
  }
};

TEST_F(GuiFixture, MessagePostedDuringDeliveryArrivesInTheSameTick) {
  cWindow* pWindow = m_GUI.CreateWindow("menu", std::make_unique<cPostingFunction>(&m_Log));
  Take();
  m_GUI.PostMessage(pWindow, 5001, 7, 9);
  m_GUI.Tick(1.0f / 30.0f);
  EXPECT_EQ(Take(), (tReceivedLog{{"menu", 5001, 7, 9}, {"menu", 5002, 0, 0}}));
}

// A window fading out is handed the releases that the windows over it let pass; the click one of its
// controls posts then must not reach it once it has left the screen.
TEST_F(GuiFixture, AClickForAWindowThatHasLeftTheScreenIsDropped) {
  cWindow* pMenu = AddWindow("menu");
  cWindow* pPlayers = AddWindow("players");
  m_GUI.ShowWindow("menu");
  m_GUI.ShowWindow("players");
  m_GUI.PostMessage(pMenu, kMsgClicked, 0, 3);
  m_GUI.PostMessage(pPlayers, kMsgClicked, 0, 4);
  m_GUI.RemoveWindow("menu");
  Take();
  m_GUI.Tick(1.0f / 30.0f);
  EXPECT_EQ(Take(), (tReceivedLog{{"players", kMsgClicked, 0, 4}}));
}

TEST_F(GuiFixture, UpdateOfATickCarries33AndArrivesAtTheNext) {
  AddWindow("menu");
  m_GUI.ShowWindow("menu");
  m_Log.clear();
  m_GUI.Tick(1.0f / 30.0f);
  EXPECT_TRUE(m_Log.empty());
  m_GUI.Tick(1.0f / 30.0f);
  EXPECT_EQ(m_Log, (tReceivedLog{{"menu", kMsgUpdate, 33, 0}}));
}

TEST_F(GuiFixture, WheelReachesTheWindowAsLeftUpWithoutPosition) {
  AddWindow("menu");
  m_GUI.ShowWindow("menu");
  Take();
  m_GUI.OnMouseWheel(1.5f);
  uint32_t uBits = 0;
  const float fValue = 1.5f;
  std::memcpy(&uBits, &fValue, sizeof(uBits));
  EXPECT_EQ(Take(), (tReceivedLog{{"menu", kMsgLeftUp, uBits, 0}}));
}

TEST_F(GuiFixture, DestroyingTheGuiTellsEveryWindow) {
  tReceivedLog log;
  {
    cGUI gui(1366.0f, 768.0f);
    gui.CreateWindow("a", std::make_unique<cRecordingFunction>(&log));
    gui.CreateWindow("b", std::make_unique<cRecordingFunction>(&log));
    log.clear();
  }
  EXPECT_EQ(log, (tReceivedLog{{"a", kMsgGuiDestroyed, 0, 0}, {"b", kMsgGuiDestroyed, 0, 0}}));
}

TEST_F(GuiFixture, NextWindowFollowsNameOrder) {
  cWindow* pA = AddWindow("a");
  cWindow* pB = AddWindow("b");
  EXPECT_EQ(m_GUI.GetNextWindow(pA), pB);
  EXPECT_EQ(m_GUI.GetNextWindow(pB), nullptr);
}

// Back-buffer pixels to virtual units.
struct tPixelCase {
  int m_iWidth, m_iHeight, m_iX, m_iY, m_iVirtualX, m_iVirtualY;
};

class GuiPixelTest : public GuiFixture, public ::testing::WithParamInterface<tPixelCase> {};

TEST_P(GuiPixelTest, PixelMapsToVirtualUnits) {
  const tPixelCase& pixel = GetParam();
  SetScreen(pixel.m_iWidth, pixel.m_iHeight);
  int x = pixel.m_iX, y = pixel.m_iY;
  m_GUI.ScreenToVirtual(x, y);
  EXPECT_EQ(x, pixel.m_iVirtualX);
  EXPECT_EQ(y, pixel.m_iVirtualY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuiPixelTest,
    ::testing::Values(tPixelCase{1024, 768, 0, 0, 171, 768}, tPixelCase{1024, 768, 1024, 768, 1195, 0},
                      tPixelCase{1024, 768, 512, 384, 683, 384}, tPixelCase{1366, 768, 683, 384, 683, 384},
                      tPixelCase{1366, 768, 0, 768, 0, 0}, tPixelCase{0, 768, 5, 6, 5, 6}));

}  // namespace
}  // namespace qel::test
