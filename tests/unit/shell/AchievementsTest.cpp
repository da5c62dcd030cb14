// The achievement table, the unlock into the active profile and the pop-up that announces it, on
// the game started from the bundled data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Locale.h"
#include "engine/render/Texture.h"
#include "game/scene/SpriteAreas.h"
#include "game/screens/AchievePopupWF.h"
#include "game/shell/Player.h"
#include "tests/unit/screens/GameScreensFixture.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

using screenstest::GameScreensFixture;
using shelltest::ReadProfileFile;

constexpr const char* kPopup = "level_achieve";
// The sender under which the pop-up's warnings are logged; Logged counts no others.
constexpr const char* kSender = "cBaseWidget::PopupAchieve";

class AchievementsTest : public GameScreensFixture {
 protected:
  // The profile in memory, which may hold changes not yet saved. SavedProfile reads the file
  // instead, so comparing the two shows whether a save took place.
  Json::Value& Profile() { return *m_Garden.GetProfiles().GetActiveProfile(); }
  Json::Value SavedProfile() {
    return ReadProfileFile(m_Garden.GetProfiles().GetActivePlayer()->GetProfileFile().GetFull());
  }
  bool PopupShown() const { return GUI().IsWindowShown(kPopup); }
  // Takes the pop-up off the screen at once, so that the next unlock is seen showing it again.
  void RemovePopup() { GUI().RemoveWindow(kPopup); }
  std::string PopupName() const { return Text(kPopup, "name"); }
  // The pop-up's image shows the first frame of the area.
  void ExpectPopupIcon(const std::string& sArea) const {
    const auto* pImage = Control<qel::cImageCtrl>(kPopup, "image");
    // Looks the area up the same way for the expected values, so the test needs no fixed texture
    // names or coordinates.
    const tSpriteInfoEx icon = GetSpriteAreas().GetSpriteInfoEx(sArea, false);
    ASSERT_NE(icon.m_pTexture, nullptr) << sArea;
    ASSERT_NE(pImage->GetTexture(), nullptr) << sArea;
    EXPECT_EQ(pImage->GetTexture()->GetName(), icon.m_pTexture->GetName());
    // Made ready: its pixels are read (there is no device to take them on the null platform).
    EXPECT_TRUE(pImage->GetTexture()->GetImage() || pImage->GetTexture()->GetDeviceTexture()) << sArea;
    const rect& uv = icon.m_pFrames[0];
    EXPECT_FLOAT_EQ(pImage->GetUVRect().m_fX, uv.x) << sArea;
    EXPECT_FLOAT_EQ(pImage->GetUVRect().m_fY, uv.y) << sArea;
    EXPECT_FLOAT_EQ(pImage->GetUVRect().m_fWidth, uv.w) << sArea;
    EXPECT_FLOAT_EQ(pImage->GetUVRect().m_fHeight, uv.h) << sArea;
  }
  int Logged(const std::string& sText) const {
    return (*m_pLog)->CountText(kSender, qel::kLogWarning, sText);
  }
};

TEST_F(AchievementsTest, TheGameRegistersItsTable) {
  // Besides being the size of the table, 33 is the answer of FindAchievement for an unknown id, as
  // the last two checks show.
  ASSERT_EQ(m_Garden.GetAchievementCount(), 33);
  struct tCase {
    const char* m_pId;
    int m_iIndex;
    const char* m_pIcon;
  };
  // Samples the table at both ends and in between. The indexes do not follow the numbers in the
  // ids: achieve_019 is at 4 while achieve_006 is at 9.
  for (const tCase& test :
       {tCase{"achieve_003", 0, "achieve_normal"}, tCase{"achieve_004", 1, "achieve_bad"},
        tCase{"achieve_005", 2, "achieve_boat"}, tCase{"achieve_019", 4, "achieve_fire"},
        tCase{"achieve_006", 9, "achieve_normal"}, tCase{"achieve_664", 32, "achieve_normal"}}) {
    ASSERT_EQ(m_Garden.FindAchievement(test.m_pId), test.m_iIndex) << test.m_pId;
    const tAchievement& record = m_Garden.GetAchievements()[static_cast<size_t>(test.m_iIndex)];
    EXPECT_EQ(record.m_sIcon, test.m_pIcon);
    // The description is the id with a "d" added, for example "achieve_003d".
    EXPECT_EQ(record.m_sDescription, std::string(test.m_pId) + "d");
    EXPECT_EQ(record.m_iValue, 10);
  }
  // One past the last valid index, 32, means not found, so a caller must compare with the count
  // before using it. The next check shows that the search minds upper and lower case.
  EXPECT_EQ(m_Garden.FindAchievement("achieve_999"), 33);
  EXPECT_EQ(m_Garden.FindAchievement("ACHIEVE_003"), 33);
}

TEST_F(AchievementsTest, EveryIconOfTheTableAndTheListIsInTheBundledArt) {
  // A missing area gives a null texture, so a misspelt icon name in the table is caught here and
  // not when its pop-up appears.
  for (const tAchievement& record : m_Garden.GetAchievements())
    EXPECT_NE(GetSpriteAreas().GetSpriteInfoEx(record.m_sIcon, false).m_pTexture, nullptr) << record.m_sIcon;
  for (const char* pArea : {"achieve_lock", "achieve_delim"})
    EXPECT_NE(GetSpriteAreas().GetSpriteInfoEx(pArea, false).m_pTexture, nullptr) << pArea;
}

