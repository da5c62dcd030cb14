// The scene's editor mode: picking with frozen and hidden layers, the rubber band, selecting and
// dragging, Ctrl + click, placing from an armed palette cell, the key table, the clipboard, mirroring
// and linking, and the camera drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "game/scene/SceneEditor.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

// An object whose frame is a rectangle of a fixed size centred on its draw position.
class cFramedObject : public cObject {
 public:
  cFramedObject(cBaseWidget* pScene, vec2 size) : cObject(pScene), m_Size(size) {}
  // Scale and angle are left out on purpose of the test's arithmetic: an object at x 100 with a
  // width of 40 covers 80..120, whatever else was done to it.
  rect GetFrameRect(int) const override {
    const vec2 at = GetDrawPosition();
    return {at.x - m_Size.x * 0.5f, at.y - m_Size.y * 0.5f, m_Size.x, m_Size.y};
  }
  vec2 m_Size;
};

constexpr float kPointerSlack = 0.01f;  // units the window's pixels miss a scene point by

void ExpectNear(vec2 actual, vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kPointerSlack);
  EXPECT_NEAR(actual.y, expected.y, kPointerSlack);
}

void ExpectNear(const rect& actual, const rect& expected) {
  ExpectNear(vec2{actual.x, actual.y}, vec2{expected.x, expected.y});
  ExpectNear(vec2{actual.w, actual.h}, vec2{expected.w, expected.h});
}

class SceneEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tWindowPlacement placement;
    // The height of 768 is used again in PointAt to turn y over, so the two have to change
    // together.
    placement.m_rcClient = {0, 0, 1366, 768};
    m_Platform.CreateMainWindow("test", placement);
    m_Scene.SetMode(kModeEditor);
  }
  // By default the frame is 40 by 40 in layer 5. The scene takes the object, and the test keeps a
  // plain pointer that it must not delete.
  cFramedObject* Add(vec2 at, vec2 size = {40.0f, 40.0f}, int iLayer = 5) {
    auto* pObject = new cFramedObject(&m_Scene, size);
    pObject->SetLayer(iLayer);
    pObject->SetPosition(at.x, at.y);
    m_Scene.AddObject(pObject, 0);
    return pObject;
  }
  // The pointer at the scene point (the camera shows the scene one to one), told to the scene.
  void PointAt(vec2 point) {
    // The window counts y downwards and the scene upwards, so scene y 100 is pixel 668. The event
    // carries no position: the scene asks the platform for the cursor, which therefore has to be
    // moved first.
    m_Platform.SetCursorPos(static_cast<int>(point.x), static_cast<int>(768.0f - point.y));
    m_Scene.OnEvent(kWidgetMouseMove, 0);
  }
  void Press(vec2 point, int iButton = qel::kMouseLeft) {
    PointAt(point);
    m_Scene.OnEvent(kWidgetMouseDown, static_cast<uint32_t>(iButton));
  }
  void Release(int iButton = qel::kMouseLeft) {
    m_Scene.OnEvent(kWidgetMouseUp, static_cast<uint32_t>(iButton));
  }
  void Click(vec2 point) {
    Press(point);
    Release();
  }
  // Moves in two steps, so a drag that loses or doubles a part of the way ends in the wrong place.
  void Drag(vec2 from, vec2 to) {
    Press(from);
    PointAt((from + to) * 0.5f);
    PointAt(to);
    Release();
  }
  // The scene reads Control and Shift as held keys and not from the event, so they are set before
  // it. Both are let go afterwards, or the next key would still be modified.
  void Key(int iKey, bool bControl = false, bool bShift = false) {
    m_Platform.SetKeyHeld(qel::kKeyLeftControl, bControl);
    m_Platform.SetKeyHeld(qel::kKeyLeftShift, bShift);
    m_Scene.OnEvent(kWidgetKeyDown, static_cast<uint32_t>(iKey));
    m_Platform.SetKeyHeld(qel::kKeyLeftControl, false);
    m_Platform.SetKeyHeld(qel::kKeyLeftShift, false);
  }
  tObjectList Selection() const { return m_Scene.GetSelection(); }

  // The order of these members matters: the shell is built from the platform, and at the end they
  // go in reverse, the scene first and the platform last.
  cNullPlatform m_Platform;
  cShell m_Shell{m_Platform, nullptr};
  cPlainScene m_Scene;
};

