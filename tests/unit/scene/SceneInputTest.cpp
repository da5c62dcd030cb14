/*
 * Checks how a scene turns the pointer and its buttons into hover messages, click events and
 * camera scrolling. A test sets the pointer in the null platform in window pixels, where y runs
 * down, and the scene reads it in its own units, where y runs up: with the window at 1366 by 768,
 * pixel row 718 is height 50. Tick picks the hovered object, and a press and release then click
 * that object, so the tests tick before they drag. Hover messages gather in one string shared by
 * the targets, while events land in the recording scene's list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

// Hit where its rectangle holds the point (answering its part), and logs its hover messages.
class cHoverTarget : public cObject {
 public:
  cHoverTarget(cBaseWidget* pScene, rect area, char cName, std::string* pLog)
      : cObject(pScene), m_Area(area), m_cName(cName), m_pLog(pLog) {}
  // Zero means a miss, so m_iPart has to stay nonzero for the target to be hit at all.
  int HitTest(vec2 point) const override { return m_Area.Contains(point) ? m_iPart : 0; }
  int OnMessage(int iMessage, tMessageParam param) override {
    // One range test covers enter, leave and part because their ids are consecutive: 5102, 5103
    // and 5104 in the expected logs.
    if (iMessage >= kMsgHoverEnter && iMessage <= kMsgHoverPart)
      *m_pLog += m_cName + std::to_string(iMessage) + " ";
    return cObject::OnMessage(iMessage, param);
  }
  rect m_Area;
  int m_iPart = 1;

 private:
  char m_cName;
  std::string* m_pLog;
};

class SceneInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenWindow(1366, 768);
    m_Scene.SetMode(kModePlay);
    // Entering play mode is itself recorded, so the list is emptied to let a test begin without
    // events.
    m_Scene.m_vHandled.clear();
  }

  void OpenWindow(int iWidth, int iHeight) {
    tWindowPlacement placement;
    placement.m_rcClient = {0, 0, iWidth, iHeight};
    m_Platform.CreateMainWindow("test", placement);
  }
  // Moves the pointer to the window pixel and tells the scene, as the engine core does.
  void MoveTo(int iX, int iY) {
    // The event below carries no position, so the platform's cursor has to be moved before the
    // scene is told.
    m_Platform.SetCursorPos(iX, iY);
    m_Scene.OnEvent(kWidgetMouseMove, 0);
  }
  cHoverTarget* AddTarget(rect area, char cName) {
    auto* pTarget = new cHoverTarget(&m_Scene, area, cName, &m_sLog);
    m_Scene.AddObject(pTarget, 0);
    return pTarget;
  }
  // The value of a click event is the clicked object's address cast to a message parameter, which
  // lets a test compare it with its target.
  std::vector<tMessageParam> Clicks() const {
    std::vector<tMessageParam> vClicks;
    for (const tHandledEvent& event : m_Scene.m_vHandled) {
      if (event.m_iEvent == kEventObjectClick) vClicks.push_back(event.m_Value);
    }
    return vClicks;
  }
  // Presses the left button at the pixel, moves along the points and releases there.
  void Drag(int iX, int iY, const std::vector<std::pair<int, int>>& vPath) {
    MoveTo(iX, iY);
    m_Scene.OnEvent(kWidgetMouseDown, 0);
    for (const auto& [x, y] : vPath) MoveTo(x, y);
    m_Scene.OnEvent(kWidgetMouseUp, 0);
  }

  cNullPlatform m_Platform;
  // Built from m_Platform, so it must stay declared after it.
  cShell m_Shell{m_Platform, nullptr};
  cRecordingScene m_Scene;
  std::string m_sLog;
};

TEST_F(SceneInputTest, TheLaterOfTwoOverlappingObjectsIsHoveredAndClicked) {
  AddTarget({0.0f, 0.0f, 200.0f, 200.0f}, 'a');
  cHoverTarget* pTop = AddTarget({50.0f, 50.0f, 200.0f, 200.0f}, 'b');
  MoveTo(100, 768 - 100);  // scene point (100, 100)
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetHoveredObject(), pTop);
  Drag(100, 668, {});
  EXPECT_EQ(Clicks(), (std::vector<tMessageParam>{reinterpret_cast<tMessageParam>(pTop)}));
}

// The second target's rectangle begins at x 200 and the first ends at 100, so x 150 lies in the
// gap and brings only the leave message. A Tick with the pointer at rest logs nothing.
TEST_F(SceneInputTest, ANewHoverTellsTheOldObjectFirstThenTheNewOne) {
  AddTarget({0.0f, 0.0f, 100.0f, 100.0f}, 'a');
  AddTarget({200.0f, 0.0f, 100.0f, 100.0f}, 'b');
  MoveTo(50, 718);
  m_Scene.Tick();
  EXPECT_EQ(m_sLog, "a5102 a5104 ");
  m_sLog.clear();
  MoveTo(250, 718);
  m_Scene.Tick();
  EXPECT_EQ(m_sLog, "a5103 b5102 b5104 ");
  m_sLog.clear();
  m_Scene.Tick();
  EXPECT_EQ(m_sLog, "");
  MoveTo(150, 718);
  m_Scene.Tick();
  EXPECT_EQ(m_sLog, "b5103 ");
  EXPECT_EQ(m_Scene.GetHoveredObject(), nullptr);
}

// The pointer stands still while the answer goes from 1 to 2. The object stays hovered, so a part
// message comes without a leave or an enter.
TEST_F(SceneInputTest, AChangedPartIsTold) {
  cHoverTarget* pTarget = AddTarget({0.0f, 0.0f, 100.0f, 100.0f}, 'a');
  MoveTo(50, 718);
  m_Scene.Tick();
  m_sLog.clear();
  pTarget->m_iPart = 2;
  m_Scene.Tick();
  EXPECT_EQ(m_sLog, "a5104 ");
  EXPECT_EQ(m_Scene.GetHoverPart(), 2);
}

struct tTravelCase {
  std::vector<std::pair<int, int>> m_vPath;  // pixels of a window ten times the screen
  bool m_bClick;
};

class SceneTravelTest : public SceneInputTest, public ::testing::WithParamInterface<tTravelCase> {};

// The target fills the whole screen, so the path cannot leave it and only the travelled length
// decides about the click.
TEST_P(SceneTravelTest, AClickNeedsLessThanFifteenUnitsOfTravel) {
  OpenWindow(13660, 7680);  // a pixel is a tenth of a unit
  cHoverTarget* pTarget = AddTarget({0.0f, 0.0f, 1366.0f, 768.0f}, 'a');
  MoveTo(5000, 5000);
  m_Scene.Tick();
  ASSERT_EQ(m_Scene.GetHoveredObject(), pTarget);
  Drag(5000, 5000, GetParam().m_vPath);
  EXPECT_EQ(Clicks().size(), GetParam().m_bClick ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SceneTravelTest,
    testing::Values(tTravelCase{{}, true}, tTravelCase{{{5149, 5000}}, true},
                    tTravelCase{{{5150, 5000}}, false},
                    // The path's length counts, not how far the release lies from the press.
                    tTravelCase{{{5080, 5000}, {5000, 5000}}, false},
                    tTravelCase{{{5070, 5000}, {5070, 5079}}, true}));

// The 40 units travelled first would rule out a click. The right press sets the travel back to 0,
// the next move adds 5, and the left release therefore still clicks.
TEST_F(SceneInputTest, AnotherPressWhileTheLeftIsHeldStartsTheTravelAgain) {
  AddTarget({0.0f, 0.0f, 1366.0f, 768.0f}, 'a');
  MoveTo(500, 500);
  m_Scene.Tick();
  m_Scene.OnEvent(kWidgetMouseDown, 0);
  MoveTo(540, 500);
  EXPECT_EQ(m_Scene.GetTravel(), 40.0f);
  m_Scene.OnEvent(kWidgetMouseDown, 2);  // right button
  EXPECT_EQ(m_Scene.GetTravel(), 0.0f);
  MoveTo(545, 500);
  m_Scene.OnEvent(kWidgetMouseUp, 2);  // the right release changes nothing
  EXPECT_EQ(Clicks().size(), 0u);
  m_Scene.OnEvent(kWidgetMouseUp, 0);
  EXPECT_EQ(Clicks().size(), 1u);
  m_Scene.OnEvent(kWidgetMouseUp, 0);  // a release without a press
  EXPECT_EQ(Clicks().size(), 1u);
}

TEST_F(SceneInputTest, WithTheHoverLockedNothingIsHoveredOrClicked) {
  AddTarget({0.0f, 0.0f, 1366.0f, 768.0f}, 'a');
  MoveTo(500, 500);
  m_Scene.Tick();
  m_sLog.clear();
  m_Scene.SetEditorLock(true);
  // The lock sends the leave message at once, before another Tick.
  EXPECT_EQ(m_sLog, "a5103 ");
  EXPECT_EQ(m_Scene.GetHoveredObject(), nullptr);
  m_Scene.Tick();
  Drag(500, 500, {});
  EXPECT_EQ(Clicks().size(), 0u);
  m_Scene.SetEditorLock(false);
  m_Scene.Tick();
  EXPECT_NE(m_Scene.GetHoveredObject(), nullptr);
}

TEST_F(SceneInputTest, TheNoHoverFlagSuspendsTheHoverTests) {
  AddTarget({0.0f, 0.0f, 1366.0f, 768.0f}, 'a');
  MoveTo(500, 500);
  m_Scene.SetInputFlags(kInputNoHover);
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetHoveredObject(), nullptr);
}

TEST_F(SceneInputTest, OnlyPlayModeHoversAndClicks) {
  AddTarget({0.0f, 0.0f, 1366.0f, 768.0f}, 'a');
  MoveTo(500, 500);
  m_Scene.SetMode(kModeEditor);
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetHoveredObject(), nullptr);
}

// Five pixels from the left edge the speed is -1000, so an update of 0.1 moves the centre by 100,
// from 1400 to 1300. The speed is divided by 1.5 after the move, not before it.
TEST_F(SceneInputTest, ThePointerAtAnEdgeScrollsTheCamera) {
  m_Scene.SetSceneSize(2808.0f, 768.0f);
  m_Scene.SetCameraCentre(1400.0f, 384.0f);
  MoveTo(5, 400);
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetCamera().GetScrollSpeed(), (vec2{-1000.0f, 0.0f}));
  m_Scene.Update(0.1f);
  EXPECT_EQ(m_Scene.GetCamera().GetCentre().x, 1300.0f);
  EXPECT_FLOAT_EQ(m_Scene.GetCamera().GetScrollSpeed().x, -1000.0f / 1.5f);
  MoveTo(683, 384);
  m_Scene.Tick();
  // Division by 1.5 alone would still leave a tiny nonzero float after this many updates, so the
  // exact zero expected here needs small speeds to be cut off.
  for (int i = 0; i < 200; ++i) m_Scene.Update(0.1f);
  EXPECT_EQ(m_Scene.GetCamera().GetScrollSpeed(), (vec2{}));
  // The lower right corner scrolls on both axes at once; downwards is negative y.
  MoveTo(1366 - 5, 768 - 5);
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetCamera().GetScrollSpeed(), (vec2{1000.0f, -1000.0f}));
}

// The middle pixel of the window maps to the camera's centre at whatever zoom. WindowToScreen
// ignores the camera, and flipping y leaves 384 as it is in a window 768 high.
TEST_F(SceneInputTest, ThePointerIsTakenInSceneUnits) {
  m_Scene.SetZoom(2.0f);
  m_Scene.SetCameraCentre(400.0f, 300.0f);
  m_Platform.SetCursorPos(683, 384);
  EXPECT_EQ(m_Scene.GetMouseScenePos(), (vec2{400.0f, 300.0f}));
  EXPECT_EQ(m_Scene.WindowToScreen({683.0f, 384.0f}), (vec2{683.0f, 384.0f}));
}

// The same drag is made twice at the same pixel, so the panel alone accounts for the missing
// click.
TEST_F(SceneInputTest, NothingIsHoveredOrClickedWhileTheTalkPanelIsIn) {
  cHoverTarget* pTarget = AddTarget({0.0f, 0.0f, 200.0f, 200.0f}, 'a');
  MoveTo(100, 668);
  m_Scene.ShowTalkPanel();
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetHoveredObject(), nullptr);
  Drag(100, 668, {});
  EXPECT_TRUE(Clicks().empty());
  m_Scene.HideTalkPanel();
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetHoveredObject(), pTarget);
  Drag(100, 668, {});
  EXPECT_EQ(Clicks().size(), 1u);
}

}  // namespace
}  // namespace qel::test
