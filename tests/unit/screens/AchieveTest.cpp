// The achievement list and the achievement pop-up on the game started from the bundled data.
#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Font.h"
#include "engine/util/Format.h"
#include "game/screens/AchievePopupWF.h"
#include "game/screens/AchieveWF.h"
#include "game/screens/ClickControl.h"
#include "game/screens/MessageBoxWF.h"
#include "game/screens/SmoothListCtrl.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kEntries = 33;
// For 33 entries this gives 65 items, as no rule follows the last entry.
constexpr int kItems = 2 * kEntries - 1;  // the entries and the rules between them
constexpr int kSettle = 30;               // frames for any fade to end

class AchieveTest : public GameScreensFixture {
 protected:
  // A reference into the active profile, so a test that writes to it changes what
  // GetAchieveEntries reads next. There must be an active profile, as the pointer is not checked.
  Json::Value& Profile() { return *m_Garden.GetProfiles().GetActiveProfile(); }
  cAchieveWF& Screen() const { return *Function<cAchieveWF>("achieve"); }
  cSmoothListCtrl& List() const { return *Screen().GetList(); }
  qel::cSliderCtrl& Slider() const { return *Screen().GetSlider(); }
  // The assertion at the end leaves only this helper when it fails; the test that called it goes
  // on.
  void Open() {
    m_Garden.ShowWindow("achieve", 1);
    Step(kSettle);
    ASSERT_TRUE(GUI().IsWindowShown("achieve"));
  }
  // The log keeps the lines of the whole test, so a caller compares this with an earlier count.
  int MenuShows() const { return (*m_pLog)->CountText("cMiddle", qel::kLogInfo, "Show window 'menu'"); }
  // The wheel as the engine passes it: its value in the float bits of a button-release message.
  void Wheel(float fValue) { Window("achieve")->Send(qel::kMsgLeftUp, std::bit_cast<uint32_t>(fValue), 0); }
};

TEST_F(AchieveTest, EachEntryShowsItsMedalOnceEarnedAndTheLockBefore) {
  struct tCase {
    const char* m_pId;
    Json::Value m_Stored;  // null: no entry
    const char* m_pIcon;
  };
  // A stored number above zero or a true counts as earned. A stored 0 is treated like a missing
  // entry and keeps the lock.
  for (const tCase& test : {tCase{"achieve_005", Json::Value(Json::nullValue), "achieve_lock"},
                            tCase{"achieve_005", Json::Value(1), "achieve_boat"},
                            tCase{"achieve_019", Json::Value(true), "achieve_fire"},
                            tCase{"achieve_004", Json::Value(0), "achieve_lock"},
                            tCase{"achieve_664", Json::Value(3), "achieve_normal"}}) {
    // Starting each case from an empty object removes the medal of the case before, which the loop
    // over the other 32 entries would otherwise find.
    Profile()["achieves"] = Json::objectValue;
    // The null case leaves the key out altogether instead of storing a null under it.
    if (!test.m_Stored.isNull()) Profile()["achieves"][test.m_pId] = test.m_Stored;
    const std::vector<tAchieveEntry> vEntries = GetAchieveEntries(m_Garden);
    ASSERT_EQ(static_cast<int>(vEntries.size()), kEntries);
    // The entries come in the order of the achievements, so the index found in one list serves for
    // the other.
    const int iIndex = m_Garden.FindAchievement(test.m_pId);
    EXPECT_EQ(vEntries[static_cast<size_t>(iIndex)].m_sIcon, test.m_pIcon) << test.m_pId;
    for (int i = 0; i < kEntries; ++i) {
      if (i == iIndex) continue;
      EXPECT_EQ(vEntries[static_cast<size_t>(i)].m_sIcon, "achieve_lock") << i;
    }
  }
}

TEST_F(AchieveTest, AnEntryReadsTheNameAboveTheDescriptionInTheirColours) {
  const tAchieveEntry entry = GetAchieveEntries(m_Garden)[2];
  EXPECT_EQ(entry.m_sText, "^29454BFF" + qel::GetLocaleString("achieve_005") + "^^\n^185560FF" +
                               qel::GetLocaleString("achieve_005d") + "^^");
  // Every achievement has a name and a description in the bundled locale.
  for (const tAchievement& record : m_Garden.GetAchievements()) {
    EXPECT_FALSE(qel::GetLocaleString(record.m_sId).empty()) << record.m_sId;
    EXPECT_FALSE(qel::GetLocaleString(record.m_sDescription).empty()) << record.m_sDescription;
  }
  // One that the locale lacks shows empty texts.
  m_Garden.AddAchievement("achieve_test", "achieve_normal", "achieve_testd", 10);
  // A new achievement goes to the end, hence back(). The colour codes and the line break stay even
  // with nothing between them.
  EXPECT_EQ(GetAchieveEntries(m_Garden).back().m_sText, "^29454BFF^^\n^185560FF^^");
}

