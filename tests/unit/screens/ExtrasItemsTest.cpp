// The list items of the bonus-content screens on the game started from the bundled data: the small
// buttons and their frames, the pointer protocol, ticking art for the download, the picture's
// preview, the rows of icons and their locks, the starting resources of a level.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gui/WindowMessages.h"
#include "engine/render/SpriteBatch.h"
#include "engine/script/Script.h"
#include "game/screens/extras/ArtConceptImageCtrl.h"
#include "game/screens/extras/CustomButton.h"
#include "game/screens/extras/ItemPointer.h"
#include "game/screens/extras/SmoothListImageGroupCtrl.h"
#include "game/screens/extras/StartingResourceItemCtrl.h"
#include "tests/unit/screens/ExtrasFixture.h"

namespace {

using screenstest::ExtrasFixture;

class ExtrasItemsTest : public ExtrasFixture {
 protected:
  // A press and release on the point, after the pointer came there.
  static void ClickAt(cSmoothListItemCtrl& item, float x, float y) {
    const uint32_t uAt = qel::PackPosition(static_cast<int>(x), static_cast<int>(y));
    for (int iMessage : {qel::kMsgMouseMove, qel::kMsgLeftDown, qel::kMsgLeftUp}) item.OnMessage(iMessage, 0, uAt);
  }
  static void ClickButton(cSmoothListItemCtrl& item, const CustomButton& button) {
    ClickAt(item, button.GetX(), button.GetY());
  }
  qel::cSpriteBatch m_Batch;
};

TEST_F(ExtrasItemsTest, AButtonShowsItsFramesByTheItemsPointerAndIsHitStrictlyInside) {
  const CustomButton play("play_bt", kPartPlay);
  struct tCase {
    int m_iHovered, m_iPressed;
    int m_iFrame;
  };
  for (const tCase& test : {tCase{-1, -1, 0}, tCase{kPartPlay, -1, 2}, tCase{kPartPlay, kPartPlay, 3},
                            tCase{kPartPause, kPartPlay, 0}, tCase{kPartPlay, kPartPause, 2}}) {
    play.Draw(m_Batch, test.m_iHovered, test.m_iPressed);
    EXPECT_EQ(play.GetFrame(), test.m_iFrame) << test.m_iHovered << " " << test.m_iPressed;
  }
  // A sprite of one frame shows it in every state.
  const CustomButton plate("Song_bg", 7);
  plate.Draw(m_Batch, 7, 7);
  EXPECT_EQ(plate.GetFrame(), 0);

  CustomButton tick("checkoff_bt", kPartTick);  // 40 units square about its place
  tick.SetPosition(100.0f, 50.0f);
  tick.Draw(m_Batch, -1, -1);
  EXPECT_EQ(tick.HitTest(100.0f, 50.0f), kPartTick);
  EXPECT_EQ(tick.HitTest(119.5f, 69.5f), kPartTick);
  EXPECT_EQ(tick.HitTest(120.0f, 50.0f), -1);
  EXPECT_EQ(tick.HitTest(100.0f, 30.0f), -1);
  tick.SetVisible(false);
  EXPECT_EQ(tick.HitTest(100.0f, 50.0f), -1);
}

TEST_F(ExtrasItemsTest, APressCountsOnlyOnThePartItBeganOn) {
  enum tStep { kMoveTo1, kMoveTo2, kMoveOff, kDown, kUp, kLeave };
  struct tCase {
    const char* m_pWhat;
    std::vector<tStep> m_vSteps;
    int m_iActed;  // the part the release acts on, -1 for none
  };
  const tCase cases[] = {
      {"press and release on a part", {kMoveTo1, kDown, kUp}, 1},
      {"released on another part", {kMoveTo1, kDown, kMoveTo2, kUp}, -1},
      {"moved off and back: the press is gone", {kMoveTo1, kDown, kMoveTo2, kMoveTo1, kUp}, -1},
      {"pressed off every part", {kMoveOff, kDown, kMoveTo1, kUp}, -1},
      {"the pointer left the item", {kMoveTo1, kDown, kLeave, kUp}, -1},
      {"a release without a press", {kMoveTo2, kUp}, -1},
      {"pressed again after a release", {kMoveTo2, kDown, kUp, kDown, kUp}, 2},
  };
  for (const tCase& test : cases) {
    tItemPointer pointer;
    int iActed = -1;
    for (const tStep eStep : test.m_vSteps) {
      static constexpr int kX[] = {150, 250, 50};  // x of part 1, part 2 and of no part
      const int iMessage = eStep <= kMoveOff ? qel::kMsgMouseMove
                           : eStep == kDown  ? qel::kMsgLeftDown
                           : eStep == kUp    ? qel::kMsgLeftUp
                                             : qel::kMsgMouseLeave;
      const uint32_t uAt = eStep <= kMoveOff ? qel::PackPosition(kX[eStep], 10) : 0;
      const int iAct = pointer.Follow(iMessage, uAt, [](float x, float) { return x >= 100.0f ? int(x) / 100 : -1; });
      if (iAct >= 0) iActed = iAct;
    }
    EXPECT_EQ(iActed, test.m_iActed) << test.m_pWhat;
  }
}

TEST_F(ExtrasItemsTest, TickingArtAddsItsNumberAndUntickingTakesItsFirstOccurrenceOut) {
  Show("extraContent");
  Click("extraContent", "btConceptArt");
  auto* pArt = Item<cArtConceptImageCtrl>("extraContent", 2);
  ASSERT_NE(pArt, nullptr);
  const CustomButton& tick = pArt->GetTickBox().GetTick();
  ClickButton(*pArt, tick);
  EXPECT_EQ(g_ExtraSelection, std::vector<int>{2});
  EXPECT_FALSE(tick.IsVisible());  // a second tick of the picture cannot happen
  EXPECT_TRUE(pArt->GetTickBox().GetUntick().IsVisible());
  ClickButton(*pArt, tick);  // the same place: the ticked box now
  EXPECT_TRUE(g_ExtraSelection.empty());
  EXPECT_TRUE(tick.IsVisible());
  g_ExtraSelection = {5};
  ClickButton(*pArt, tick);
  g_ExtraSelection.push_back(2);  // as if the number stood twice
  ClickButton(*pArt, tick);
  EXPECT_EQ(g_ExtraSelection, (std::vector<int>{5, 2}));
}

TEST_F(ExtrasItemsTest, AClickOnAPictureOpensItsPreview) {
  Show("extraContent");
  Click("extraContent", "btConceptArt");
  auto* pArt = Item<cArtConceptImageCtrl>("extraContent", 4);
  ASSERT_NE(pArt, nullptr);
  const qel::tFloatRect rect = pArt->GetRect();
  ClickAt(*pArt, rect.m_fX + rect.m_fWidth / 2, rect.m_fY + rect.m_fHeight / 2);
  Step(kSettle);
  EXPECT_EQ(g_iExtraIndex, 4);
  EXPECT_TRUE(GUI().IsWindowShown("imagePreview"));
  EXPECT_FALSE(GUI().IsWindowShown("extraContent"));
  ASSERT_NE(g_pPreviewTexture, nullptr);
  EXPECT_EQ(g_pPreviewTexture->GetName(), "artpreview_4");
  EXPECT_EQ(g_pPreviewTexture->GetFilePath().GetFull(), std::string(BRIMWALD_DATA) + "/texture/extra/art/artpreview_4.png");
  cSmoothListCtrl& preview = List("imagePreview");
  ASSERT_EQ(preview.GetCount(), 1);
  EXPECT_EQ(preview.GetScroll(), 0.0f);
  // Another picture replaces the texture, and the first leaves the texture map.
  Click("imagePreview", "btBack");
  EXPECT_TRUE(GUI().IsWindowShown("extraContent"));
  EXPECT_EQ(Extras().GetTab(), kTabConceptArt);  // the list of the visit stays
  g_iExtraIndex = 7;
  Show("imagePreview");
  EXPECT_EQ(g_pPreviewTexture->GetName(), "artpreview_7");
  EXPECT_EQ(qel::FindTexture("artpreview_4"), nullptr);
}

TEST_F(ExtrasItemsTest, AStickerIgnoresThePointerAndHasNoTickBox) {
  cArtConceptImageCtrl sticker(-50, false, "stickericon3");
  sticker.SetSize(600.0f, sticker.GetRect().m_fHeight);
  const qel::tFloatRect rect = sticker.GetRect();
  EXPECT_FALSE(sticker.GetTickBox().GetTick().IsVisible());
  ClickAt(sticker, rect.m_fX + 100.0f, rect.m_fY + rect.m_fHeight / 2);
  ClickAt(sticker, rect.m_fX + 300.0f, rect.m_fY + rect.m_fHeight / 2);
  EXPECT_TRUE(g_ExtraSelection.empty());
  EXPECT_EQ(sticker.GetPointer().m_iHovered, -1);  // no highlight either
  Step(kSettle);
  EXPECT_FALSE(GUI().IsWindowShown("imagePreview"));
}

TEST_F(ExtrasItemsTest, ARowOfIconsIsHitByXAloneAndALockedLevelOpensNothing) {
  const std::array<std::string, kGroupIcons> aCaptions{"a", "b", "c"};
  const std::array<std::string, kGroupIcons> aIcons{"lvlicon600", "lvlicon601", "lvlicon602"};
  cSmoothListImageGroupCtrl pair(kLevelGuideWindow, "lvliconback", "ArialRegular18", aCaptions, aIcons, "", 2,
                                 "Guide_level_ico_back");
  pair.SetSize(600.0f, pair.GetRect().m_fHeight);
  const float fCentre = 300.0f;
  EXPECT_EQ(pair.PartAt(fCentre + pair.IconOffset(0)), 0);
  EXPECT_EQ(pair.PartAt(fCentre + pair.IconOffset(1)), 1);
  EXPECT_EQ(pair.PartAt(fCentre + pair.IconOffset(2)), -1);  // a row of two has no third icon
  EXPECT_EQ(pair.PartAt(fCentre + pair.IconOffset(1) + 74.0f), 1);
  EXPECT_EQ(pair.PartAt(fCentre + pair.IconOffset(1) + 75.0f), -1);  // strictly within half the card

  // Row 48 holds levels 48 and 49, locked for a new player: a click opens nothing but chooses the level.
  pair.SetNumber(48);
  const float fY = pair.GetRect().m_fY;
  ClickAt(pair, fCentre + pair.IconOffset(1), fY + 1.0f);  // the height does not count
  Step(kSettle);
  EXPECT_EQ(g_iExtraIndex, 49);
  EXPECT_FALSE(GUI().IsWindowShown("levelGuide"));
  // The same click in a row of characters always opens the page.
  cSmoothListImageGroupCtrl people("persGuide", "pershighlight", "ArialRegular18", aCaptions,
                                   {"persicon3", "persicon4", "persicon5"}, "", 3, "Guide_level_ico_back");
  people.SetSize(600.0f, people.GetRect().m_fHeight);
  people.SetNumber(3);
  ClickAt(people, fCentre + people.IconOffset(1), people.GetRect().m_fY + 1.0f);
  Step(kSettle);
  EXPECT_EQ(g_iExtraIndex, 4);
  EXPECT_TRUE(GUI().IsWindowShown("persGuide"));
}

TEST_F(ExtrasItemsTest, TheStartingResourcesShowTheLevelScriptsStockAndZeroForWhatItLeavesOut) {
  qel::cScript::DoString("start_wood = 40 start_food = 10 start_gas = nil start_money = 'much' start_bone = 7");
  const cStartingResourceItemCtrl row;
  EXPECT_EQ(row.GetTexts(), (std::array<std::string, kGuideResourceCount>{"40", "10", "0", "0", "7"}));
}

}  // namespace
