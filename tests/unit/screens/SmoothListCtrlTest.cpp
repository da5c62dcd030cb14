#include <gtest/gtest.h>

#include "game/screens/SmoothListCtrl.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;

class SmoothList : public ScreensFixture {
 protected:
  SmoothList() {
    m_pList = new cSmoothListCtrl(AddScreen("list_screen"), "list0");
    m_pList->SetRect({10.0f, 20.0f, 200.0f, 30.0f}, 0);
  }
  void AddLines(int iLines) {
    for (int i = 0; i < iLines; ++i) m_pList->AddAchieveItem(-1, "", "no_font", "line", true);
  }
  cSmoothListCtrl* m_pList;  // owned by its window
};

struct tScrollCase {
  int m_iLines;  // of kListItemPadding units each without a font
  float m_fWanted;
  float m_fScroll;
};

TEST_F(SmoothList, TheScrollStaysBetweenZeroAndTheContentBeyondTheList) {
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
  EXPECT_EQ(m_pList->GetCount(), 5);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 0.0f);  // not laid out yet
  m_pList->EndUpdate();
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 5 * kListItemPadding - 30.0f);
  m_pList->Clear();
  EXPECT_EQ(m_pList->GetCount(), 0);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 0.0f);
}

TEST_F(SmoothList, ItIsHitStrictlyInsideItsRectangleAndFollowsAMove) {
  EXPECT_TRUE(m_pList->HitTest(11.0f, 21.0f));
  EXPECT_FALSE(m_pList->HitTest(10.0f, 21.0f));
  m_pList->MoveBy(100.0f, 0.0f);
  EXPECT_FALSE(m_pList->HitTest(11.0f, 21.0f));
  EXPECT_FLOAT_EQ(m_pList->GetRect().m_fX, 110.0f);
  EXPECT_STREQ(m_pList->GetClassName(), "cSmoothListCtrl");
}

struct tEnsureCase {
  int m_iLines;  // of kListItemPadding units each, in a list 30 units high
  float m_fScrollBefore;
  int m_iItem;
  float m_fScroll;
};

TEST_F(SmoothList, EnsureVisibleCentresTheItemAsFarAsTheScrollAllows) {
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
  m_pList->SetScroll(0.5f);
  EXPECT_TRUE(m_pList->IsItemVisible(3));
  EXPECT_TRUE(m_pList->IsItemVisible(0));
  m_pList->SetScroll(10.0f);
  EXPECT_FALSE(m_pList->IsItemVisible(0));
  EXPECT_FALSE(m_pList->IsItemVisible(5));
  EXPECT_FALSE(m_pList->IsItemVisible(-1));
}

TEST_F(SmoothList, SpacersKeepTheirHeightAndItemsAreRemovedByIndex) {
  m_pList->InsertSpacer(-1, 25.0f);
  AddLines(1);
  m_pList->InsertSpacer(0, 15.0f);
  EXPECT_EQ(m_pList->GetCount(), 3);
  EXPECT_FLOAT_EQ(m_pList->GetMaxScroll(), 15.0f + 25.0f + kListItemPadding - 30.0f);
  m_pList->SetItemName(1, "wide");
  m_pList->RemoveItem(0);
  EXPECT_EQ(m_pList->GetItemName(0), "wide");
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
  EXPECT_EQ(m_pList->FindSelected(0), 3);
}

TEST_F(SmoothList, AColourSetThroughOneListIsEveryListsItemColour) {
  EXPECT_EQ(cSmoothListCtrl::GetItemColour(false), 0xFFFFFFFFu);
  EXPECT_EQ(cSmoothListCtrl::GetItemColour(true), 0xFFFF0000u);
  auto* pOther = new cSmoothListCtrl(AddScreen("other_screen"), "list1");
  pOther->SetColor(1.0f, 0.5f, 0.0f, kListColourNormal);
  m_pList->SetColor(0.0f, 2.0f, -1.0f, 0);  // out of range: clamped
  EXPECT_EQ(cSmoothListCtrl::GetItemColour(false), 0xFFFF7F00u);
  EXPECT_EQ(cSmoothListCtrl::GetItemColour(true), 0xFF00FF00u);
  m_pList->SetColor(1.0f, 1.0f, 1.0f, kListColourNormal);
  m_pList->SetColor(1.0f, 0.0f, 0.0f, 0);
}

}  // namespace
