// The extras menu on the game started from the bundled data: the tab of a first visit and of later
// ones, the lists of the five tabs, the download button across the tabs, the soundtracks and the way
// back to the main menu and its music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/api/Keys.h"
#include "engine/sound/Sound.h"
#include "game/screens/SmoothListAchieveCtrl.h"
#include "game/screens/SmoothListTextCtrl.h"
#include "game/screens/extras/ArtConceptImageCtrl.h"
#include "game/screens/extras/SmoothListImageGroupCtrl.h"
#include "game/screens/extras/SoundTrackItemCtrl.h"
#include "tests/unit/screens/ExtrasFixture.h"

namespace {

using screenstest::ExtrasFixture;

class ExtrasScreenTest : public ExtrasFixture {
 protected:
  static void ClickButton(cSmoothListItemCtrl& item, const CustomButton& button) {
    const uint32_t uAt = qel::PackPosition(static_cast<int>(button.GetX()), static_cast<int>(button.GetY()));
    for (int iMessage : {qel::kMsgMouseMove, qel::kMsgLeftDown, qel::kMsgLeftUp}) item.OnMessage(iMessage, 0, uAt);
  }
  void Tick(int iArt) {
    auto* pArt = Item<cArtConceptImageCtrl>("extraContent", iArt);
    ASSERT_NE(pArt, nullptr);
    ClickButton(*pArt, pArt->GetTickBox().GetTick());
    Step(1);
  }
  int MenuShows() const { return (*m_pLog)->CountText("cMiddle", qel::kLogInfo, "Show window 'menu'"); }
  cSoundTrackItemCtrl& Track(int iIndex) { return *Item<cSoundTrackItemCtrl>("extraContent", iIndex); }
  // The counts of the rows of icons in the list, in order; 0 for any other item.
  std::vector<int> RowCounts() {
    std::vector<int> vCounts;
    for (int i = 0; i < List("extraContent").GetCount(); ++i) {
      const auto* pRow = Item<cSmoothListImageGroupCtrl>("extraContent", i);
      vCounts.push_back(pRow ? pRow->GetCount() : 0);
    }
    return vCounts;
  }
};

TEST_F(ExtrasScreenTest, TheFirstVisitAfterAProfileLoadShowsTheGuideAndLaterVisitsKeepTheTab) {
  Show("extraContent");
  EXPECT_EQ(Extras().GetTab(), kTabStrategyGuide);
  EXPECT_FALSE(IsEnabled("extraContent", "btStrategyGuide"));
  for (const char* pTab : {"btConceptArt", "btMusic", "btStickers", "btPersonages"})
    EXPECT_TRUE(IsEnabled("extraContent", pTab)) << pTab;
  EXPECT_EQ(Text("extraContent", "wnd_title"), qel::GetLocaleString("TitleStrategyGuide"));

  Click("extraContent", "btPersonages");
  EXPECT_FALSE(IsEnabled("extraContent", "btPersonages"));
  EXPECT_TRUE(IsEnabled("extraContent", "btStrategyGuide"));
  Click("extraContent", "btBack");
  Show("extraContent");
  EXPECT_EQ(Extras().GetTab(), kTabPersonages);

  // Another player's profile: the next visit starts again on the guide.
  cProfiles& profiles = m_Garden.GetProfiles();
  profiles.LogonPlayer(profiles.NewPlayer("Rook", "single"), 0);
  Click("extraContent", "btBack");
  Show("extraContent");
  EXPECT_EQ(Extras().GetTab(), kTabStrategyGuide);
}

TEST_F(ExtrasScreenTest, TheMenusExtrasButtonOpensTheScreenAgainAfterBackAndEscape) {
  // A player of the game: a menu without one asks for a name first.
  cProfiles& profiles = m_Garden.GetProfiles();
  profiles.LogonPlayer(profiles.NewPlayer("Ann", "multi"), 0);
  for (const bool bEscape : {false, true, false}) {
    Show("menu");
    Click("menu", "btExtraConent");
    ASSERT_TRUE(GUI().IsWindowShown("extraContent")) << bEscape;
    if (bEscape) {
      GUI().OnKeyDown(qel::kKeyEscape);
      Step(kSettle);
    } else {
      Click("extraContent", "btBack");
    }
    EXPECT_TRUE(GUI().IsWindowShown("menu")) << bEscape;
    EXPECT_FALSE(GUI().IsWindowShown("extraContent")) << bEscape;
  }
}

TEST_F(ExtrasScreenTest, TheGuideListsSeventeenRowsOfLevelsTheHeadingAndSevenRowsOfBonusLevels) {
  Show("extraContent");
  std::vector<int> vExpected(17, 3);
  vExpected.back() = 2;  // levels 48 and 49
  vExpected.insert(vExpected.end(), {0, 0, 0});  // two blank lines and the bonus levels' heading
  vExpected.insert(vExpected.end(), {3, 3, 3, 3, 3, 3, 2});
  vExpected.push_back(0);  // the closing line
  EXPECT_EQ(RowCounts(), vExpected);
  EXPECT_EQ(g_iExtraEntryCount, 70);
  EXPECT_EQ(Item<cSmoothListImageGroupCtrl>("extraContent", 16)->GetNumber(), 48);
  EXPECT_EQ(Item<cSmoothListImageGroupCtrl>("extraContent", 20)->GetNumber(), 50);
  EXPECT_EQ(Item<cSmoothListImageGroupCtrl>("extraContent", 26)->GetNumber(), 68);
  EXPECT_EQ(Item<cSmoothListImageGroupCtrl>("extraContent", 20)->GetCaption(0), "Bonus level 1");
  EXPECT_NE(Item<cSmoothListAchieveCtrl>("extraContent", 19), nullptr);
  EXPECT_NE(Item<cSmoothListTextCtrl>("extraContent", 27), nullptr);
}

TEST_F(ExtrasScreenTest, ThePersonagesListHasRowsOfThreeThreeAndOne) {
  Show("extraContent");
  Click("extraContent", "btPersonages");
  EXPECT_EQ(RowCounts(), (std::vector<int>{3, 3, 1, 0}));
  EXPECT_EQ(g_iExtraEntryCount, 7);
  EXPECT_EQ(Item<cSmoothListImageGroupCtrl>("extraContent", 2)->GetCaption(0), "Scout");
}

TEST_F(ExtrasScreenTest, TheMusicTabListsTheSoundtracksItsLocaleNames) {
  Show("extraContent");
  Click("extraContent", "btMusic");
  EXPECT_EQ(List("extraContent").GetCount(), 5 + 1);  // five soundtracks and the closing line
  EXPECT_EQ(Track(4).GetTitle(), "Homeward Road");
  // A locale that names fewer ends the list at its first absent entry.
  qel::SetLocaleString("soundtrack3", "<.>");
  Click("extraContent", "btStickers");
  Click("extraContent", "btMusic");
  EXPECT_EQ(List("extraContent").GetCount(), 3 + 1);
  EXPECT_FALSE(MusicPlays("music0"));  // only the soundtracks the player starts are heard
}

TEST_F(ExtrasScreenTest, TheDownloadButtonFollowsTheSelectionAcrossTheTabs) {
  Show("extraContent");
  EXPECT_FALSE(IsVisible("extraContent", "btDownload"));
  EXPECT_FALSE(IsVisible("extraContent", "download_bg"));
  Click("extraContent", "btConceptArt");
  EXPECT_TRUE(IsVisible("extraContent", "btDownload"));
  EXPECT_TRUE(IsVisible("extraContent", "download_bg"));
  EXPECT_FALSE(IsEnabled("extraContent", "btDownload"));
  Tick(1);
  EXPECT_TRUE(IsEnabled("extraContent", "btDownload"));
  // The stickers keep the selection: the button stays enabled, only hidden.
  Click("extraContent", "btStickers");
  EXPECT_EQ(g_ExtraSelection, std::vector<int>{1});
  EXPECT_TRUE(IsEnabled("extraContent", "btDownload"));
  EXPECT_FALSE(IsVisible("extraContent", "btDownload"));
  // The music starts a selection of its own.
  Click("extraContent", "btMusic");
  EXPECT_TRUE(g_ExtraSelection.empty());
  EXPECT_FALSE(IsEnabled("extraContent", "btDownload"));
  EXPECT_TRUE(IsVisible("extraContent", "btDownload"));
}

TEST_F(ExtrasScreenTest, AStickerShowsInColourOnceFoundAndAsItsEmptyPlaceBefore) {
  Profile()["sticker_3"] = 1;
  Profile()["sticker_4"] = "1";  // not the integer the pickup writes
  Show("extraContent");
  Click("extraContent", "btStickers");
  cSmoothListCtrl& list = List("extraContent");
  ASSERT_EQ(list.GetCount(), 10 + 1);  // the ten stickers the locale names and the closing line
  EXPECT_EQ(Item<cArtConceptImageCtrl>("extraContent", 3)->GetSprite(), "stickericon3");
  EXPECT_EQ(Item<cArtConceptImageCtrl>("extraContent", 4)->GetSprite(), "nostickericon4");
  EXPECT_EQ(Item<cArtConceptImageCtrl>("extraContent", 0)->GetSprite(), "nostickericon0");
  EXPECT_FALSE(Profile().isMember("sticker_0"));  // looking adds no keys to the profile
  // A sticker found takes the place of its outline: the album keeps its rows.
  const float fFound = list.GetItem(3)->GetRect().m_fHeight;
  Profile()["sticker_3"] = 0;
  Click("extraContent", "btPersonages");
  Click("extraContent", "btStickers");
  EXPECT_EQ(Item<cArtConceptImageCtrl>("extraContent", 3)->GetSprite(), "nostickericon3");
  EXPECT_EQ(list.GetItem(3)->GetRect().m_fHeight, fFound);
}

TEST_F(ExtrasScreenTest, PlayingASecondSoundtrackStopsTheFirstAndBackStopsItForTheMenuMusic) {
  Show("extraContent");
  Click("extraContent", "btMusic");
  ClickButton(Track(0), Track(0).GetPlayButton());
  EXPECT_EQ(g_pPlayingTrackItem, &Track(0));
  ASSERT_NE(g_pTrackSound, nullptr);
  EXPECT_TRUE(g_pTrackSound->IsPlaying());
  EXPECT_TRUE(Track(0).GetPauseButton().IsVisible());
  EXPECT_FALSE(Track(0).GetPlayButton().IsVisible());

  ClickButton(Track(2), Track(2).GetPlayButton());
  EXPECT_EQ(g_pPlayingTrackItem, &Track(2));
  EXPECT_TRUE(Track(0).GetPlayButton().IsVisible());
  EXPECT_FALSE(Track(0).GetPauseButton().IsVisible());
  ASSERT_NE(g_pTrackSound, nullptr);
  EXPECT_TRUE(g_pTrackSound->IsPlaying());

  const int iMenuShows = MenuShows();
  Click("extraContent", "btBack");
  EXPECT_EQ(g_pPlayingTrackItem, nullptr);
  EXPECT_EQ(g_pTrackSound, nullptr);
  EXPECT_EQ(MenuShows(), iMenuShows + 1);
  EXPECT_FALSE(GUI().IsWindowShown("extraContent"));
  EXPECT_TRUE(MusicPlays("music0"));
}

TEST_F(ExtrasScreenTest, PauseStopsTheSoundtrackAndAnotherTabStopsItToo) {
  Show("extraContent");
  Click("extraContent", "btMusic");
  ClickButton(Track(1), Track(1).GetPlayButton());
  ClickButton(Track(1), Track(1).GetPauseButton());
  EXPECT_EQ(g_pPlayingTrackItem, nullptr);
  EXPECT_EQ(g_pTrackSound, nullptr);
  EXPECT_TRUE(Track(1).GetPlayButton().IsVisible());

  ClickButton(Track(3), Track(3).GetPlayButton());
  Click("extraContent", "btConceptArt");
  EXPECT_EQ(g_pPlayingTrackItem, nullptr);
  EXPECT_EQ(g_pTrackSound, nullptr);
  EXPECT_TRUE(MusicPlays("music0"));  // the list's rebuild brings the menu music back
}

}  // namespace
