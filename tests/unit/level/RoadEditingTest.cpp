// Road editing in the level scene's editor: switching it, picking nodes within their radius (the
// later of two), dragging them, the rubber band, the road clipboard, removing nodes, the keys that
// do nothing meanwhile, adding nodes from the armed road cell, and nodes placed on game objects.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "game/scene/SceneEditor.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

using Nodes = std::vector<int>;

// The tests work the editor as a user would: the cursor is set on the null platform, then the
// matching widget event goes to the level scene, which the constructor has put in editor mode. The
// level and its road come from cLevelPlayFixture.
class RoadEditingTest : public ::testing::Test, public cLevelPlayFixture {
 protected:
  RoadEditingTest() {
    tWindowPlacement placement;
    placement.m_rcClient = {0, 0, 1366, 768};
    m_Platform.CreateMainWindow("test", placement);
    m_pLevel->SetMode(kModeEditor);
  }
  cMagicWidget& Level() const { return *m_pLevel; }
  cRoad& Road() const { return *m_pLevel->GetRoad(); }
  // Points are given with y upwards while the cursor's y runs down, so y is flipped in the 768
  // high client area: (120, 100) sets the cursor to (120, 668). The move event follows so that the
  // scene takes up the new place.
  void PointAt(vec2 point) {
    m_Platform.SetCursorPos(static_cast<int>(point.x), static_cast<int>(768.0f - point.y));
    m_pLevel->OnEvent(kWidgetMouseMove, 0);
  }
  // Leaves the button down, so a test can move on with PointAt() and must end with Release().
  void Press(vec2 point, int iButton = qel::kMouseLeft) {
    PointAt(point);
    m_pLevel->OnEvent(kWidgetMouseDown, static_cast<uint32_t>(iButton));
  }
  void Release() { m_pLevel->OnEvent(kWidgetMouseUp, qel::kMouseLeft); }
  void Drag(vec2 from, vec2 to) {
    Press(from);
    PointAt(to);
    Release();
  }
  // Control is held for this one event only; left down, it would turn the next plain key into a
  // shortcut.
  void Key(int iKey, bool bControl = false) {
    m_Platform.SetKeyHeld(qel::kKeyLeftControl, bControl);
    m_pLevel->OnEvent(kWidgetKeyDown, static_cast<uint32_t>(iKey));
    m_Platform.SetKeyHeld(qel::kKeyLeftControl, false);
  }
  // The command is a toggle, so this may only be called while road editing is off. A failed ASSERT
  // here leaves this helper, not the test that called it.
  void RoadOn() {
    Level().SendEditorCommand(0, kCommandRoad, 4);
    ASSERT_TRUE(Level().IsRoadEditing());
  }
  vec2 Node(int iNode) const { return Road().GetNodePosition(iNode); }

  // Must stay declared before m_Shell, which is built with a reference to it.
  cNullPlatform m_Platform;
  cShell m_Shell{m_Platform, nullptr};
};

// An object is selected beforehand to show that switching on drops it. The same command sent again
// switches off, and so does Escape.
TEST_F(RoadEditingTest, TheRoadCommandSwitchesRoadEditingAndEmptiesBothSelections) {
  cTypedObject* pTarget = AddTarget(2, 0);
  Level().SetSelection({pTarget});
  RoadOn();
  EXPECT_TRUE(Level().GetSelection().empty());
  EXPECT_EQ(Level().GetEditorFlags() & kEditorRoads, kEditorRoads);
  Level().SendEditorCommand(0, kCommandRoad, 4);
  EXPECT_FALSE(Level().IsRoadEditing());
  RoadOn();
  Key(qel::kKeyEscape);
  EXPECT_FALSE(Level().IsRoadEditing());
}

TEST_F(RoadEditingTest, AClickNearTwoNodesPicksTheLaterAndADragMovesIt) {
  RoadOn();
  Press({120.0f, 100.0f});  // 20 from node 0 and from node 1
  Release();
  // The braces make a list holding the index 1, not a list of one zero.
  EXPECT_EQ(Level().GetNodeSelection(), Nodes{1});
  // Starts right on node 1 at (140, 100), so the node ends where the pointer does; node 0 must not
  // move with it.
  Drag({140.0f, 100.0f}, {150.0f, 130.0f});
  EXPECT_NEAR(Node(1).x, 150.0f, 0.01f);
  EXPECT_NEAR(Node(1).y, 130.0f, 0.01f);
  EXPECT_EQ(Node(0), (vec2{100.0f, 100.0f}));
}