TEST_F(SceneEditorTest, PickingSkipsFrozenAndHiddenLayersAndTestsFramesWithStrictEdges) {
  cFramedObject* pLow = Add({100.0f, 100.0f}, {40.0f, 40.0f}, 2);
  cFramedObject* pHigh = Add({110.0f, 100.0f}, {40.0f, 40.0f}, 6);
  tObjectList vFound;
  // The low frame covers x 80..120 and the high one 90..130, so the point is inside both. They are
  // listed by layer, the lower first.
  EXPECT_EQ(m_Scene.FindObjectsAtPoint(vFound, {100.0f, 100.0f}), 2);
  EXPECT_EQ(vFound, (tObjectList{pLow, pHigh}));
  EXPECT_EQ(m_Scene.FindObjectsAtPoint(vFound, {80.0f, 100.0f}), 0);  // on the low one's left edge
  m_Scene.SetLayerFrozen(2, true);
  EXPECT_EQ(m_Scene.FindObjectsAtPoint(vFound, {100.0f, 100.0f}), 1);
  m_Scene.SetLayerHidden(6, true);
  // Layer 2 is still frozen and layer 6 is now hidden, so even a rectangle around both objects
  // finds nothing.
  EXPECT_EQ(m_Scene.FindObjectsInRect(vFound, {0.0f, 0.0f, 500.0f, 500.0f}), 0);
  m_Scene.SetLayerFrozen(12, true);  // out of range: nothing
  EXPECT_FALSE(m_Scene.IsLayerFrozen(12));
}

// Its edge inside a frame catches the object; a frame that only touches the band from outside is
// left out.
TEST_F(SceneEditorTest, ARubberBandFromEmptyGroundSelectsWhatItOverlaps) {
  cFramedObject* pInside = Add({100.0f, 100.0f});
  cFramedObject* pEdge = Add({215.0f, 100.0f});  // 195..235: the band's right edge at 200 cuts it
  Add({320.0f, 100.0f});                         // 300..340: touches nothing
  Add({100.0f, 300.0f});
  Add({100.0f, 100.0f}, {40.0f, 40.0f}, 0);  // under the first one, in a frozen layer
  m_Scene.SetLayerFrozen(0, true);
  Add({260.0f, 100.0f}, {20.0f, 20.0f});  // 250..270 right of the band: outside
  Add({200.0f, 150.0f + 20.0f});          // its bottom edge lies on the band's top edge: outside
  Press({20.0f, 20.0f});
  // The press alone opens the band when nothing lies under it; no move is needed.
  EXPECT_EQ(m_Scene.GetEditorFlags() & kEditorRubberBand, kEditorRubberBand);
  PointAt({200.0f, 150.0f});
  // From the press at (20, 20) to the pointer at (200, 150) makes 180 by 130.
  ExpectNear(m_Scene.GetRubberBand(), rect{20.0f, 20.0f, 180.0f, 130.0f});
  Release();
  // The selection is made on release, which also empties the band and clears its flags.
  EXPECT_EQ(Selection(), (tObjectList{pInside, pEdge}));
  EXPECT_EQ(m_Scene.GetRubberBand(), rect{});
  EXPECT_EQ(m_Scene.GetEditorFlags() & (kEditorRubberBand | kEditorDragging), 0);
  // Drawn backwards from its corner, the band is made positive.
  Press({200.0f, 150.0f});
  PointAt({20.0f, 20.0f});
  Release();
  EXPECT_EQ(Selection(), (tObjectList{pInside, pEdge}));
}

TEST_F(SceneEditorTest, AClickKeepsTheLowestObjectUnderItAndADragMovesTheSelection) {
  cFramedObject* pLow = Add({100.0f, 100.0f}, {40.0f, 40.0f}, 3);
  cFramedObject* pHigh = Add({100.0f, 100.0f}, {40.0f, 40.0f}, 7);
  // Both frames cover the point, and the one in layer 3 wins over the one in layer 7.
  Click({100.0f, 100.0f});
  EXPECT_EQ(Selection(), tObjectList{pLow});
  // The press lands on the object that is already selected, so the drag moves it by (30, -10) and
  // opens no band. The higher object lies under the same point but is not selected and stays.
  Drag({100.0f, 100.0f}, {130.0f, 90.0f});
  ExpectNear(pLow->GetPosition(), vec2{130.0f, 90.0f});
  EXPECT_EQ(pHigh->GetPosition(), (vec2{100.0f, 100.0f}));
}

