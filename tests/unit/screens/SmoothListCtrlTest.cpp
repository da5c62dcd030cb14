/*
 * Checks the smooth list control on its own, in a small window whose screen function stores the
 * selection changes it receives. The geometry is kept to round numbers: y grows upwards, the list
 * spans 20 to 50, and lines and rows are 10 units high, so three fit and scroll values can be
 * worked out by hand. Selection changes are posted, not delivered at once, so a test has to run a
 * step before reading them. Colours, font and frame belong to one style shared by all lists, which
 * the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/LabelCtrl.h"
#include "engine/render/Font.h"
#include "game/screens/SmoothListAchieveCtrl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/SmoothListStyle.h"
#include "tests/support/FontScriptReader.h"
#include "tests/unit/screens/ScreensFixture.h"
#include "tests/unit/screens/SelectionRecorder.h"

namespace {

using screenstest::ScreensFixture;
using Messages = screenstest::tSelectionMessages;
using screenstest::cSelectionRecorder;
using Rows = std::vector<int>;

class SmoothList : public ScreensFixture {
 protected:
  SmoothList() {
    // The style outlives a test, so it is put back to its defaults both here and in the
    // destructor; otherwise a test would see values left by a layout or by an earlier test.
    SmoothListStyle() = tSmoothListStyle();
    qel::cWindow* pWindow =
        GUI().CreateWindow("list_screen", std::make_unique<cSelectionRecorder>(&m_Messages));
    pWindow->SetActive(true);
    // The window takes ownership of the list, so nothing here deletes it.
    m_pList = new cSmoothListCtrl(pWindow, "list0");
    m_pList->SetRect({10.0f, 20.0f, 200.0f, 30.0f}, 0);
  }
  ~SmoothList() override {
    SmoothListStyle() = tSmoothListStyle();
    qel::ClearFontMap();
  }
  void AddLines(int iLines) {
    // Index -1 appends. The font name is not a loaded one, so the text adds no height and a line
    // is just kListItemPadding high.
    for (int i = 0; i < iLines; ++i) m_pList->AddAchieveItem(-1, "", "no_font", "line", true);
  }
  // Rows of 10 units, the list 30 high: three of them in view.
  void AddRows(int iRows) {
    for (int i = 0; i < iRows; ++i) m_pList->AddCheckItem(-1, "row" + std::to_string(i), 10.0f, 0);
  }
  // A press and a release in the middle of the row as the list shows it now.
  void ClickRow(int iRow) {
    // The list's top edge is at 20 + 30 = 50; scrolling moves rows up, each row lies 10 lower than
    // the one before, and 5 reaches its middle. Unscrolled, row 2 gives 50 - 20 - 5 = 25. A row
    // scrolled out of view gives a point outside the list.
    const int iY = static_cast<int>(50.0f + m_pList->GetScroll() - 10.0f * static_cast<float>(iRow) - 5.0f);
    m_pList->OnMessage(qel::kMsgLeftDown, 0, qel::PackPosition(100, iY));
    m_pList->OnMessage(qel::kMsgLeftUp, 0, qel::PackPosition(100, iY));
  }
  Rows Selected() const {
    Rows vRows;
    // FindSelected returns the item count when it finds nothing more, which ends the loop.
    for (int i = m_pList->FindSelected(0); i < m_pList->GetCount(); i = m_pList->FindSelected(i + 1))
      vRows.push_back(i);
    return vRows;
  }
  // The selection changes posted so far, delivered.
  Messages Posted() {
    // The step delivers what is queued, and the exchange empties the record, so each call returns
    // only the changes since the last one.
    Step();
    return std::exchange(m_Messages, {});
  }
  uint32_t Id() const { return static_cast<uint32_t>(m_pList->GetId()); }

  Messages m_Messages;
  cSmoothListCtrl* m_pList;  // owned by its window
};

// One scroll request and the value the list settles on.
struct tScrollCase {
  int m_iLines;  // of kListItemPadding units each without a font
  float m_fWanted;
  float m_fScroll;
};

TEST_F(SmoothList, TheScrollStaysBetweenZeroAndTheContentBeyondTheList) {
  // Five lines are 50 units in a list of 30, so the scroll ends at 20 and 21 is cut back. One line
  // is shorter than the list and three fill it exactly, so neither can scroll.
  const tScrollCase cases[] = {
      {1, 5.0f, 0.0f},   {3, 100.0f, 0.0f}, {5, -5.0f, 0.0f},
      {5, 12.5f, 12.5f}, {5, 20.0f, 20.0f}, {5, 21.0f, 20.0f},
  };
  for (const tScrollCase& test : cases) {
    m_pList->Clear();
    AddLines(test.m_iLines);
    m_pList->SetScroll(test.m_fWanted);
    EXPECT_FLOAT_EQ(m_pList->GetScroll(), test.m_fScroll) << test.m_iLines << " " << test.m_fWanted;
  }
}

TEST_F(SmoothList, BetweenBeginAndEndUpdateTheListIsLaidOutOnce) {
  m_pList->BeginUpdate();
  AddLines(5);
  // Items are counted as soon as they are added; only the layout, and with it the scroll range,
  // waits for EndUpdate.
  EXPECT_EQ(m_pList->GetCount(), 5);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 0.0f);  // not laid out yet
  m_pList->EndUpdate();
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 5 * kListItemPadding - 30.0f);
  // Outside an update the layout follows at once, so the range drops to zero without a further
  // call.
  m_pList->Clear();
  EXPECT_EQ(m_pList->GetCount(), 0);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 0.0f);
}

TEST_F(SmoothList, ItIsHitStrictlyInsideItsRectangleAndFollowsAMove) {
  EXPECT_TRUE(m_pList->HitTest(11.0f, 21.0f));
  // x = 10 is the left edge itself, which does not count as inside.
  EXPECT_FALSE(m_pList->HitTest(10.0f, 21.0f));
  m_pList->MoveBy(100.0f, 0.0f);
  EXPECT_FALSE(m_pList->HitTest(11.0f, 21.0f));
  EXPECT_FLOAT_EQ(m_pList->GetRect().m_fX, 110.0f);
  EXPECT_STREQ(m_pList->GetClassName(), "cSmoothListCtrl");
}

// One call of EnsureVisible from a given scroll, with the scroll expected afterwards.
struct tEnsureCase {
  int m_iLines;  // of kListItemPadding units each, in a list 30 units high
  float m_fScrollBefore;
  int m_iItem;
  float m_fScroll;
};

TEST_F(SmoothList, EnsureVisibleCentresTheItemAsFarAsTheScrollAllows) {
  // The middle of item i is at 10 * i + 5 from the content's top, and the view's middle is 15
  // below the scroll, so the target is 10 * i - 10, held between 0 and 20. Item 2 gives 10, item 1
  // gives 0, and item 4 gives 30, cut to 20. An index outside the items leaves the scroll as it
  // was.
  const tEnsureCase cases[] = {
      {5, 0.0f, 2, 10.0f},   // wholly inside already: still centred
      {5, 20.0f, 1, 0.0f},   // outside above: clamped at the top
      {5, 0.0f, 4, 20.0f},   // outside below: clamped at the bottom
      {5, 5.0f, 3, 20.0f},   // half outside
      {2, 0.0f, 1, 0.0f},    // a list that cannot scroll
      {5, 12.0f, 5, 12.0f},  // past the end: nothing moves
      {5, 12.0f, -1, 12.0f},
  };
  for (const tEnsureCase& test : cases) {
    m_pList->Clear();
    AddLines(test.m_iLines);
    m_pList->SetScroll(test.m_fScrollBefore);
    m_pList->EnsureVisible(test.m_iItem);
    EXPECT_FLOAT_EQ(m_pList->GetScroll(), test.m_fScroll) << test.m_iItem << " " << test.m_fScrollBefore;
  }
}

TEST_F(SmoothList, AnItemIsVisibleOnlyWhenItOverlapsTheListStrictly) {
  AddLines(5);
  EXPECT_TRUE(m_pList->IsItemVisible(2));
  EXPECT_FALSE(m_pList->IsItemVisible(3));  // its top edge lies on the list's lower edge
  // The view now covers 0.5 to 30.5, enough to overlap item 3, which starts at 30, while item 0
  // still shows its lower part.
  m_pList->SetScroll(0.5f);
  EXPECT_TRUE(m_pList->IsItemVisible(3));
  EXPECT_TRUE(m_pList->IsItemVisible(0));
  m_pList->SetScroll(10.0f);
  // Item 0 ends at 10, just where the view begins; touching edges are not an overlap.
  EXPECT_FALSE(m_pList->IsItemVisible(0));
  EXPECT_FALSE(m_pList->IsItemVisible(5));
  EXPECT_FALSE(m_pList->IsItemVisible(-1));
}

TEST_F(SmoothList, SpacersKeepTheirHeightAndItemsAreRemovedByIndex) {
  m_pList->InsertSpacer(-1, 25.0f);
  AddLines(1);
  // Inserting at 0 pushes the others down: the order is now the 15 spacer, the 25 spacer, then the
  // line.
  m_pList->InsertSpacer(0, 15.0f);
  EXPECT_EQ(m_pList->GetCount(), 3);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 15.0f + 25.0f + kListItemPadding - 30.0f);
  // The name marks the 25 spacer, so that after the removal it can be recognised at index 0.
  m_pList->SetItemName(1, "wide");
  m_pList->RemoveItem(0);
  EXPECT_EQ(m_pList->GetItemName(0), "wide");
  // Two items remain, so index 2 is the first one past the end.
  m_pList->RemoveItem(2);  // out of range: nothing
  m_pList->RemoveItem(-1);
  EXPECT_EQ(m_pList->GetCount(), 2);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 25.0f + kListItemPadding - 30.0f);
}

TEST_F(SmoothList, NamesOutOfRangeAreEmptyAndSetNothing) {
  AddLines(1);
  m_pList->SetItemName(1, "lost");
  m_pList->SetItemName(-1, "lost");
  EXPECT_EQ(m_pList->GetItemName(0), "");
  EXPECT_EQ(m_pList->GetItemName(1), "");
  EXPECT_EQ(m_pList->GetItemName(-1), "");
  // An index without an item reads as disabled, so callers can test for a usable row without
  // checking the range first.
  EXPECT_TRUE(m_pList->IsItemDisabled(1));
  EXPECT_TRUE(m_pList->IsItemDisabled(-1));
  EXPECT_FALSE(m_pList->IsItemEnabled(1));
}

TEST_F(SmoothList, TextItemsAndSpacersAreEnabledAndNeverSelected) {
  AddLines(2);
  m_pList->InsertSpacer(1, 4.0f);
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    EXPECT_TRUE(m_pList->IsItemEnabled(i)) << i;
    EXPECT_FALSE(m_pList->IsSelected(i)) << i;
  }
  // Three items and none selected: the search returns the count, not -1.
  EXPECT_EQ(m_pList->FindSelected(0), 3);
}

TEST_F(SmoothList, AColourSetThroughOneListIsEveryListsItemColour) {
  EXPECT_EQ(SmoothListStyle().m_uNormalColour, 0xFFFFFFFFu);
  EXPECT_EQ(SmoothListStyle().m_uHoveredColour, 0xFFFF0000u);
  auto* pOther = new cSmoothListCtrl(AddScreen("other_screen"), "list1");
  // 0.5 of 255 is 127.5 and is cut down to 127, the 7F in the result; the alpha byte stays FF.
  pOther->SetColor(1.0f, 0.5f, 0.0f, kListColourNormal);
  // Without the kListColourNormal flag the colour goes to hovered items. It is set through a
  // different list to show that both write the same style.
  m_pList->SetColor(0.0f, 2.0f, -1.0f, 0);  // out of range: clamped
  EXPECT_EQ(SmoothListStyle().m_uNormalColour, 0xFFFF7F00u);
  EXPECT_EQ(SmoothListStyle().m_uHoveredColour, 0xFF00FF00u);
}

// What a case does to its row: select or deselect it by call with notification, or click it.
enum tSelectAction { kSet, kClear, kClick };

// One selection step: the state before it, the action, and the rows and messages expected after
// it.
struct tSelectCase {
  const char* m_pName;
  bool m_bMulti;
  Rows m_vBefore;   // selected quietly first
  int m_iDisabled;  // -1: none
  tSelectAction m_Action;
  int m_iRow;
  Rows m_vAfter;
  Rows m_vPosted;  // indices of the selection changes posted, in order
};

TEST_F(SmoothList, SelectionFollowsItsModeAndPostsEachChange) {
  // In single mode a replaced row is posted before the new one, so going from 1 to 3 posts {1, 3}.
  // Nothing is posted when the state does not change, nor for a disabled row or an index out of
  // range. A click toggles in multi mode, but in single mode it never clears the selected row.
  const tSelectCase cases[] = {
      {"single: a new row", false, {1}, -1, kSet, 3, {3}, {1, 3}},
      {"single: the selected row again", false, {1}, -1, kSet, 1, {1}, {}},
      {"single: from none", false, {}, -1, kSet, 2, {2}, {2}},
      {"single: cleared", false, {1}, -1, kClear, 1, {}, {1}},
      {"single: an unselected row cleared", false, {1}, -1, kClear, 2, {1}, {}},
      {"single: a click on a row", false, {0}, -1, kClick, 2, {2}, {0, 2}},
      {"single: a click on the selected row", false, {2}, -1, kClick, 2, {2}, {}},
      {"multi: rows add up", true, {1}, -1, kSet, 3, {1, 3}, {3}},
      {"multi: a click toggles on", true, {1}, -1, kClick, 2, {1, 2}, {2}},
      {"multi: a click toggles off", true, {1, 2}, -1, kClick, 2, {1}, {2}},
      {"multi: set again", true, {1}, -1, kSet, 1, {1}, {}},
      {"a disabled row by call", false, {1}, 3, kSet, 3, {1}, {}},
      {"a disabled row by click", false, {1}, 2, kClick, 2, {1}, {}},
      {"a disabled row in multi", true, {}, 2, kClick, 2, {}, {}},
      {"past the end", false, {1}, -1, kSet, 6, {1}, {}},
      {"before the start", false, {1}, -1, kSet, -1, {1}, {}},
  };
  for (const tSelectCase& test : cases) {
    SCOPED_TRACE(test.m_pName);
    m_pList->Clear();
    m_pList->SetScroll(0.0f);
    AddRows(6);
    // The mode has to be set before the starting rows are selected, since in single mode each of
    // them would replace the one before.
    m_pList->SetMultiSelect(test.m_bMulti);
    for (int iRow : test.m_vBefore) m_pList->SetSelected(iRow, true, false);
    // Disabled only after the starting selection is in place, so the action under test is what
    // meets the disabled row.
    if (test.m_iDisabled >= 0) m_pList->EnableItem(test.m_iDisabled, false);
    // Confirms that the setup was quiet, and leaves the record empty for the action.
    ASSERT_EQ(Posted(), Messages());
    if (test.m_Action == kClick)
      ClickRow(test.m_iRow);
    else
      m_pList->SetSelected(test.m_iRow, test.m_Action == kSet, true);
    EXPECT_EQ(Selected(), test.m_vAfter);
    Messages wanted;
    // Each message carries the row's index and the id of the list that posted it.
    for (int iRow : test.m_vPosted) wanted.emplace_back(static_cast<uint32_t>(iRow), Id());
    EXPECT_EQ(Posted(), wanted);
  }
}

TEST_F(SmoothList, ChangesMadeWithoutNotifyPostNothing) {
  AddRows(3);
  m_pList->SetSelected(0, true, false);
  m_pList->SetSelected(2, true, false);
  // Single selection holds without notification too: row 2 has replaced row 0.
  EXPECT_EQ(Selected(), Rows({2}));
  EXPECT_EQ(Posted(), Messages());
}

TEST_F(SmoothList, AClickReachesOnlyTheRowsInViewAtTheirScrolledPlace) {
  AddRows(6);
  // Six rows are 60 units, so the scroll may go up to 30; at 25 the view covers 25 to 55 of the
  // content.
  m_pList->SetScroll(25.0f);  // rows 2 to 5 in view, row 2 half
  ClickRow(4);
  EXPECT_EQ(Selected(), Rows({4}));
  // y = 49 is 1 below the list's top, 26 into the content, and row 2 covers 20 to 30.
  m_pList->OnMessage(qel::kMsgLeftDown, 0, qel::PackPosition(100, 49));  // the list's top: row 2
  EXPECT_EQ(Selected(), Rows({2}));
  m_pList->OnMessage(qel::kMsgLeftDown, 0, qel::PackPosition(100, 55));  // above the list: row 1's place
  EXPECT_EQ(Selected(), Rows({2}));
  m_pList->OnMessage(qel::kMsgLeftDown, 0, qel::PackPosition(10, 45));  // on the left edge
  EXPECT_EQ(Selected(), Rows({2}));
}

TEST_F(SmoothList, TextAndAchievementItemsAreNeverSelectedAndLeaveTheSelectionAlone) {
  // A real font is needed here so that the text items get a height and a middle that can be
  // clicked.
  ASSERT_NE(qel::test::LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", "ArialBold18"), nullptr);
  // High enough for all three items at once, so that no click misses merely because its item is
  // out of view.
  m_pList->SetRect({10.0f, 20.0f, 200.0f, 300.0f}, 0);
  const cSmoothListItemCtrl* pItems[] = {
      m_pList->AddTextItem(-1, "ArialBold18", "Title", qel::kAlignCenter, 2),
      m_pList->AddCheckItem(-1, "row", 10.0f, 0),
      m_pList->AddAchieveItem(-1, "", "ArialBold18", "Done", false),
  };
  m_pList->SetSelected(1, true, false);
  // Both modes are tried because they could fail differently: single mode might drop row 1 for the
  // clicked item, multi mode might add that item to it.
  for (bool bMulti : {false, true}) {
    m_pList->SetMultiSelect(bMulti);
    for (int iItem : {0, 2}) {
      m_pList->SetSelected(iItem, true, true);
      // The point comes from the item's own rectangle, so the press is sure to land on the item
      // and is turned down for its kind.
      const qel::tFloatRect rect = pItems[iItem]->GetRect();
      const uint32_t uAt = qel::PackPosition(static_cast<int>(rect.m_fX + rect.m_fWidth / 2),
                                             static_cast<int>(rect.m_fY + rect.m_fHeight / 2));
      m_pList->OnMessage(qel::kMsgMouseMove, 0, uAt);
      m_pList->OnMessage(qel::kMsgLeftDown, 0, uAt);
      EXPECT_FALSE(pItems[iItem]->HasFlags(kListItemHovered)) << iItem;
    }
    EXPECT_EQ(Selected(), Rows({1}));
    EXPECT_EQ(Posted(), Messages());
  }
}

TEST_F(SmoothList, ARowShowsThePointerOverItAtEachUpdate) {
  // With this size a virtual y becomes 768 - y for the mouse call, which counts from the top.
  m_pGame->Resize(1366, 768);  // back-buffer pixels are virtual units, y downwards
  std::vector<const cSmoothListItemCtrl*> vRows;
  for (int i = 0; i < 3; ++i) vRows.push_back(m_pList->AddCheckItem(-1, "row", 10.0f, 0));
  const struct {
    int m_iY;  // virtual
    int m_iHovered;
  } cases[] = {{45, 0}, {35, 1}, {25, 2}, {15, -1}, {50, -1}, {41, 0}};
  for (const auto& test : cases) {
    GUI().OnMouseMove(100, 768 - test.m_iY);
    // Hovering is worked out when the update arrives, from the pointer position the GUI holds; the
    // list itself gets no mouse message here.
    m_pList->OnMessage(qel::kMsgUpdate, 33, 0);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(vRows[static_cast<size_t>(i)]->HasFlags(kListItemHovered), i == test.m_iHovered)
          << test.m_iY << " row " << i;
  }
}

TEST_F(SmoothList, EnablingAndDisablingAreByIndex) {
  AddRows(2);
  m_pList->EnableItem(1, false);
  m_pList->EnableItem(5, false);  // out of range: nothing
  EXPECT_TRUE(m_pList->IsItemEnabled(0));
  EXPECT_TRUE(m_pList->IsItemDisabled(1));
  m_pList->EnableItem(1, true);
  EXPECT_TRUE(m_pList->IsItemEnabled(1));
}

TEST_F(SmoothList, TheStyleIsSetThroughAnyListAndTheFrameLeavesTheListInPlace) {
  auto* pOther = new cSmoothListCtrl(AddScreen("other_screen"), "list1");
  pOther->SetTexture("gui_list", 0);
  pOther->SetFont("ArialBold18", 0);
  pOther->SetUVFrame({0.25f, 0.5f, 0.125f, 0.0625f}, 0.03f, 0.04f, 0);
  // Only the two border sizes are checked in the style; the rectangle passed first must not become
  // the list's own, as the last check shows.
  m_pList->SetFrame({1.0f, 2.0f, 3.0f, 4.0f}, 12.0f, 14.0f, 0);
  const tSmoothListStyle& style = SmoothListStyle();
  EXPECT_EQ(style.m_sFrameTexture, "gui_list");
  EXPECT_EQ(style.m_sFont, "ArialBold18");
  EXPECT_EQ(style.m_FrameUV, (qel::tFloatRect{0.25f, 0.5f, 0.125f, 0.0625f}));
  EXPECT_FLOAT_EQ(style.m_fFrameBorderU, 0.03f);
  EXPECT_FLOAT_EQ(style.m_fFrameBorderV, 0.04f);
  EXPECT_FLOAT_EQ(style.m_fFrameBorderX, 12.0f);
  EXPECT_FLOAT_EQ(style.m_fFrameBorderY, 14.0f);
  EXPECT_EQ(m_pList->GetRect(), (qel::tCtrlRect{10.0f, 20.0f, 200.0f, 30.0f}));
}

TEST_F(SmoothList, ItemsAreAsHighAsTheirKind) {
  const qel::cFont* pFont = qel::test::LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", "ArialBold18");
  ASSERT_NE(pFont, nullptr);
  const float fLine = pFont->GetLineHeight();
  m_pList->AddTextItem(-1, "ArialBold18", "Title", qel::kAlignCenter, 6);
  // The scroll range is the content less the list's 30, so adding 30 back gives the content
  // height. This holds only while the content is higher than the list, because the range stops at
  // zero. The padding of 6 counts above and below the line.
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll() + 30.0f, fLine + 12.0f);
  m_pList->Clear();
  m_pList->AddTextItem(-1, "no_font", "Title", qel::kAlignCenter, 6);
  // One unit higher than the list, so that any height added by the text item would show in the
  // range.
  m_pList->AddCheckItem(-1, "Ann", 31.0f, 0);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 1.0f);  // the text item without a font has no height
  m_pList->Clear();
  m_pList->AddAchieveItem(-1, "", "ArialBold18", "one two three four five six seven eight nine ten", false);
  // Takes off the item's padding to leave the text alone, which must be more than one line and a
  // whole number of lines.
  const float fWrapped = m_pList->GetMaxScroll() + 30.0f - kListItemPadding;
  EXPECT_GT(fWrapped, fLine);  // wrapped to 200 units less the gap
  EXPECT_FLOAT_EQ(std::fmod(fWrapped, fLine), 0.0f);
}

}  // namespace
