// The editor's toolbar: cells as high as the strip from its top left, the visible range, hover,
// presses that send the cell's command to the focused scene, selection with its messages, and the
// cells' tints.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/editor/ToolbarCtrl.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/SceneEditor.h"
#include "tests/unit/screens/SelectionRecorder.h"
#include "tests/unit/screens/SpriteCtrlFixture.h"

namespace {

using screenstest::SpriteCtrlFixture;
using Messages = screenstest::tSelectionMessages;
using screenstest::cSelectionRecorder;

// A scene that keeps the editor commands it was sent.
class cCommandScene : public cBaseWidget {
 public:
  cCommandScene() : cBaseWidget("commands") {}
  int OnEditorCommand(int iType, const std::string& sCommand, int iIndex) override {
    m_vCommands.push_back({iType, sCommand, iIndex});
    return 0;
  }
  std::vector<tEditorCommand> m_vCommands;
};

// Fixture with one toolbar in a recording window and a focused scene that logs commands. A press
// can thus be checked on the scene's side and a selection change on the window's side.
class ToolbarCtrl : public SpriteCtrlFixture {
 protected:
  ToolbarCtrl() {
    // Two frames, so that neighbouring cells can show different parts of the texture.
    Define("cell", {8.0f, 8.0f}, {0.0f, 0.0f}, 2);
    Define(kToolbarCellSprite, {8.0f, 8.0f}, {0.0f, 0.0f}, 1);
    qel::cWindow* pWindow =
        GUI().CreateWindow("editor_test", std::make_unique<cSelectionRecorder>(&m_Messages));
    m_pToolbar = new cToolbarCtrl(pWindow, "first");
    m_pToolbar->SetRect({100.0f, 500.0f, 200.0f, 40.0f}, 0);
    m_pScene = new cCommandScene;  // the engine core owns it
    m_pGame->SetFocus("commands");
    m_pScene->SetMode(kModeEditor);  // which asks for the top palette
    // Drops the command that the mode change sent, so the tests count from an empty list.
    m_pScene->m_vCommands.clear();
  }
  // Cell i gets id 100 + i, the command "cmd" plus i, and frame 0 or 1 by turns: cell 3 has id
  // 103, "cmd3" and frame 1.
  void AddCells(int iCount) {
    for (int i = 0; i < iCount; ++i) m_pToolbar->AddItem("cell", 100 + i, "cmd" + std::to_string(i), i % 2);
  }
  // Messages posted to the window arrive at the next step.
  Messages Delivered() {
    Step();
    Messages vMessages;
    // The swap also empties the log, so a second call returns just what came in between.
    vMessages.swap(m_Messages);
    return vMessages;
  }
  void Press(float x, float y) {
    // The move comes first because the press acts on the hovered cell, and hover follows the mouse
    // position.
    m_pToolbar->OnMessage(qel::kMsgMouseMove, 0, qel::PackPosition(static_cast<int>(x), static_cast<int>(y)));
    m_pToolbar->OnMessage(qel::kMsgLeftDown, 0, qel::PackPosition(static_cast<int>(x), static_cast<int>(y)));
  }