TEST_F(SceneEditorTest, ControlAndAClickTogglesEveryObjectUnderThePointer) {
  cFramedObject* pA = Add({100.0f, 100.0f});
  cFramedObject* pB = Add({110.0f, 100.0f});
  cFramedObject* pC = Add({400.0f, 100.0f});
  m_Scene.SetSelection({pA, pC});
  // Control stays held for all the clicks below; the platform belongs to this test, so nothing has
  // to be reset.
  m_Platform.SetKeyHeld(qel::kKeyLeftControl, true);
  Click({105.0f, 100.0f});  // over A (selected) and B (not)
  // The point lies in A's frame, 80..120, and in B's, 90..130, so both toggle. A leaves the
  // selection and B joins at its end, behind C.
  EXPECT_EQ(Selection(), (tObjectList{pC, pB}));
  Click({400.0f, 100.0f});
  EXPECT_EQ(Selection(), tObjectList{pB});
  Click({600.0f, 600.0f});  // nothing under it: nothing changes, no band
  EXPECT_EQ(Selection(), tObjectList{pB});
  EXPECT_EQ(m_Scene.GetEditorFlags() & kEditorRubberBand, 0);
}

TEST_F(SceneEditorTest, AnArmedCellPlacesAnObjectAtEveryClickUntilTheRightButtonDisarmsIt) {
  // A command with a type arms it together with its kind, and the clicks that follow place objects
  // instead of picking them.
  m_Scene.SendEditorCommand(kTypeNode, "node_kind", 3);
  EXPECT_EQ(m_Scene.GetArmedType(), kTypeNode);
  Click({300.0f, 200.0f});
  ASSERT_EQ(Selection().size(), 1u);
  cObject* pFirst = Selection().front();
  EXPECT_EQ(pFirst->GetType(), kTypeNode);
  EXPECT_EQ(pFirst->GetKind(), "node_kind");
  ExpectNear(pFirst->GetPosition(), vec2{300.0f, 200.0f});
  // The cell is still armed after the first object, so this click makes a second one, which
  // replaces the first as the selection.
  Click({320.0f, 220.0f});
  EXPECT_EQ(m_Scene.GetObjectCount(), 2);
  EXPECT_NE(Selection().front(), pFirst);
  Press({500.0f, 500.0f}, qel::kMouseRight);
  Release(qel::kMouseRight);
  EXPECT_EQ(m_Scene.GetArmedType(), 0);
  EXPECT_TRUE(Selection().empty());
  // With nothing armed a click on empty ground is an ordinary one, and the count stays at 2.
  Click({600.0f, 200.0f});
  EXPECT_EQ(m_Scene.GetObjectCount(), 2);
}

TEST_F(SceneEditorTest, TheRightButtonDragsTheCamera) {
  Press({600.0f, 400.0f}, qel::kMouseRight);
  PointAt({590.0f, 404.0f});
  // The pointer moved by (-10, 4), and the scroll runs the other way at 50 times that: (500,
  // -200).
  ExpectNear(m_Scene.GetCamera().GetScrollSpeed(), vec2{500.0f, -200.0f});
  m_Scene.OnEvent(kWidgetMouseDown, qel::kMouseLeft);  // a press stops the scroll
  EXPECT_EQ(m_Scene.GetCamera().GetScrollSpeed(), (vec2{0.0f, 0.0f}));
}

struct tKeyCase {
  const char* m_pName;
  int m_iKey;
  bool m_bControl;
  bool m_bShift;
  vec2 m_Position;
  float m_fAngle;
  vec2 m_Scale;
  int m_iLayer;
};

// A twelfth of pi, or 15 degrees: the turn of one key press. With Control it is a quarter turn,
// half of pi.
constexpr float kTurn = 0.2617994f;
constexpr float kQuarter = 1.5707964f;
// Each row gives the whole state after one key press on an object at (100, 100) with angle 0,
// scale 1 and layer 5, so a key that also changes something else fails. Arrows move by 1, or by 10
// with Control, and with Shift they change the scale by 0.2. The last row is a key without a
// meaning, which must change nothing.
const tKeyCase kKeyCases[] = {
    {"left", qel::kKeyLeft, false, false, {99.0f, 100.0f}, 0.0f, {1.0f, 1.0f}, 5},
    {"right_far", qel::kKeyRight, true, false, {110.0f, 100.0f}, 0.0f, {1.0f, 1.0f}, 5},
    {"up", qel::kKeyUp, false, false, {100.0f, 101.0f}, 0.0f, {1.0f, 1.0f}, 5},
    {"down_far", qel::kKeyDown, true, false, {100.0f, 90.0f}, 0.0f, {1.0f, 1.0f}, 5},
    {"narrower", qel::kKeyLeft, false, true, {100.0f, 100.0f}, 0.0f, {0.8f, 1.0f}, 5},
    {"wider", qel::kKeyRight, false, true, {100.0f, 100.0f}, 0.0f, {1.2f, 1.0f}, 5},
    {"taller", qel::kKeyUp, false, true, {100.0f, 100.0f}, 0.0f, {1.0f, 1.2f}, 5},
    {"lower", qel::kKeyDown, false, true, {100.0f, 100.0f}, 0.0f, {1.0f, 0.8f}, 5},
    {"turn_back", qel::kKeyComma, false, false, {100.0f, 100.0f}, -kTurn, {1.0f, 1.0f}, 5},
    {"turn_on", qel::kKeyPeriod, false, false, {100.0f, 100.0f}, kTurn, {1.0f, 1.0f}, 5},
    {"quarter", qel::kKeyPeriod, true, false, {100.0f, 100.0f}, kQuarter, {1.0f, 1.0f}, 5},
    {"mirror", 'M', false, false, {100.0f, 100.0f}, 0.0f, {-1.0f, 1.0f}, 5},
    {"layer", '0' + 8, false, false, {100.0f, 100.0f}, 0.0f, {1.0f, 1.0f}, 8},
    {"other", 'Z', true, true, {100.0f, 100.0f}, 0.0f, {1.0f, 1.0f}, 5},
};

