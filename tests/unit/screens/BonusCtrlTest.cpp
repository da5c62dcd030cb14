#include <gtest/gtest.h>

#include <algorithm>

#include "game/screens/BonusCtrl.h"
#include "tests/unit/screens/SpriteCtrlFixture.h"

namespace {

constexpr uint32_t kOneThirtieth = 33;  // ms: about one fixed step of the level

// A gauge centred on (250, 200) with a back of 64 x 48, its pie, glass and a bonus icon.
class BonusCtrlTest : public screenstest::SpriteCtrlFixture {
 protected:
  BonusCtrlTest() {
    Define("gui_bonus_back", {64.0f, 48.0f}, {0.0f, 0.0f}, 1);
    Define("gui_bonus_progress", {64.0f, 64.0f}, {0.0f, 0.0f}, 1);
    Define("gui_bonus_glass", {64.0f, 64.0f}, {0.0f, 0.0f}, 1);
    Define("bonus_speed", {33.0f, 32.0f}, {0.0f, 0.0f}, 1);
    m_pBonus = new cBonusCtrl(m_pWindow, "bonus0");
    m_pBonus->SetRect(screenstest::kSpriteCtrlRect, 0);
  }

  // Advances the gauge by one update of that many milliseconds.
  void Run(uint32_t uMilliseconds) { m_pBonus->OnMessage(qel::kMsgUpdate, uMilliseconds, 0); }
  // The vertices of the pie: all but the quads of back, icon and glass.
  int PieVertices() const { return m_Batch.GetVertexCount() - 3 * 6; }
  bool Shown() const { return m_pBonus->TestFlags(qel::kCtrlVisible); }

  cBonusCtrl* m_pBonus = nullptr;  // owned by its window
};

TEST_F(BonusCtrlTest, AGaugeIsHiddenAndIdleUntilStarted) {
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(m_pBonus->IsIdle());
  EXPECT_EQ(m_pBonus->GetColour(), 0x00FFFFFFu);
}

TEST_F(BonusCtrlTest, ABonusOfThirtySecondsFadesInFillsHalfAtFifteenAndFadesOutAfterThirty) {
  m_pBonus->Start("bonus_speed", 30.0f);
  EXPECT_TRUE(Shown());
  Run(250);
  EXPECT_EQ(m_pBonus->GetState(), cBonusCtrl::kAppearing);
  EXPECT_EQ(m_pBonus->GetColour(), 0x7FFFFFFFu);  // half way in
  Run(250);
  EXPECT_EQ(m_pBonus->GetState(), cBonusCtrl::kRunning);
  EXPECT_EQ(m_pBonus->GetColour(), qel::kCtrlWhite);

  Run(14500);
  Draw(*m_pBonus);
  // 32 segments from the top (pi / 2) to the bottom (-pi / 2) through the right: every point at x >= c.x.
  ASSERT_EQ(PieVertices(), 32 * 3);
  const qel::tSpriteVertex* pPie = m_Batch.GetVertices() + 6;
  float fMinY = 1e9f, fMaxY = -1e9f;
  for (int i = 0; i < PieVertices(); ++i) {
    EXPECT_GE(pPie[i].m_fX, 250.0f - 1e-3f) << i;
    fMinY = std::min(fMinY, pPie[i].m_fY);
    fMaxY = std::max(fMaxY, pPie[i].m_fY);
  }
  EXPECT_NEAR(fMaxY, 200.0f + 32.0f, 1e-3f);  // radius: half the larger side of the back
  EXPECT_NEAR(fMinY, 200.0f - 32.0f, 1e-3f);

  Run(14990);
  EXPECT_EQ(m_pBonus->GetState(), cBonusCtrl::kRunning);
  Run(20);  // just past 30 s
  EXPECT_EQ(m_pBonus->GetState(), cBonusCtrl::kDisappearing);
  Run(500);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(m_pBonus->GetColour(), 0x7FFFFFFFu);  // half way out
  Run(490);
  EXPECT_TRUE(Shown());
  Run(20);  // just past 31 s
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(m_pBonus->IsIdle());
  EXPECT_EQ(m_pBonus->GetColour(), 0x00FFFFFFu);
}

TEST_F(BonusCtrlTest, ABonusOfNoTimeDrawsNoPieFadesInAndOutAtOnce) {
  m_pBonus->Start("bonus_speed", 0.0f);
  Draw(*m_pBonus);
  EXPECT_EQ(PieVertices(), 0);
  Run(500);
  EXPECT_EQ(m_pBonus->GetState(), cBonusCtrl::kRunning);
  Run(kOneThirtieth);
  EXPECT_EQ(m_pBonus->GetState(), cBonusCtrl::kDisappearing);
  Run(1000);
  EXPECT_TRUE(m_pBonus->IsIdle());
  EXPECT_FALSE(Shown());
}

TEST_F(BonusCtrlTest, EveryPartIsCentredFlooredAndInTheGaugeColour) {
  m_pBonus->Start("bonus_speed", 10.0f);
  Run(250);
  Draw(*m_pBonus);
  const tQuad back = Quad(0);
  EXPECT_FLOAT_EQ(back.m_fX0, 218.0f);
  EXPECT_FLOAT_EQ(back.m_fY0, 176.0f);
  const tQuad icon = Quad(m_Batch.GetVertexCount() - 12);
  EXPECT_FLOAT_EQ(icon.m_fX0, 233.0f);  // 250 - 16.5, floored
  EXPECT_FLOAT_EQ(icon.m_fY0, 184.0f);
  for (int i = 0; i < m_Batch.GetVertexCount(); ++i)
    EXPECT_EQ(m_Batch.GetVertices()[i].m_uColour, m_pBonus->GetColour()) << i;
}

TEST_F(BonusCtrlTest, StartingARunningGaugeBeginsAgainWithTheNewIconAndTime) {
  m_pBonus->Start("bonus_speed", 10.0f);
  Run(3000);
  m_pBonus->Start("bonus_money", 20.0f);
  EXPECT_EQ(m_pBonus->GetState(), cBonusCtrl::kAppearing);
  EXPECT_EQ(m_pBonus->GetIcon(), "bonus_money");
  EXPECT_FLOAT_EQ(m_pBonus->GetRemaining(), 20.0f);
  EXPECT_EQ((*m_pLog)->CountText("cGarden::GetSpriteInfoEx", qel::kLogWarning,
                                 "SpriteEx with area bonus_money not found"),
            1);
}

TEST_F(BonusCtrlTest, TheRectangleIsHitStrictlyInsideAndAFrameSetsOnlyIt) {
  m_pBonus->SetFrame({10.0f, 20.0f, 30.0f, 40.0f}, 5.0f, 5.0f, 0);
  EXPECT_FLOAT_EQ(m_pBonus->GetRect().m_fWidth, 30.0f);
  EXPECT_TRUE(m_pBonus->HitTest(11.0f, 21.0f));
  EXPECT_FALSE(m_pBonus->HitTest(10.0f, 21.0f));
}

}  // namespace