TEST_F(AchieveTest, ShowingFillsTheListAtItsTopWithTheSliderAtItsMaximum) {
  Open();
  EXPECT_EQ(List().GetCount(), kItems);
  EXPECT_GT(List().GetMaxScroll(), 0.0f);
  EXPECT_FLOAT_EQ(List().GetScroll(), 0.0f);
  EXPECT_FLOAT_EQ(Slider().GetMin(), 0.0f);
  EXPECT_FLOAT_EQ(Slider().GetMax(), List().GetMaxScroll());
  // The slider runs against the list: its value is the maximum less the scroll, so the top of the
  // list is the slider's maximum.
  EXPECT_FLOAT_EQ(Slider().GetValue(), Slider().GetMax());
  // Scrolled away and shown again: rebuilt, at the top again.
  Wheel(120.0f);
  // Another screen has to take its place first, so that the second Open is a real show and not a
  // call on a window already visible.
  m_Garden.ShowWindow("menu", 1);
  Step(kSettle);
  Open();
  // Still 65 items: the old ones were replaced. Had they been added to, there would be 130.
  EXPECT_EQ(List().GetCount(), kItems);
  EXPECT_FLOAT_EQ(List().GetScroll(), 0.0f);
  EXPECT_EQ((*m_pLog)->Warnings(), "");
}

TEST_F(AchieveTest, TheWheelAndTheSliderScrollTheList) {
  Open();
  const float fMax = Slider().GetMax();
  struct tCase {
    int m_iMessage;
    uint32_t m_uParam;
    float m_fScroll;  // after the message
  };
  const uint32_t uSliderId = static_cast<uint32_t>(Slider().GetId());
  // The cases run on one list and build on each other, so their order matters: the scroll goes 0,
  // 120, 120, 240, 120 and then to the end.
  for (const tCase& test : {
           tCase{qel::kMsgLeftUp, std::bit_cast<uint32_t>(-120.0f), 0.0f},   // up at the top: held there
           tCase{qel::kMsgLeftUp, std::bit_cast<uint32_t>(120.0f), 120.0f},  // one notch down
           tCase{qel::kMsgLeftUp, 0u, 120.0f},                               // a button release
           tCase{qel::kMsgLeftUp, std::bit_cast<uint32_t>(120.0f), 240.0f},
           tCase{qel::kMsgLeftUp, std::bit_cast<uint32_t>(-120.0f), 120.0f},
           tCase{qel::kMsgLeftUp, std::bit_cast<uint32_t>(1.0e6f), fMax},  // held at the bottom
       }) {
    Window("achieve")->Send(test.m_iMessage, test.m_uParam, 0);
    EXPECT_FLOAT_EQ(List().GetScroll(), test.m_fScroll);
    EXPECT_FLOAT_EQ(Slider().GetValue(), fMax - test.m_fScroll);
  }
  // The slider dragged to a value: the list follows; another control's message changes nothing.
  Window("achieve")->Send(qel::kMsgSliderMoved, static_cast<uint32_t>(fMax) - 300u, uSliderId);
  EXPECT_FLOAT_EQ(List().GetScroll(), fMax - static_cast<float>(static_cast<int>(fMax) - 300));
  // If the sender were not compared with the slider, this value of 0 would throw the list to its
  // bottom.
  Window("achieve")->Send(qel::kMsgSliderMoved, 0u, uSliderId + 1);
  EXPECT_FLOAT_EQ(List().GetScroll(), fMax - static_cast<float>(static_cast<int>(fMax) - 300));
}

TEST_F(AchieveTest, BackEnterEscapeAndSpaceLeadToTheMainMenu) {
  // Taken as a start value, because the menu may already have been shown before the first pass.
  int iMenuShows = MenuShows();
  // The 0 stands for a click on Back; the rest are sent as keys. Each way out closes the screen,
  // so every pass opens it again.
  for (int iKey : std::initializer_list<int>{0, qel::kKeyEnter, qel::kKeyEscape, qel::kKeySpace}) {
    Open();
    if (iKey == 0)
      ClickControl(Window("achieve"), "back");
    else
      GUI().OnKeyDown(iKey);
    Step(kSettle);
    // The count must rise by exactly one in a pass, so a way out that showed the menu twice would
    // fail too.
    EXPECT_EQ(MenuShows(), ++iMenuShows) << iKey;
    EXPECT_EQ(m_Garden.GetShowMode(), 1) << iKey;
    EXPECT_FALSE(GUI().IsWindowShown("achieve")) << iKey;
  }
}

TEST_F(AchieveTest, OtherKeysAndClicksStayOnTheScreen) {
  Open();
  GUI().OnKeyDown('A');
  ClickControl(Window("achieve"), "title");
  Step(kSettle);
  EXPECT_TRUE(GUI().IsWindowShown("achieve"));
}