TEST_F(AchievementsTest, AnUnlockIsRecordedSavedAndAnnouncedOnce) {
  // The unlock writes the id under two keys, achieves and achieves_new, and saves at once; both
  // are read back from the file.
  m_Garden.UnlockAchievement("achieve_005");
  EXPECT_EQ(SavedProfile()["achieves"]["achieve_005"], Json::Value(1));
  EXPECT_EQ(SavedProfile()["achieves_new"]["achieve_005"], Json::Value(1));
  ASSERT_TRUE(PopupShown());
  ExpectPopupIcon("achieve_boat");
  EXPECT_EQ(PopupName(), qel::GetLocaleString("achieve_005"));
  EXPECT_FALSE(PopupName().empty());

  // The second unlock does nothing: no pop-up and no save (an unsaved change stays off the disk).
  RemovePopup();
  // Serves as a marker: it is set in memory only, so it would reach the file if the second unlock
  // saved the profile.
  Profile()["score"] = 7;
  m_Garden.UnlockAchievement("achieve_005");
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(SavedProfile().isMember("score"));
}

TEST_F(AchievementsTest, WhatCountsAsEarned) {
  struct tCase {
    Json::Value m_Stored;
    bool m_bEarned;
  };
  // True and nonzero numbers count as earned; 0, false and null do not, though the key exists.
  for (const tCase& test :
       {tCase{Json::Value(true), true}, tCase{Json::Value(2), true}, tCase{Json::Value(0), false},
        tCase{Json::Value(false), false}, tCase{Json::Value(Json::nullValue), false}}) {
    Profile()["achieves"]["achieve_007"] = test.m_Stored;
    EXPECT_EQ(m_Garden.IsAchievementEarned("achieve_007"), test.m_bEarned) << test.m_Stored.toStyledString();
    // The pop-up of the case before must be gone, or the check after the unlock would see that
    // one.
    RemovePopup();
    m_Garden.UnlockAchievement("achieve_007");
    // Unlocking shows the pop-up exactly when the stored value did not count as earned.
    EXPECT_EQ(PopupShown(), !test.m_bEarned) << test.m_Stored.toStyledString();
  }
  // Asking about an achievement never earned adds nothing to the profile.
  EXPECT_FALSE(m_Garden.IsAchievementEarned("achieve_664"));
  // Looking up a missing key with the non-const [] of Json::Value would insert a null, so this
  // checks that asking leaves no such entry.
  EXPECT_FALSE(Profile()["achieves"].isMember("achieve_664"));
}

TEST_F(AchievementsTest, AnIdOutsideTheTableIsRecordedWithoutAPopup) {
  // The id need not be in the table to be recorded and saved. Without a record there is nothing to
  // announce, and this is not treated as an error: no warning is logged.
  m_Garden.UnlockAchievement("achieve_999");
  EXPECT_EQ(SavedProfile()["achieves"]["achieve_999"], Json::Value(1));
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ((*m_pLog)->Warnings(), "");
}

TEST_F(AchievementsTest, AFreeTextPopupShowsTheFirstIcon) {
  m_Garden.PopupAchieveText("Well done");
  ASSERT_TRUE(PopupShown());
  // Free text belongs to no achievement, so it takes the icon of the table's entry 0,
  // achieve_normal.
  ExpectPopupIcon("achieve_normal");
  EXPECT_EQ(PopupName(), "Well done");
}

TEST_F(AchievementsTest, ThePopupComesOverTheShownScreenAndLeavesTheShowMode) {
  // Opens a screen in show mode 1 and lets it run for 30 steps before the pop-up comes, so both
  // windows have had time to settle.
  m_Garden.ShowWindow("achieve", 1);
  Step(30);
  m_Garden.PopupAchieve("achieve_019");
  Step(30);
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(GUI().IsWindowShown("achieve"));
  // Still the mode given to ShowWindow above: the pop-up does not count as a change of screen.
  EXPECT_EQ(m_Garden.GetShowMode(), 1);
  ExpectPopupIcon("achieve_fire");
}

TEST_F(AchievementsTest, APopupWindowWithoutItsControlsOrAnIconWithoutTextureIsLogged) {
  // A pop-up window laid out without one of its two controls cannot be filled.
  int iLogged = 0;
  for (const char* pOnlyControl : {"image", "name"}) {
    // Creates the pop-up's window beforehand under its own name, so that PopupAchieve meets this
    // incomplete one.
    qel::cWindow* pBare = GUI().CreateWindow(kPopup, std::make_unique<cAchievePopupWF>());
    if (std::string(pOnlyControl) == "image")
      new qel::cImageCtrl(pBare, pOnlyControl);
    else
      new qel::cLabelCtrl(pBare, pOnlyControl);
    m_Garden.PopupAchieve("achieve_005");
    // The log is not cleared between the rounds, so the expected count grows from 1 to 2.
    EXPECT_EQ(Logged("can't find some of window's elements"), ++iLogged) << pOnlyControl;
    EXPECT_FALSE(PopupShown()) << pOnlyControl;
  }
}

TEST_F(AchievementsTest, AnIconWithoutTextureIsLogged) {
  GetSpriteAreas().Create("achieve_boat");  // the area now has no frames and no texture
  m_Garden.PopupAchieve("achieve_005");
  // The id is in the table, so the lookup of its icon is the step that fails, and the pop-up is
  // not shown.
  EXPECT_EQ(Logged("icon not found"), 1);
  EXPECT_FALSE(PopupShown());
}

}  // namespace
