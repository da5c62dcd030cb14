// What the smooth list's items draw: a selected row's shared frame, its text in the colour of the
// pointer over it or not, and an achievement's icon beside its wrapped text.
#include <gtest/gtest.h>

#include "game/screens/SmoothListAchieveCtrl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/SmoothListStyle.h"
#include "tests/unit/gui/RegisteredTestFont.h"
#include "tests/unit/screens/SpriteCtrlFixture.h"

namespace {

using screenstest::SpriteCtrlFixture;

constexpr int kQuad = 6;          // vertices
constexpr int kFrame = 9 * kQuad;  // a frame with its centre
constexpr uint32_t kNormal = 0xFF102030;
constexpr uint32_t kHovered = 0xFFFFC068;

class SmoothListItems : public SpriteCtrlFixture {
 protected:
  SmoothListItems() {
    SmoothListStyle() = tSmoothListStyle();
    qel::test::MakeTestFont();
    m_pList = new cSmoothListCtrl(m_pWindow, "list0");
    m_pList->SetRect({10.0f, 20.0f, 200.0f, 30.0f}, 0);
  }
  ~SmoothListItems() override {
    SmoothListStyle() = tSmoothListStyle();
    qel::ClearFontMap();
  }
  void DrawItem(const cSmoothListItemCtrl& item) {
    m_Batch.Clear();
    item.Draw(m_Batch);
  }

  cSmoothListCtrl* m_pList;  // owned by its window
};

TEST_F(SmoothListItems, ASelectedRowWearsTheSharedFrameAndItsTextShowsThePointerOverIt) {
  m_pList->SetTexture("sprites", 0);
  m_pList->SetFont(qel::test::kTestFontName, 0);
  m_pList->SetFrame({}, 4.0f, 4.0f, 0);
  m_pList->SetColor(0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, kListColourNormal);
  m_pList->SetColor(1.0f, 0xC0 / 255.0f, 0x68 / 255.0f, 0);
  m_pGame->Resize(1366, 768);  // back-buffer pixels are virtual units, y downwards
  const cSmoothListItemCtrl* pRow = m_pList->AddCheckItem(-1, "aa", 30.0f, qel::kAlignCenter | qel::kAlignMiddle);
  DrawItem(*pRow);
  ASSERT_EQ(m_Batch.GetVertexCount(), 2 * kQuad);  // two glyphs, no frame
  EXPECT_FLOAT_EQ(Quad(0).m_fX0, 10.0f + (200.0f - 40.0f) / 2);
  EXPECT_FLOAT_EQ(Quad(0).m_fY0, 20.0f + (30.0f - 20.0f) / 2);
  EXPECT_EQ(Quad(0).m_uColour, kNormal);

  m_pList->SetSelected(0, true, false);
  GUI().OnMouseMove(100, 768 - 35);
  m_pList->OnMessage(qel::kMsgUpdate, 33, 0);
  DrawItem(*pRow);
  ASSERT_EQ(m_Batch.GetVertexCount(), kFrame + 2 * kQuad);
  EXPECT_FLOAT_EQ(Quad(0).m_fX0, 10.0f);  // the frame's corner first
  EXPECT_FLOAT_EQ(Quad(0).m_fY0, 20.0f);
  EXPECT_EQ(Quad(kFrame).m_uColour, kHovered);
}

TEST_F(SmoothListItems, AnAchievementsIconStandsAtTheTopLeftWithTheTextBesideIt) {
  Define("badge", {32.0f, 48.0f}, {0.0f, 0.0f}, 2);
  const cSmoothListItemCtrl* pItem = m_pList->AddAchieveItem(-1, "badge", qel::test::kTestFontName, "a", false);
  const qel::tFloatRect rect = pItem->GetRect();
  EXPECT_FLOAT_EQ(rect.m_fHeight, 48.0f + kListItemPadding);  // the icon is taller than the line
  EXPECT_FLOAT_EQ(rect.m_fY + rect.m_fHeight, 50.0f);
  DrawItem(*pItem);
  ASSERT_EQ(m_Batch.GetVertexCount(), 2 * kQuad);
  EXPECT_FLOAT_EQ(Quad(0).m_fX0, 10.0f);
  EXPECT_FLOAT_EQ(Quad(0).m_fY0, 50.0f - 48.0f - kListIconTop);
  EXPECT_FLOAT_EQ(Quad(0).m_fU0, 0.0f);
  EXPECT_FLOAT_EQ(Quad(kQuad).m_fX0, 10.0f + 32.0f + kListIconGap);
  m_pList->OnMessage(qel::kMsgUpdate, 100, 0);  // one frame time
  DrawItem(*pItem);
  EXPECT_FLOAT_EQ(Quad(0).m_fU0, 0.5f);
}

TEST_F(SmoothListItems, AnAchievementWithoutAnIconWrapsItsTextToTheWholeWidth) {
  const cSmoothListItemCtrl* pItem = m_pList->AddAchieveItem(-1, "", qel::test::kTestFontName, "aaaa aaaa aaaa", true);
  // 200 units less the gap hold two words of 80 units and a space, not three.
  EXPECT_FLOAT_EQ(pItem->GetRect().m_fHeight, 2 * 20.0f + kListItemPadding);
}

}  // namespace
