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

}  // namespace
