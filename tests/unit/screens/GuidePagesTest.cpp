// The strategy guide's level pages and the characters' pages on the game started from the bundled
// data: the numbering and the captions of the levels, what a level's page shows, previous and next,
// the page opened from the pause menu of a level being played, and the character pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/platform/api/Keys.h"
#include "engine/util/Log.h"
#include "game/level/MagicWidget.h"
#include "game/scene/BaseWidget.h"
#include "game/screens/SmoothListAchieveCtrl.h"
#include "game/screens/SmoothListImageCtrl.h"
#include "game/screens/extras/GuidePage.h"
#include "game/screens/extras/StartingResourceItemCtrl.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/screens/ExtrasFixture.h"

namespace {

using screenstest::ExtrasFixture;

// In these cases the id is 600 plus the index up to 69, while 100 and 123 are their own ids.
// Captions count from one and start over at index 50: 49 gives "Level 50", 50 gives "Bonus level
// 1".
TEST(GuideNumbering, LevelsHaveTheIdsAndCaptionsOfTheirIndex) {
  struct tCase {
    int m_iIndex;
    const char* m_pId;
  };
  for (const tCase& test : {tCase{0, "600"}, tCase{9, "609"}, tCase{10, "610"}, tCase{49, "649"},
                            tCase{69, "669"}, tCase{100, "100"}, tCase{123, "123"}})
    EXPECT_EQ(GetGuideLevelId(test.m_iIndex), test.m_pId) << test.m_iIndex;
  qel::SetLocaleString("LevelName", "Level %i");
  qel::SetLocaleString("ExtraLevelName", "Bonus level %i");
  EXPECT_EQ(GetGuideLevelName(0), "Level 1");
  EXPECT_EQ(GetGuideLevelName(49), "Level 50");
  EXPECT_EQ(GetGuideLevelName(50), "Bonus level 1");
  EXPECT_EQ(GetGuideLevelName(69), "Bonus level 20");
  // The locale table is shared by the whole process, so a test that fills it has to empty it for
  // the next.
  qel::ResetLocaleTable();
}

TEST(GuideNumbering, ReplaceAllAndTheAbsentEntry) {
  EXPECT_EQ(ReplaceAll("/home/u/Docs", "/", " / "), " / home / u / Docs");
  // The second pass also meets the slashes the first one put in and pads them again. "C:\Users"
  // becomes "C: / Users" and then "C:  /  Users" with two spaces on each side, while the slash
  // that was there from the start gets one.
  EXPECT_EQ(ReplaceAll(ReplaceAll("C:\\Users\\u/Docs", "\\", " / "), "/", " / "), "C:  /  Users  /  u / Docs");
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");  // the search goes on behind each replacement
  // An empty search text matches at every position, so it has to leave the text as it is.
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  qel::SetLocaleString("personage1", "<.>");
  qel::SetLocaleString("personage2", "Ada");
  // An entry reads as empty both when its text is the mark "<.>" and when, like number 99, it was
  // not set at all.
  EXPECT_EQ(GetLocaleEntry("personage", 1), "");
  EXPECT_EQ(GetLocaleEntry("personage", 2), "Ada");
  EXPECT_EQ(GetLocaleEntry("personage", 99), "");
  qel::ResetLocaleTable();
}

// The pages take their entry from the global g_iExtraIndex when they are shown, so the tests set
// it before Show. Previous and next move that same index.
class GuidePagesTest : public ExtrasFixture {
 protected:
  bool Shown(const std::string& sControl) const { return IsVisible("levelGuide", sControl); }
  int Pause() const { return m_pGame->GetPauseCounter(); }
};

TEST_F(GuidePagesTest, ALevelsPageShowsItsPictureStockDescriptionAndTimes) {
  g_iExtraIndex = 0;
  Show("levelGuide");
  EXPECT_EQ(Text("levelGuide", "wnd_title"), "Level 1");
  EXPECT_EQ(Text("levelGuide", "time"), qel::GetLocaleString("finishTime") + " 0:00");  // never finished
  EXPECT_EQ(Text("levelGuide", "needtime"), qel::GetLocaleString("needTime") + " 1:30");  // max_time 90
  for (const char* pStar : {"star0", "star1", "star2"}) EXPECT_FALSE(Shown(pStar)) << pStar;
  EXPECT_TRUE(Shown("btPrev"));
  EXPECT_TRUE(Shown("btNext"));
  cSmoothListCtrl& list = List("levelGuide");
  ASSERT_EQ(list.GetCount(), 2 + 3);  // the picture, the stock and the level's three paragraphs
  EXPECT_EQ(dynamic_cast<cSmoothListImageCtrl*>(list.GetItem(0))->GetSprite(), "lvlimage600");
  // One text for each guide resource, in the order of the stock item's columns; a resource the
  // level does not give still shows "0".
  EXPECT_EQ(dynamic_cast<cStartingResourceItemCtrl*>(list.GetItem(1))->GetTexts(),
            (std::array<std::string, kGuideResourceCount>{"0", "10", "0", "0", "0"}));
  EXPECT_NE(dynamic_cast<cSmoothListAchieveCtrl*>(list.GetItem(4)), nullptr);
  // Looking up a level that was never finished must not create its entry, or opening the page
  // would change the profile.
  EXPECT_FALSE(Profile()["levels"].isMember("600"));  // the page adds no record

  Profile()["levels"]["605"]["stars"] = 2;
  // The fraction of a second is dropped, not rounded: 95.7 s is 1 min 35 s.
  Profile()["levels"]["605"]["best_time"] = 95.7;
  g_iExtraIndex = 5;
  // The page is left and shown again, so that it fills itself from the new index and record.
  Show("extraContent");
  Show("levelGuide");
  EXPECT_EQ(Text("levelGuide", "time"), qel::GetLocaleString("finishTime") + " 1:35");
  EXPECT_EQ(Text("levelGuide", "needtime"), qel::GetLocaleString("needTime") + " 3:00");
  EXPECT_TRUE(Shown("star0"));
  EXPECT_TRUE(Shown("star1"));
  // Two stars light star0 and star1; the controls count from zero.
  EXPECT_FALSE(Shown("star2"));
}

TEST_F(GuidePagesTest, PreviousAndNextWrapRoundTheListButStopAtALockedLevel) {
  // Showing the list first sets g_iExtraEntryCount, the count that previous and next wrap at.
  Show("extraContent");  // the guide's list: 70 levels
  ASSERT_EQ(g_iExtraEntryCount, 70);
  g_iExtraIndex = 0;
  Show("levelGuide");
  // One step back from 0 wraps to 70 - 1 = 69. As that level is locked the step is refused
  // outright: the index stays and no other open level is searched for.
  Click("levelGuide", "btPrev");  // level 69 is locked for a new player
  EXPECT_EQ(g_iExtraIndex, 0);
  EXPECT_EQ(Text("levelGuide", "wnd_title"), "Level 1");
  Click("levelGuide", "btNext");  // so is level 1
  EXPECT_EQ(g_iExtraIndex, 0);

  // The highest level reached is kept as an id, not an index; "669" is index 69, which opens the
  // whole list.
  Profile()["max_level"] = "669";
  Click("levelGuide", "btPrev");
  EXPECT_EQ(g_iExtraIndex, 69);
  EXPECT_EQ(Text("levelGuide", "wnd_title"), "Bonus level 20");
  EXPECT_EQ(List("levelGuide").GetCount(), 2 + 3);  // the picture, the stock and three paragraphs
  Click("levelGuide", "btNext");
  EXPECT_EQ(g_iExtraIndex, 0);
  // A level whose description is not written yet has no page file, which adds nothing to the page:
  // it shows the picture and the stock alone.
  Click("levelGuide", "btPrev");
  EXPECT_EQ(g_iExtraIndex, 69);
  // The paragraphs are added straight to the list already on screen, so the count of five must be
  // the same before and after.
  AddDescription(List("levelGuide"), "{StaticPath}/texture/extra/guide/en/lvldesc_unwritten.lua",
                 "desctext_unwritten");
  EXPECT_EQ(List("levelGuide").GetCount(), 2 + 3);
  Click("levelGuide", "btNext");
  EXPECT_EQ(g_iExtraIndex, 0);
  Click("levelGuide", "btBack");
  EXPECT_TRUE(GUI().IsWindowShown("extraContent"));
}

TEST_F(GuidePagesTest, FromThePauseMenuThePageShowsTheLevelPlayedAndBackReturnsToIt) {
  // The index is set before the switch, because the level scene loads the current level.
  m_Garden.SetCurLevelIndex(4);
  m_Garden.SwitchWidget("level", "menu");
  // Loading is spread over frames. The bound keeps a level that never starts from hanging the
  // test, and the assertion below reports it.
  for (int i = 0; i < kMaxFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
  ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  m_Garden.ShowWindow("escape", 2);
  Step(kSettle);
  ASSERT_EQ(Pause(), 1);
  Click("escape", "btGuide");
  ASSERT_TRUE(GUI().IsWindowShown("levelGuide"));
  // The page takes its index from the level being played, not from an earlier choice in the extras
  // list.
  EXPECT_EQ(g_iExtraIndex, 4);
  EXPECT_EQ(Text("levelGuide", "wnd_title"), "Level 5");
  // The page belongs to the level in play here, so there is no stepping to others.
  EXPECT_FALSE(Shown("btPrev"));
  EXPECT_FALSE(Shown("btNext"));
  EXPECT_EQ(Pause(), 1);  // the level stays still under the page

  Click("levelGuide", "btBack");
  EXPECT_TRUE(GUI().IsWindowShown("level"));
  EXPECT_FALSE(GUI().IsWindowShown("levelGuide"));
  // Back closes the page and releases the pause the menu took, so the level runs on rather than
  // returning to the pause menu.
  EXPECT_EQ(Pause(), 0);
  // If this stayed set, a page opened later from the extras would still act as one opened from a
  // level; the steps below check that it does not.
  EXPECT_FALSE(m_Garden.GetGuideReturn());

  // Back on the menu, a level chosen in the extras list is that level's page again.
  m_Garden.SwitchWidget("menu", "level");
  for (int i = 0; i < kMaxFrames && !IsFocused("menu"); ++i) Step();
  g_iExtraIndex = 2;
  Show("levelGuide");
  EXPECT_EQ(Text("levelGuide", "wnd_title"), "Level 3");
  EXPECT_TRUE(Shown("btPrev"));
}

TEST_F(GuidePagesTest, EscapeLeavesThePageAsBackDoes) {
  g_iExtraIndex = 1;
  Show("levelGuide");
  GUI().OnKeyDown(qel::kKeyEscape);
  Step(kSettle);
  EXPECT_TRUE(GUI().IsWindowShown("extraContent"));
  Show("persGuide");
  GUI().OnKeyDown(qel::kKeyEscape);
  Step(kSettle);
  EXPECT_TRUE(GUI().IsWindowShown("extraContent"));
}

TEST_F(GuidePagesTest, ACharactersPageShowsTheNameThePortraitAndTheDescription) {
  Show("extraContent");
  // The button swaps the list's entries for the characters, and the count used for wrapping goes
  // from 70 to 7.
  Click("extraContent", "btPersonages");
  ASSERT_EQ(g_iExtraEntryCount, 7);
  g_iExtraIndex = 0;
  Show("persGuide");
  EXPECT_EQ(Text("persGuide", "wnd_title"), "Chief Hollis");
  // One portrait and three paragraphs; unlike a level's page there is no stock item.
  ASSERT_EQ(List("persGuide").GetCount(), 1 + 3);
  EXPECT_EQ(dynamic_cast<cSmoothListImageCtrl*>(List("persGuide").GetItem(0))->GetSprite(), "persimage0");
  // No character is locked here, so the step from 0 wraps straight to 7 - 1 = 6.
  Click("persGuide", "btPrev");
  EXPECT_EQ(g_iExtraIndex, 6);
  EXPECT_EQ(Text("persGuide", "wnd_title"), "Scout");
  Click("persGuide", "btNext");
  EXPECT_EQ(g_iExtraIndex, 0);
  // A name whose text is the absent entry gives an empty title.
  qel::SetLocaleString("personage0", "<.>");
  // The title is read when the page is shown, so the changed text needs the page closed and opened
  // again. The index is still 0.
  Click("persGuide", "btBack");
  Show("persGuide");
  EXPECT_EQ(Text("persGuide", "wnd_title"), "");
}

TEST_F(GuidePagesTest, AScreenWhoseLayoutLacksItsListIsBlocked) {
  qel::test::cTempFolder layouts;
  // The script asks for an active window and makes a list but no slider, so an inactive function
  // afterwards comes from the missing controls.
  layouts.Write("bare.lua", "function FillWindow(w)\n  setWndActive(w, true)\n  createListSysCtrl(w, 'list0')\nend\n");
  const qel::cPath bare(layouts / std::string("bare.lua"));
  struct tCase {
    const char* m_pName;
    std::unique_ptr<qel::cWindowFunction> m_pFunction;
  };
  tCase cases[] = {{"bareExtras", std::make_unique<cExtraContentWF>()},
                   {"bareLevelGuide", std::make_unique<cLevelGuideWF>()},
                   {"barePersGuide", std::make_unique<cPersGuideWF>()}};
  for (tCase& test : cases) {
    // The plain pointer is taken before the move below empties m_pFunction; from then on the
    // function belongs to the window.
    auto* pFunction = dynamic_cast<cBaseWF*>(test.m_pFunction.get());
    m_Garden.LoadWindow(test.m_pName, bare, std::move(test.m_pFunction));
    EXPECT_FALSE(pFunction->IsActive()) << test.m_pName;  // list0 alone: no slider
    // The warning carries the window's name, so each case counts its own message and must find
    // exactly one.
    EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, std::string("[") + test.m_pName + "] Some controls not found"),
              1);
  }
  // The preview gets a layout with no controls at all, not even the list the other three were
  // given.
  layouts.Write("empty.lua", "function FillWindow(w)\n  setWndActive(w, true)\nend\n");
  auto pPreview = std::make_unique<cImagePreviewWF>();
  cImagePreviewWF* pFunction = pPreview.get();
  m_Garden.LoadWindow("barePreview", qel::cPath(layouts / std::string("empty.lua")), std::move(pPreview));
  EXPECT_FALSE(pFunction->IsActive());
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[barePreview] Some controls not found"), 1);
}

}  // namespace