TEST_F(AchieveTest, ALayoutWithoutItsListOrSliderBlocksTheScreen) {
  // Each pass builds a window with one of the two controls, so the absence of either one is enough
  // to block the screen.
  for (const char* pHas : {"list0", "slider"}) {
    qel::cWindow* pWindow =
        GUI().CreateWindow(qel::Format("achieve_%s", pHas), std::make_unique<cAchieveWF>());
    // The control joins the window given to its constructor and is owned by it, so nothing here
    // deletes it.
    if (std::string(pHas) == "list0")
      new cSmoothListCtrl(pWindow, pHas);
    else
      new qel::cSliderCtrl(pWindow, pHas);
    pWindow->SetActive(true);
    pWindow->Send(qel::kMsgLaidOut);
    EXPECT_FALSE(dynamic_cast<cAchieveWF*>(pWindow->GetFunction())->IsActive()) << pHas;
  }
  // Both passes write to the same log; the window name in brackets tells their warnings apart.
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[achieve_list0] Some controls not found"), 1);
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[achieve_slider] Some controls not found"), 1);
}

class AchievePopupTest : public GameScreensFixture {
 protected:
  bool Shown() const { return GUI().IsWindowShown("level_achieve"); }
  // Turns seconds into steps at 30 a second. The half rounds to the nearest step, so 4.8 gives 144
  // and 0.3 gives 9 even if the product falls just short of a whole number.
  static int Frames(float fSeconds) { return static_cast<int>(fSeconds * 30.0f + 0.5f); }
};

TEST_F(AchievePopupTest, ThePopupGoesFiveSecondsAfterEachShow) {
  m_Garden.PopupAchieve("achieve_005");
  Step(Frames(4.8f));
  EXPECT_TRUE(Shown());
  EXPECT_GT(Function<cAchievePopupWF>("level_achieve")->GetSecondsLeft(), 0.0f);
  // Shown again before its time ran out: five seconds from the new show.
  m_Garden.PopupAchieve("achieve_019");
  // By now 9.6 seconds have passed since the first show, so the pop-up can only still be there if
  // the second show started the time anew.
  Step(Frames(4.8f));
  EXPECT_TRUE(Shown());
  Step(Frames(0.3f) + kSettle);  // the time runs out, then the fade
  EXPECT_FALSE(Shown());
}

TEST_F(AchievePopupTest, AShowWhileItFadesOutBringsItBackForFiveSeconds) {
  m_Garden.PopupAchieve("achieve_005");
  // 153 steps end 0.1 seconds after the time ran out: the fade has begun, but the window still
  // counts as shown.
  Step(Frames(5.1f));  // fading out
  ASSERT_TRUE(Shown());
  m_Garden.PopupAchieve("achieve_019");
  // Long enough for the old fade to have finished, had the new show not stopped it.
  Step(Frames(4.8f));
  EXPECT_TRUE(Shown());
  Step(Frames(0.3f) + kSettle);
  EXPECT_FALSE(Shown());
}

TEST_F(AchievePopupTest, ThePopupStaysWhenScreensAreShownAndClosed) {
  for (const char* pScreen : {"level", "finish", "options"}) {
    // Every pass starts the five seconds again. The two waits below take 60 steps, or two seconds,
    // so the pop-up cannot go by itself before the last check.
    m_Garden.PopupAchieve("achieve_005");
    m_Garden.ShowWindow(pScreen, 2);
    Step(kSettle);
    EXPECT_TRUE(Shown()) << pScreen;
    EXPECT_TRUE(GUI().IsWindowShown(pScreen)) << pScreen;
    m_Garden.CloseWindows();
    Step(kSettle);
    EXPECT_TRUE(Shown()) << pScreen;
  }
}

TEST_F(AchievePopupTest, EveryNameAndTheStickerLineFitThePopup) {
  const auto* pName = Control<qel::cLabelCtrl>("level_achieve", "name");
  const auto* pTitle = Control<qel::cLabelCtrl>("level_achieve", "title");
  // ExpectFits uses the font without a check, so the test has to stop here if there is none.
  ASSERT_NE(pName->GetFont(), nullptr);
  auto ExpectFits = [](const qel::cLabelCtrl* pLabel) {
    const qel::tTextRect text = qel::cFont::GetTextRect(pLabel->GetFont(), pLabel->GetLabelText(), true);
    // An empty text would fit any label, so it is refused before the sizes are compared.
    EXPECT_FALSE(pLabel->GetLabelText().empty());
    EXPECT_LE(text.m_fWidth, pLabel->GetRect().m_fWidth) << pLabel->GetLabelText();
    EXPECT_LE(pLabel->GetFont()->GetLineHeight(), pLabel->GetRect().m_fHeight) << pLabel->GetLabelText();
  };
  ExpectFits(pTitle);
  // The label has its new text as soon as PopupAchieve returns, so no step is needed between the
  // names.
  for (const tAchievement& record : m_Garden.GetAchievements()) {
    m_Garden.PopupAchieve(record.m_sId);
    ExpectFits(pName);
  }
  // The sticker line goes through the same name label, so it has to keep to the same width.
  m_Garden.PopupAchieveText(qel::GetLocaleString("sticker_found"));
  ExpectFits(pName);
}

}  // namespace
