/*
 * Checks the hint an object shows through the level and the popups that carry it. The object holds
 * only a handle, and a popup that was closed is no longer found by it, though it stays in the
 * level's list until it has faded out. Two clocks run apart: the object's Update renews the hint's
 * text, while the level's Tick moves the fading. A popup style must be set before a popup can
 * open, so the setup does that first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Font.h"
#include "tests/support/LevelScene.h"

namespace qel::test {
namespace {

class ObjectHintTest : public ::testing::Test, public cLevelSceneFixture {
 protected:
  void SetUp() override {
    tPopupStyle style;
    style.m_pFont = cFont::Get("hint_font");
    m_pLevel->SetPopupStyle(style);
    m_pLevel->SetMode(kModePlay);
    // The frame is 20 high, so for an object at y 50 the hint is anchored at 50 + 20 / 2 = 60.
    DefineArea("box", {40.0f, 20.0f}, {20.0f, 0.0f});
    m_pObject = AddObject("box", {100.0f, 50.0f});
    m_pObject->m_sHint = "Bring wood";
  }
  const tPopup* Hint() const { return m_pLevel->FindPopup(m_pObject->GetHintPopup()); }

  cTestGameObject* m_pObject = nullptr;
};

TEST_F(ObjectHintTest, HoverOpensTheHintAtTheObjectAndLeavingClosesItAtOnce) {
  m_pObject->OnMessage(kMsgHoverPart, 0);
  ASSERT_NE(Hint(), nullptr);
  EXPECT_EQ(Hint()->m_vLines, (std::vector<std::string>{"Bring wood"}));
  // Half the frame's height above the position.
  EXPECT_EQ(Hint()->m_Anchor, (rect{100.0f, 60.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Hint()->m_fAlpha, 0.0f);
  m_pObject->OnMessage(kMsgHoverLeave, 0);
  EXPECT_EQ(m_pObject->GetHintPopup(), kNoPopup);
  ASSERT_EQ(m_pLevel->GetPopups().size(), 1u);
  EXPECT_EQ(m_pLevel->GetPopups().front().m_fDirection, -1.0f);  // fading out
}

TEST_F(ObjectHintTest, AnOpenHintFollowsTheObjectEveryFifteenSteps) {
  // An empty text asks for the object's own hint, here "Bring wood".
  m_pLevel->ShowObjectText("", m_pObject);
  m_pObject->m_sHint = "Bring more wood";
  // The hint is read anew only on every fifteenth update, so 14 still leave the old text. An
  // emptied hint closes the popup at the same check and not before.
  for (int i = 0; i < 14; ++i) m_pObject->Update();
  EXPECT_EQ(Hint()->m_vLines.front(), "Bring wood");
  m_pObject->Update();
  EXPECT_EQ(Hint()->m_vLines.front(), "Bring more wood");
  m_pObject->m_sHint.clear();
  for (int i = 0; i < 14; ++i) m_pObject->Update();
  EXPECT_NE(Hint(), nullptr);
  m_pObject->Update();
  EXPECT_EQ(m_pObject->GetHintPopup(), kNoPopup);
}

TEST_F(ObjectHintTest, AGivenTextStaysForItsSecondsBeforeTheHintTakesOver) {
  m_pLevel->ShowObjectText("Path is blocked", m_pObject, 1.0f);
  // One second is 30 steps, yet the text lasts through 44 updates: the hint is looked at only on
  // every fifteenth and takes over on the 45th.
  for (int i = 0; i < 44; ++i) m_pObject->Update();
  EXPECT_EQ(Hint()->m_vLines.front(), "Path is blocked");
  m_pObject->Update();
  EXPECT_EQ(Hint()->m_vLines.front(), "Bring wood");
}

TEST_F(ObjectHintTest, AnEmptyHintOpensNothingAndClosesAnOpenOne) {
  m_pLevel->ShowObjectText("", m_pObject);
  ASSERT_NE(m_pObject->GetHintPopup(), kNoPopup);
  m_pObject->m_sHint.clear();
  // The call that opens a hint also closes it when the object has nothing to say, and the object's
  // handle is cleared with it.
  EXPECT_EQ(m_pLevel->ShowObjectText("", m_pObject), kNoPopup);
  EXPECT_EQ(m_pObject->GetHintPopup(), kNoPopup);
}

TEST_F(ObjectHintTest, PopupsFadeInAndOutInAThirdOfASecond) {
  const tPopupHandle handle = m_pLevel->AddPopupAt("Hello", {10.0f, 10.0f});
  // Ten ticks, a third of a second at 30 steps each, take the popup from 0 to fully visible. The
  // way out is as long: after nine ticks it is still in the list, and the tenth removes it.
  for (int i = 0; i < 10; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->FindPopup(handle)->m_fAlpha, 1.0f);
  m_pLevel->ClosePopup(handle);
  EXPECT_EQ(m_pLevel->FindPopup(handle), nullptr);  // the handle is spent
  m_pLevel->ClosePopup(handle);                     // and closing it again does nothing
  for (int i = 0; i < 9; ++i) m_pLevel->Tick();
  EXPECT_EQ(m_pLevel->GetPopups().size(), 1u);
  m_pLevel->Tick();
  EXPECT_TRUE(m_pLevel->GetPopups().empty());
}

TEST_F(ObjectHintTest, WithoutAStyleThereAreNoPopups) {
  m_pLevel->SetPopupStyle(tPopupStyle{});
  EXPECT_EQ(m_pLevel->AddPopupAt("Hello", {}), kNoPopup);
  m_pObject->OnMessage(kMsgHoverPart, 0);
  EXPECT_EQ(m_pObject->GetHintPopup(), kNoPopup);
}

TEST_F(ObjectHintTest, ClearingTheLevelTakesTheObjectAndItsOpenHint) {
  m_pLevel->ShowObjectText("", m_pObject);
  // The level owns both the object and the popup. m_pObject dangles after this call, so the test
  // asks only the level and must not use Hint().
  m_pLevel->Clear();  // deletes the object
  EXPECT_TRUE(m_pLevel->GetPopups().empty());
}

struct tBoxCase {
  rect m_Anchor;
  float m_fBlockWidth;
  rect m_Box;
};

class PopupRectTest : public ::testing::TestWithParam<tBoxCase>, public cLevelSceneFixture {};

TEST_P(PopupRectTest, OpensBesideTheAnchorAndStaysOnTheScreen) {
  tPopupStyle style;
  style.m_FrameRect = {0.0f, 0.0f, 30.0f, 30.0f};
  style.m_TextRect = {5.0f, 5.0f, 20.0f, 20.0f};  // a margin of 10
  m_pLevel->SetPopupStyle(style);
  tPopup popup;
  popup.m_Anchor = GetParam().m_Anchor;
  // With the margin the box is 90 + 10 = 100 wide and 30 + 10 = 40 high.
  popup.m_Block = {0.0f, 0.0f, GetParam().m_fBlockWidth, 30.0f};
  EXPECT_EQ(m_pLevel->GetPopupRect(popup), GetParam().m_Box);
}

// The box normally starts at the anchor's far corner: 100 + 8 = 108 and 100 + 4 = 104. At x 1000
// it would end at 1100, past 1024, so it ends at the anchor instead and starts at 900; likewise
// 440 + 40 = 480 is past 468 and gives 400. The last box ends exactly on 1024 and 468, which still
// fits.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PopupRectTest,
    testing::Values(tBoxCase{{100.0f, 100.0f, 0.0f, 0.0f}, 90.0f, {100.0f, 100.0f, 100.0f, 40.0f}},
                    tBoxCase{{100.0f, 100.0f, 8.0f, 4.0f}, 90.0f, {108.0f, 104.0f, 100.0f, 40.0f}},
                    // Past x 1024 it opens to the left, past y 468 below.
                    tBoxCase{{1000.0f, 100.0f, 0.0f, 0.0f}, 90.0f, {900.0f, 100.0f, 100.0f, 40.0f}},
                    tBoxCase{{100.0f, 440.0f, 0.0f, 0.0f}, 90.0f, {100.0f, 400.0f, 100.0f, 40.0f}},
                    tBoxCase{{924.0f, 428.0f, 0.0f, 0.0f}, 90.0f, {924.0f, 428.0f, 100.0f, 40.0f}}));

}  // namespace
}  // namespace qel::test