// The press is 30 and 40 away from node 0 at (100, 100), so 50 in all and beyond its pick radius.
// The band then covers x 70 to 90 and y 110 to 140, which leaves the node's centre out but cuts
// its circle. The release also empties the band.
TEST_F(RoadEditingTest, ARubberBandThatOnlyTouchesANodesCircleSelectsIt) {
  RoadOn();
  Press({70.0f, 140.0f});    // far from every node: a band opens
  PointAt({90.0f, 110.0f});  // its corner 14 from node 0, which is outside it
  Release();
  EXPECT_EQ(Level().GetNodeSelection(), Nodes{0});
  EXPECT_EQ(Level().GetRubberBand(), rect{});
}

TEST_F(RoadEditingTest, TwoPastesPlaceTheCopiedNodesTenAndTwentyAwayAndSelectThem) {
  RoadOn();
  Press({140.0f, 100.0f});
  Release();
  Key('C', true);
  Key('V', true);
  // New nodes go to the end of the road, so the first paste has the index kNodeCount.
  ASSERT_EQ(Level().GetNodeSelection(), Nodes{kNodeCount});
  EXPECT_EQ(Node(kNodeCount), (vec2{150.0f, 110.0f}));
  Key('V', true);
  ASSERT_EQ(Level().GetNodeSelection(), Nodes{kNodeCount + 1});
  EXPECT_EQ(Node(kNodeCount + 1), (vec2{160.0f, 120.0f}));
  // Only the second paste is selected, so one added node stays on the road.
  Key(qel::kKeyDelete);
  EXPECT_TRUE(Level().GetNodeSelection().empty());
  EXPECT_EQ(Road().GetNodeCount(), kNodeCount + 1);
}

TEST_F(RoadEditingTest, WhileRoadEditingTabAndTheArrowsDoNothing) {
  cTypedObject* pTarget = AddTarget(2, 0);
  RoadOn();
  // Selected after RoadOn(), which would have emptied the selection; without a selected object the
  // arrow key would prove nothing.
  Level().SetSelection({pTarget});
  const vec2 at = pTarget->GetPosition();
  Key(qel::kKeyTab);
  Key(qel::kKeyLeft);
  EXPECT_EQ(Level().GetMode(), kModeEditor);
  EXPECT_EQ(pTarget->GetPosition(), at);
  // A digit sets the road's layer here, and the selected object keeps its own.
  Key('0' + 7);
  EXPECT_EQ(Road().GetLayer(), 7);
  EXPECT_EQ(pTarget->GetLayer(), 5);
}

TEST_F(RoadEditingTest, AClickOfTheArmedRoadCellAddsANodeAndSwitchesRoadEditingOn) {
  Level().SendEditorCommand(kTypeRoad, "", 1);
  Press({500.0f, 300.0f});
  EXPECT_TRUE(Level().IsRoadEditing());
  ASSERT_EQ(Level().GetNodeSelection(), Nodes{kNodeCount});
  EXPECT_NEAR(Node(kNodeCount).x, 500.0f, 0.01f);
  // The new node follows the pointer while the button is held.
  PointAt({520.0f, 300.0f});
  Release();
  EXPECT_NEAR(Node(kNodeCount).x, 520.0f, 0.01f);
  // No second command is sent: a further click on open ground adds another node by itself.
  Press({700.0f, 300.0f});
  Release();
  EXPECT_EQ(Road().GetNodeCount(), kNodeCount + 2);
}

TEST_F(RoadEditingTest, ANodePlacedOnAGameObjectBecomesItsChild) {
  cTypedObject* pTarget = AddTarget(2, 0);
  Level().SendEditorCommand(kTypeNode, "", 3);
  Press(pTarget->GetDrawPosition() + vec2{2.0f, 2.0f});
  Release();
  ASSERT_EQ(Level().GetSelection().size(), 1u);
  cObject* pNode = Level().GetSelection().front();
  // The tie is kept twice, as the owner pointer and as the owner's id in the node's group.
  EXPECT_EQ(pNode->GetOwner(), pTarget);
  EXPECT_EQ(pNode->GetGroup(), pTarget->GetId());
  Press({900.0f, 600.0f});  // on open ground: no owner
  // The first node has an owner, so a null one also shows that the selection went over to the new
  // node.
  EXPECT_EQ(Level().GetSelection().front()->GetOwner(), nullptr);
}

}  // namespace
}  // namespace qel::test
