#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Locale.h"
#include "tests/unit/shell/GardenFixture.h"

namespace {

using namespace shelltest;

class AchievementsTest : public cGardenTest {
 protected:
  AchievementsTest() {
    Start();
    qel::SetLocaleString("achieve_005", "Captain");
  }
  ~AchievementsTest() override { qel::ResetLocaleTable(); }
  Json::Value& Profile() { return *m_Garden.GetProfiles().GetActiveProfile(); }
  Json::Value SavedProfile() { return ReadProfileFile(App("profile/plr000/middle0.dat")); }
};

TEST_F(AchievementsTest, TheGameRegistersItsTable) {
  ASSERT_EQ(m_Garden.GetAchievementCount(), 33);
  struct tCase {
    const char* m_pId;
    int m_iIndex;
    const char* m_pIcon;
  };
  for (const tCase& test :
       {tCase{"achieve_003", 0, "achieve_normal"}, tCase{"achieve_004", 1, "achieve_bad"},
        tCase{"achieve_005", 2, "achieve_boat"}, tCase{"achieve_019", 4, "achieve_fire"},
        tCase{"achieve_006", 9, "achieve_normal"}, tCase{"achieve_664", 32, "achieve_normal"}}) {
    ASSERT_EQ(m_Garden.FindAchievement(test.m_pId), test.m_iIndex) << test.m_pId;
    const tAchievement& record = m_Garden.GetAchievements()[static_cast<size_t>(test.m_iIndex)];
    EXPECT_EQ(record.m_sIcon, test.m_pIcon);
    EXPECT_EQ(record.m_sDescription, std::string(test.m_pId) + "d");
    EXPECT_EQ(record.m_iValue, 10);
  }
  EXPECT_EQ(m_Garden.FindAchievement("achieve_999"), 33);
  EXPECT_EQ(m_Garden.FindAchievement("ACHIEVE_003"), 33);
}

TEST_F(AchievementsTest, AnUnlockIsRecordedSavedAndAnnouncedOnce) {
  m_Garden.UnlockAchievement("achieve_005");
  EXPECT_EQ(SavedProfile()["achieves"]["achieve_005"], Json::Value(1));
  EXPECT_EQ(SavedProfile()["achieves_new"]["achieve_005"], Json::Value(1));
  EXPECT_EQ(m_Garden.GetPopupRequestCount(), 1);
  EXPECT_EQ(m_Garden.GetPopupRequest().m_sIcon, "achieve_boat");
  EXPECT_EQ(m_Garden.GetPopupRequest().m_sName, "Captain");

  // The second unlock does nothing: no pop-up and no save (an unsaved change stays off the disk).
  Profile()["score"] = 7;
  m_Garden.UnlockAchievement("achieve_005");
  EXPECT_EQ(m_Garden.GetPopupRequestCount(), 1);
  EXPECT_FALSE(SavedProfile().isMember("score"));
}

TEST_F(AchievementsTest, WhatCountsAsEarned) {
  struct tCase {
    Json::Value m_Stored;
    bool m_bEarned;
  };
  for (const tCase& test :
       {tCase{Json::Value(true), true}, tCase{Json::Value(2), true}, tCase{Json::Value(0), false},
        tCase{Json::Value(false), false}, tCase{Json::Value(Json::nullValue), false}}) {
    Profile()["achieves"]["achieve_007"] = test.m_Stored;
    const int iBefore = m_Garden.GetPopupRequestCount();
    m_Garden.UnlockAchievement("achieve_007");
    EXPECT_EQ(m_Garden.GetPopupRequestCount() - iBefore, test.m_bEarned ? 0 : 1)
        << test.m_Stored.toStyledString();
  }
}

TEST_F(AchievementsTest, AnIdOutsideTheTableIsRecordedWithoutAPopup) {
  m_Garden.UnlockAchievement("achieve_999");
  EXPECT_EQ(SavedProfile()["achieves"]["achieve_999"], Json::Value(1));
  EXPECT_EQ(m_Garden.GetPopupRequestCount(), 0);
}

TEST_F(AchievementsTest, AFreeTextPopupShowsTheFirstIcon) {
  m_Garden.PopupAchieveText("Well done");
  EXPECT_EQ(m_Garden.GetPopupRequest().m_sIcon, "achieve_normal");
  EXPECT_EQ(m_Garden.GetPopupRequest().m_sName, "Well done");
  EXPECT_EQ(m_Garden.GetPopupRequestCount(), 1);
}

}  // namespace