class SceneEditorKeys : public SceneEditorTest, public ::testing::WithParamInterface<tKeyCase> {};

TEST_P(SceneEditorKeys, AKeyChangesEverySelectedObject) {
  const tKeyCase& test = GetParam();
  cFramedObject* pObject = Add({100.0f, 100.0f});
  // This one is not selected, so it shows whether a key reaches past the selection.
  cFramedObject* pOther = Add({300.0f, 100.0f});
  m_Scene.SetSelection({pObject});
  Key(test.m_iKey, test.m_bControl, test.m_bShift);
  EXPECT_EQ(pObject->GetPosition(), test.m_Position);
  EXPECT_FLOAT_EQ(pObject->GetAngle(), test.m_fAngle);
  EXPECT_FLOAT_EQ(pObject->GetScale().x, test.m_Scale.x);
  EXPECT_FLOAT_EQ(pObject->GetScale().y, test.m_Scale.y);
  EXPECT_EQ(pObject->GetLayer(), test.m_iLayer);
  EXPECT_EQ(pOther->GetPosition(), (vec2{300.0f, 100.0f}));
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SceneEditorKeys, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<tKeyCase>& test) { return test.param.m_pName; });

TEST_F(SceneEditorTest, FourMirrorsRestoreAnObject) {
  cFramedObject* pObject = Add({100.0f, 100.0f});
  pObject->SetScale({1.5f, 0.5f});
  m_Scene.SetSelection({pObject});
  // M flips x when both signs are the same and y when they differ, so four presses pass through
  // all sign pairs and return to the start. The sizes 1.5 and 0.5 stay as they are.
  const std::vector<vec2> vSteps = {{-1.5f, 0.5f}, {-1.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}};
  for (const vec2 step : vSteps) {
    Key('M');
    EXPECT_EQ(pObject->GetScale(), step);
  }
}

TEST_F(SceneEditorTest, TwoPastesAfterOneCopyLandTenAndTwentyAway) {
  cFramedObject* pA = Add({100.0f, 100.0f});
  cFramedObject* pB = Add({200.0f, 150.0f});
  pA->SetName("a");
  m_Scene.SetSelection({pA, pB});
  Key('C', true);
  // Copying sets the offset for the first paste, and each paste moves it on by another 10.
  EXPECT_EQ(m_Scene.GetPasteOffset(), (vec2{10.0f, 10.0f}));
  Key('V', true);
  ASSERT_EQ(Selection().size(), 2u);
  // The last selected was copied first.
  EXPECT_EQ(Selection()[0]->GetPosition(), (vec2{210.0f, 160.0f}));
  // A stood at (100, 100), so its first copy lands at (110, 110).
  EXPECT_EQ(Selection()[1]->GetPosition(), (vec2{110.0f, 110.0f}));
  EXPECT_EQ(Selection()[1]->GetName(), "a");
  Key('V', true);
  // The offset is counted from the copied object and not from the last paste: 100 + 20 = 120.
  EXPECT_EQ(Selection()[1]->GetPosition(), (vec2{120.0f, 120.0f}));
  EXPECT_EQ(m_Scene.GetObjectCount(), 6);
  // A new copy starts the offsets again.
  Key('C', true);
  Key('V', true);
  // The selection was the second paste, B's copy and then A's at (120, 120). The last selected is
  // copied first, so A's comes first now, and the fresh offset puts it at 130.
  EXPECT_EQ(Selection()[0]->GetPosition(), (vec2{130.0f, 130.0f}));
  // Without Control the keys paste and copy nothing.
  Key('V');
  EXPECT_EQ(m_Scene.GetObjectCount(), 8);
}

