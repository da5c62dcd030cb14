// The bonus campaign on the bundled data: the main menu's bonus button opens the second world map
// only for a profile that finished the last story level, the bonus map starts at its first level and
// plays it, and a bonus level finished moves the bonus map on while the story map stays.
#include <gtest/gtest.h>

#include <string>

#include "game/level/MagicWidget.h"
#include "game/scene/BaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/map/MapPoint.h"
#include "game/screens/map/MapObjectTypes.h"
#include "game/screens/map/MapWidget.h"
#include "game/shell/Player.h"
#include "game/shell/Profiles.h"
#include "game/shell/ProfileValue.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kLoadFrames = 300;  // frames a scene may take to load

class BonusCampaign : public GameScreensFixture {
 protected:
  // A named player of the game's list, so that the menu asks for no new one.
  BonusCampaign() {
    cProfiles& profiles = m_Garden.GetProfiles();
    profiles.LogonPlayer(profiles.NewPlayer("Ann", "single"), 0);
  }
  // The profile of the mode the menu shows, as the game saved it: the menu reads it from its file.
  void SaveProfile(const Json::Value& profile) {
    cPlayer* pPlayer = m_Garden.GetProfiles().GetActivePlayer();
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->Load(m_pGame->GetLastMode());
    for (const std::string& sKey : profile.getMemberNames()) pPlayer->GetProfile()[sKey] = profile[sKey];
    ASSERT_TRUE(pPlayer->Save());
  }
  static Json::Value StoryFinished() {
    Json::Value profile;
    profile["max_level"] = "649";
    profile["cur_level"] = "649";
    profile["levels"]["649"]["stars"] = 3;
    profile["extra_unlocked"] = 1;
    return profile;
  }
  void ShowMenu() {
    m_Garden.ShowWindow("menu", 1);
    Step(kSettleFrames);
    ASSERT_TRUE(GUI().IsWindowShown("menu"));
  }
  bool IsEnabled(const std::string& sWindow, const std::string& sControl) const {
    return !Control(sWindow, sControl)->TestFlags(qel::kCtrlDisabled);
  }
  // Clicks the button and waits for the scene it leads to, in play.
  void ClickAndWaitFor(const std::string& sWindow, const std::string& sButton, const std::string& sScene) {
    ASSERT_TRUE(ClickControl(Window(sWindow), sButton));
    for (int i = 0; i < kLoadFrames && !IsFocused(sScene); ++i) Step();
    ASSERT_TRUE(IsFocused(sScene)) << sButton;
    auto* pScene = dynamic_cast<cBaseWidget*>(m_pGame->GetFocusedWidget());
    ASSERT_NE(pScene, nullptr);
    for (int i = 0; i < kLoadFrames && pScene->GetMode() != kModePlay; ++i) Step();
  }
  std::string Text(const std::string& sKey) const { return GetProfileValue(sKey).AsString(); }
};

TEST_F(BonusCampaign, TheBonusButtonStaysLockedUntilTheLastStoryLevelIsFinished) {
  struct tCase {
    const char* m_pWhat;
    Json::Value m_Unlocked;
    bool m_bOpen;
  };
  const tCase cases[] = {{"no key", Json::Value(), false},
                         {"a damaged value", Json::Value("yes"), false},
                         {"the story finished", Json::Value(1), true}};
  for (const tCase& test : cases) {
    Json::Value profile = StoryFinished();
    profile["extra_unlocked"] = test.m_Unlocked;
    SaveProfile(profile);
    ShowMenu();
    EXPECT_EQ(IsEnabled("menu", "btStartPlayExtra"), test.m_bOpen) << test.m_pWhat;
    EXPECT_EQ(IsVisible("menu", "lock"), !test.m_bOpen) << test.m_pWhat;
  }
}

TEST_F(BonusCampaign, TheBonusMapOpensAtItsFirstLevelAndPlaysIt) {
  SaveProfile(StoryFinished());
  ShowMenu();
  ClickAndWaitFor("menu", "btStartPlayExtra", "map");
  EXPECT_TRUE(m_Garden.IsExtraMode());
  EXPECT_EQ(Text("extra_max_level"), "650");
  EXPECT_EQ(Text("extra_cur_level"), "650");
  EXPECT_EQ(Text("max_level"), "649");  // the story map keeps its own
  ASSERT_NE(g_pMapWidget, nullptr);
  auto* pFirst = dynamic_cast<cMapPoint*>(g_pMapWidget->FindPoint("650"));
  ASSERT_NE(pFirst, nullptr);
  EXPECT_TRUE(pFirst->IsSelected());
  ClickAndWaitFor("map", "play", "level");
  EXPECT_EQ(g_pLevel->GetLevelName(), "650");
  EXPECT_EQ(g_pLevel->GetMode(), kModePlay);
}

TEST_F(BonusCampaign, AFinishedBonusLevelMovesTheBonusMapOnAndLeavesTheStoryMap) {
  Json::Value profile = StoryFinished();
  profile["extra_max_level"] = "650";
  profile["extra_cur_level"] = "650";
  profile["levels"]["650"]["stars"] = 2;
  profile["finish"]["level"] = "650";
  profile["finish"]["game_over"] = false;
  profile["finish"]["first_time"] = true;
  SaveProfile(profile);
  ShowMenu();
  ClickAndWaitFor("menu", "btStartPlayExtra", "map");
  EXPECT_EQ(Text("extra_max_level"), "651");
  EXPECT_EQ(Text("extra_cur_level"), "651");
  EXPECT_EQ(Text("max_level"), "649");
  EXPECT_EQ(Text("cur_level"), "649");
}

// The bonus map's destroyed spots on the shipped map: those of the levels reached are mended (the
// newly opened one mending), those of the levels still locked stay damaged.
TEST_F(BonusCampaign, TheBonusMapsDestroyedSpotsAreMendedUpToTheHighestLevelReached) {
  Json::Value profile = StoryFinished();
  profile["extra_max_level"] = "655";
  profile["extra_cur_level"] = "655";
  for (const char* pLevel : {"650", "651", "652", "653", "654"}) profile["levels"][pLevel]["stars"] = 3;
  SaveProfile(profile);
  ShowMenu();
  ClickAndWaitFor("menu", "btStartPlayExtra", "map");
  ASSERT_NE(g_pMapWidget, nullptr);
  const tObjectList vSpots = g_pMapWidget->FindObjectsByType(kTypeMapDestr, -1);
  ASSERT_FALSE(vSpots.empty());
  int iMended = 0;
  for (const cObject* pSpot : vSpots) {
    const bool bReached = pSpot->GetTag() <= std::string("655");
    EXPECT_EQ(pSpot->GetState() != 0, bReached) << pSpot->GetTag();
    EXPECT_EQ(pSpot->GetFrame(), bReached ? 1 : 0) << pSpot->GetTag();
    iMended += bReached;
  }
  EXPECT_GT(iMended, 0);
  EXPECT_LT(iMended, static_cast<int>(vSpots.size()));
}

}  // namespace