  Messages m_Messages;
  cToolbarCtrl* m_pToolbar = nullptr;
  cCommandScene* m_pScene = nullptr;
};

TEST_F(ToolbarCtrl, AStrip200By40HasCellsOf40AndShowsFiveOfThemFromItsTopLeft) {
  AddCells(7);
  EXPECT_EQ(m_pToolbar->GetCellWidth(), 40.0f);
  EXPECT_EQ(m_pToolbar->GetCellHeight(), 40.0f);
  // A cell is as wide as the strip is high, so 200 / 40 = 5 cells fit; cells 5 and 6 exist but lie
  // beyond the range.
  EXPECT_EQ(m_pToolbar->GetVisibleCount(), 5);
  for (int i = 0; i < 5; ++i) {
    const qel::tCtrlRect cell = m_pToolbar->GetItem(i)->GetRect();
    EXPECT_EQ(cell, (qel::tCtrlRect{100.0f + 40.0f * static_cast<float>(i), 500.0f, 40.0f, 40.0f})) << i;
    EXPECT_TRUE(m_pToolbar->IsItemVisible(i));
  }
  EXPECT_FALSE(m_pToolbar->IsItemVisible(5));
  // Only the visible cells are drawn: a background and a picture each.
  Draw(*m_pToolbar);
  // Each picture is a quad of two triangles, six vertices, so five cells give 60. Drawing all
  // seven would give 84.
  EXPECT_EQ(m_Batch.GetVertexCount(), 5 * 2 * 6);
}

TEST_F(ToolbarCtrl, ACellTakesItsSpritesFrameAndANameThatIsNeitherSpriteNorTextureAddsNothing) {
  AddCells(2);
  m_pToolbar->AddItem("no_such_picture", 1, "x", 0);
  EXPECT_EQ(m_pToolbar->GetCount(), 2);
  // Cell 1 shows frame 1 of two side by side, the right half of the texture: u starts at 0.5 and
  // spans 0.5.
  EXPECT_EQ(m_pToolbar->GetItem(1)->GetUVRect(), (qel::tCtrlRect{0.5f, 0.0f, 0.5f, 1.0f}));
  // A texture without a sprite of its name shows whole.
  m_pToolbar->AddItem("sprites", 2, "whole", 0);
  ASSERT_EQ(m_pToolbar->GetCount(), 3);
  EXPECT_EQ(m_pToolbar->GetItem(2)->GetUVRect(), qel::kWholeTextureRect);
}

TEST_F(ToolbarCtrl, EnsureVisibleScrollsTheRangeToTheCell) {
  AddCells(20);
  m_pToolbar->EnsureVisible(12);
  // The range moves just far enough to make cell 12 the last of five: 12 - 5 + 1 = 8. Its place in
  // the strip is then 12 - 8 = 4, which puts its left edge at x 260.
  EXPECT_EQ(m_pToolbar->GetFirstVisible(), 8);
  EXPECT_EQ(m_pToolbar->GetItem(12)->GetRect().m_fX, 100.0f + 4.0f * 40.0f);
  m_pToolbar->EnsureVisible(3);
  // A cell before the range becomes its first one, so going left scrolls to 3 exactly.
  EXPECT_EQ(m_pToolbar->GetFirstVisible(), 3);
  m_pToolbar->EnsureVisible(40);  // out of range: nothing
  // With 20 cells the last index is 19, so 20 is refused as well and the range stays where it was.
  m_pToolbar->SetFirstVisible(20);
  EXPECT_EQ(m_pToolbar->GetFirstVisible(), 3);
}

TEST_F(ToolbarCtrl, OutOfRangeQuestionsHaveSafeAnswers) {
  AddCells(2);
  // Index 2 is one past the end of two cells. Reading there gives zero data and "disabled", and
  // removing a cell that does not exist changes nothing.
  EXPECT_EQ(m_pToolbar->GetItemData(2), 0u);
  EXPECT_TRUE(m_pToolbar->IsItemDisabled(2));
  EXPECT_FALSE(m_pToolbar->IsSelected(-1));
  m_pToolbar->SetItemData(1, 7);
  EXPECT_EQ(m_pToolbar->GetItemData(1), 7u);
  m_pToolbar->RemoveItem(5);
  EXPECT_EQ(m_pToolbar->GetCount(), 2);
  // With nothing selected the search answers the cell count, which is what ends the loop in the
  // selection test below.
  EXPECT_EQ(m_pToolbar->FindSelected(0), 2);
}

TEST_F(ToolbarCtrl, APressSendsTheCellsCommandToTheFocusedSceneWithoutSelectingIt) {
  AddCells(7);
  m_pToolbar->SetFirstVisible(2);
  // x is 160, which is 60 into the strip and so in place 1; added to the first visible cell 2 this
  // makes cell 3. The index sent is the cell's own, not its place in the strip.
  Press(100.0f + 40.0f + 20.0f, 520.0f);  // the second visible cell
  ASSERT_EQ(m_pScene->m_vCommands.size(), 1u);
  EXPECT_EQ(m_pScene->m_vCommands[0].m_iType, 103);
  EXPECT_EQ(m_pScene->m_vCommands[0].m_sCommand, "cmd3");
  EXPECT_EQ(m_pScene->m_vCommands[0].m_iIndex, 3);
  EXPECT_FALSE(m_pToolbar->IsSelected(3));
  // x is 340 while the strip ends at 300. The move clears the hover left on cell 3, so the press
  // has no cell to send for.
  Press(100.0f + 6.0f * 40.0f, 520.0f);  // beside the strip: nothing hovered, nothing sent
  EXPECT_EQ(m_pToolbar->GetHovered(), -1);
  EXPECT_EQ(m_pScene->m_vCommands.size(), 1u);
}

TEST_F(ToolbarCtrl, ADisabledCellIsFadedAndCannotBeSelectedButStillSendsItsCommand) {
  AddCells(3);
  m_pToolbar->EnableItem(1, false);
  m_pToolbar->SetSelected(1, true, true);
  EXPECT_FALSE(m_pToolbar->IsSelected(1));
  // Cell 2 is selected so that the three cells show the three tints side by side.
  m_pToolbar->SetSelected(2, true, false);
  EXPECT_EQ(m_pToolbar->GetItem(0)->GetTint(), kToolbarCellNormal);
  EXPECT_EQ(m_pToolbar->GetItem(1)->GetTint(), kToolbarCellDisabled);
  EXPECT_EQ(m_pToolbar->GetItem(2)->GetTint(), kToolbarCellSelected);
  Press(100.0f + 40.0f + 20.0f, 520.0f);
  ASSERT_EQ(m_pScene->m_vCommands.size(), 1u);
  EXPECT_EQ(m_pScene->m_vCommands[0].m_sCommand, "cmd1");
}

// One call of SetSelected on four cells: the selection before it, its arguments, and the selection
// and messages expected after it.
struct tSelectCase {
  const char* m_pName;
  bool m_bMulti;
  std::vector<int> m_vSelectedBefore;
  int m_iIndex;
  bool m_bOn;
  std::vector<int> m_vSelectedAfter;
  std::vector<uint32_t> m_vMessages;  // the indices posted, in order
};

// In single mode a new selection first clears the old one, so "single_moves" posts 1 for the cell
// that went off and then 2 for the one that came on. A call that changes nothing posts nothing,
// and switching off an unselected cell leaves the others alone.
const tSelectCase kSelectCases[] = {
    {"single_new", false, {}, 2, true, {2}, {2}},
    {"single_moves", false, {1}, 2, true, {2}, {1, 2}},
    {"single_again", false, {2}, 2, true, {2}, {}},
    {"single_off", false, {2}, 2, false, {}, {2}},
    {"single_off_unselected", false, {1}, 2, false, {1}, {}},
    {"multi_adds", true, {1}, 2, true, {1, 2}, {2}},
    {"multi_removes", true, {1, 2}, 1, false, {2}, {1}},
    {"multi_same", true, {1}, 1, true, {1}, {}},
    {"out_of_range", false, {1}, 9, true, {1}, {}},
};

class ToolbarSelection : public ToolbarCtrl, public ::testing::WithParamInterface<tSelectCase> {};

TEST_P(ToolbarSelection, SelectionChangesArePostedWithTheCellAndTheControl) {
  const tSelectCase& test = GetParam();
  AddCells(4);
  // The mode is set before the cells are selected: in single mode the start {1, 2} of
  // "multi_removes" would shrink to {2}.
  m_pToolbar->SetMultiSelect(test.m_bMulti);
  for (int i : test.m_vSelectedBefore) m_pToolbar->SetSelected(i, true, false);
  // Throws away whatever the preparation posted, so the final comparison sees the tested call
  // alone.
  Delivered();
  m_pToolbar->SetSelected(test.m_iIndex, test.m_bOn, true);
  std::vector<int> vSelected;
  // FindSelected searches from the given index onwards, so going on from i + 1 collects the
  // selected cells in ascending order.
  for (int i = m_pToolbar->FindSelected(0); i < m_pToolbar->GetCount(); i = m_pToolbar->FindSelected(i + 1))
    vSelected.push_back(i);
  EXPECT_EQ(vSelected, test.m_vSelectedAfter);
  Messages vExpected;
  // A message carries the cell's index first and the toolbar's id second, which lets a window tell
  // its controls apart.
  for (uint32_t uIndex : test.m_vMessages)
    vExpected.emplace_back(uIndex, static_cast<uint32_t>(m_pToolbar->GetId()));
  EXPECT_EQ(Delivered(), vExpected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolbarSelection, ::testing::ValuesIn(kSelectCases),
                         [](const ::testing::TestParamInfo<tSelectCase>& test) {
                           // The case's name becomes part of the test's name, so it has to be
                           // unique and free of spaces.
                           return test.param.m_pName;
                         });

}  // namespace