TEST_F(SceneEditorTest, DeleteRemovesTheSelectionAndControlASelectsWhatCanBePicked) {
  cFramedObject* pA = Add({100.0f, 100.0f}, {40.0f, 40.0f}, 1);
  cFramedObject* pB = Add({200.0f, 100.0f}, {40.0f, 40.0f}, 4);
  Add({300.0f, 100.0f}, {40.0f, 40.0f}, 9);
  m_Scene.SetLayerHidden(9, true);
  Key('A', true);
  // The object in the hidden layer 9 is left out. The others come in the order of their layers, 1
  // and then 4.
  EXPECT_EQ(Selection(), (tObjectList{pA, pB}));
  Key('A');  // Control is needed
  EXPECT_EQ(Selection().size(), 2u);
  Key(qel::kKeyDelete);
  EXPECT_TRUE(Selection().empty());
  // Delete empties the selection at once, but the objects are counted after a tick, when they have
  // left the scene. The one in the hidden layer remains.
  m_Scene.Tick();
  EXPECT_EQ(m_Scene.GetObjectCount(), 1);
}

TEST_F(SceneEditorTest, NLinksTheSelectedNodesToTheFirstObjectThatIsNoNode) {
  cFramedObject* pOwner = Add({100.0f, 100.0f});
  cObject* pNode = m_Scene.CreateObject(kTypeNode, 0);
  cObject* pOtherNode = m_Scene.CreateObject(kTypeNode, 0);
  // The owner stands between the nodes, so it has to be found by its type and not by its place in
  // the selection.
  m_Scene.SetSelection({pNode, pOwner, pOtherNode});
  Key('N');
  EXPECT_EQ(pOwner->GetChildren(), (tObjectList{pNode, pOtherNode}));
  // The link is also kept as the owner's id in the node's group, the same value from which Start
  // attaches nodes.
  EXPECT_EQ(pNode->GetGroup(), pOwner->GetId());
  // The owner alone loses its children.
  m_Scene.SetSelection({pOwner});
  Key('N');
  EXPECT_TRUE(pOwner->GetChildren().empty());
}

TEST_F(SceneEditorTest, FrontAndBackReorderTheLayersAndTabPlays) {
  cFramedObject* pA = Add({100.0f, 100.0f});
  cFramedObject* pB = Add({200.0f, 100.0f});
  cFramedObject* pC = Add({300.0f, 100.0f});
  // To the front the last selected first, so the first selected ends on top; to the back the first
  // selected first, so the last one ends at the bottom.
  m_Scene.SetSelection({pA, pB});
  Key(qel::kKeyEquals);
  // The layer began as A, B, C and its last object is on top. B goes to the end first and then A,
  // which gives C, B, A.
  EXPECT_EQ(m_Scene.GetLayer(5), (tObjectList{pC, pB, pA}));
  m_Scene.SetSelection({pA, pB});
  Key(qel::kKeyMinus);
  // A goes to the start first, giving A, C, B, and then B, giving B, A, C.
  EXPECT_EQ(m_Scene.GetLayer(5), (tObjectList{pB, pA, pC}));
  Key(qel::kKeyTab);
  EXPECT_EQ(m_Scene.GetMode(), kModePlay);
}

TEST_F(SceneEditorTest, EnteringTheEditorResetsItsFlagsAndThePalette) {
  // Arms a cell and sets a drag flag, so that there is something left over for the change of mode
  // to clear.
  m_Scene.SendEditorCommand(kTypeDecor, "simple=x", 0);
  m_Scene.SetEditorFlags(kEditorDragging);
  m_Scene.SetMode(kModePlay);
  m_Scene.SetMode(kModeEditor);
  // Entering the editor leaves the information overlay as the one flag that is set.
  EXPECT_EQ(m_Scene.GetEditorFlags(), kEditorInfo);
  EXPECT_EQ(m_Scene.GetArmedType(), 0);
  m_Scene.SendEditorCommand(0, kCommandInfo, 0);
  EXPECT_EQ(m_Scene.GetEditorFlags(), 0);
  // D switches the same flag as the command, so it turns the overlay on again.
  Key('D');
  EXPECT_EQ(m_Scene.GetEditorFlags(), kEditorInfo);
}

}  // namespace
}  // namespace qel::test
