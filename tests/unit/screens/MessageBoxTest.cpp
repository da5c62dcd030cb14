#include <gtest/gtest.h>

#include <cerrno>

#include "engine/platform/api/Keys.h"
#include "game/screens/ClickControl.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/SaveNotice.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::cCountingAction;
using screenstest::ScreensFixture;
using Calls = std::vector<std::string>;

constexpr int kAskYesNo = kBoxIconQuestion | kBoxButtonsYesNo;  // 0x408
constexpr int kErrorOk = kBoxIconError | kBoxButtonOk;          // 0x101

struct tStyleCase {
  int m_iStyle;
  std::string m_sIcon;
  bool m_bButtons;
  std::string m_sFirst;
  std::string m_sSecond;
};

TEST(MessageBoxStyle, IconAndButtonsComeFromTheExactByteValues) {
  const tStyleCase cases[] = {
      {0x101, "icon_error", true, "Ok", ""},
      {0x102, "icon_info", true, "Ok", ""},
      {0x204, "icon_warning", true, "Ok", "Cancel"},
      {0x408, "icon_question", true, "Yes", "No"},
      {0x003, "", false, "", ""},
      {0x600, "", false, "", ""},
      {0x010, "", false, "", ""},
      {0x10008, "icon_question", false, "", ""},
  };
  for (const tStyleCase& test : cases) {
    EXPECT_EQ(MessageBoxIcon(test.m_iStyle), test.m_sIcon) << std::hex << test.m_iStyle;
    const char* pFirst = "";
    const char* pSecond = "";
    EXPECT_EQ(MessageBoxButtons(test.m_iStyle, pFirst, pSecond), test.m_bButtons)
        << std::hex << test.m_iStyle;
    EXPECT_EQ(pFirst, test.m_sFirst) << std::hex << test.m_iStyle;
    EXPECT_EQ(pSecond, test.m_sSecond) << std::hex << test.m_iStyle;
  }
}

TEST_F(ScreensFixture, AQuestionShowsTheQuestionIconWithYesAndNo) {
  qel::SetLocaleString("MessageTitleQuestion", "Are you sure?");
  EXPECT_TRUE(
      m_Middle.ShowMessageBox(kAskYesNo, "Leave the game?\nYour progress is saved.", "exit_game", nullptr));
  EXPECT_TRUE(Shown("messagebox"));
  EXPECT_EQ(TextureOf("icon"), "icon_question");
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "title")->GetLabelText(), "Are you sure?");
  EXPECT_EQ(CaptionOf("ok"), "Yes");
  EXPECT_EQ(CaptionOf("cancel"), "No");
  EXPECT_TRUE(Visible("cancel"));
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line0")->GetLabelText(), "Leave the game?");
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line1")->GetLabelText(), "Your progress is saved.");
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line2")->GetLabelText(), "");
  EXPECT_EQ(m_pBox->GetCommand(), "exit_game");
  EXPECT_EQ(m_Middle.GetShowMode(), 1);
}

TEST_F(ScreensFixture, AnErrorShowsOneOkButtonAndAStyleWithoutIconShowsNone) {
  m_Middle.ShowMessageBox(kErrorOk, "Broken", "profile_select", nullptr);
  EXPECT_EQ(TextureOf("icon"), "icon_error");
  EXPECT_EQ(CaptionOf("ok"), "Ok");
  EXPECT_FALSE(Visible("cancel"));
  m_Middle.ShowMessageBox(0x3, "Plain", "", nullptr);
  EXPECT_FALSE(Visible("icon"));
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "title")->GetLabelText(), "");
  // The button byte 0 sets no buttons: they stay as they were.
  EXPECT_EQ(CaptionOf("ok"), "Ok");
  EXPECT_FALSE(Visible("cancel"));
}

// A lone button stands halfway between the two places of the layout; with two, each in its own.
TEST_F(ScreensFixture, ALoneOkStandsInTheMiddleOfTheButtonRow) {
  const float fOk = Control<qel::cCtrl>("messagebox", "ok")->GetRect().m_fX;
  const float fCancel = Control<qel::cCtrl>("messagebox", "cancel")->GetRect().m_fX;
  ASSERT_LT(fOk, fCancel);
  m_Middle.ShowMessageBox(kErrorOk, "Broken", "", nullptr);
  EXPECT_FLOAT_EQ(Control<qel::cCtrl>("messagebox", "ok")->GetRect().m_fX, (fOk + fCancel) / 2);
  m_Middle.ShowMessageBox(kAskYesNo, "Sure?", "", nullptr);
  EXPECT_FLOAT_EQ(Control<qel::cCtrl>("messagebox", "ok")->GetRect().m_fX, fOk);
}

TEST_F(ScreensFixture, LongerTextsThanLabelsKeepTheirFirstLinesAndShorterOnesEmptyTheRest) {
  m_Middle.ShowMessageBox(kErrorOk, "a\nb\nc\nd", "", nullptr);
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line2")->GetLabelText(), "c");
  m_Middle.ShowMessageBox(kErrorOk, "only", "", nullptr);
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line0")->GetLabelText(), "only");
  EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line1")->GetLabelText(), "");
}

// How the box is closed, with the style shown, and the answer it leaves.
struct tAnswerCase {
  const char* m_pName;
  int m_iStyle;
  int m_iKey;              // 0: a click
  const char* m_pClicked;  // the button clicked
  int m_iAnswer;
};

TEST_F(ScreensFixture, ButtonsAndKeysGiveTheAnswers) {
  const tAnswerCase cases[] = {
      {"ok", kAskYesNo, 0, "ok", kAnswerFirst},
      {"cancel", kAskYesNo, 0, "cancel", kAnswerSecond},
      {"Enter", kAskYesNo, 13, "", kAnswerFirst},
      {"Escape", kAskYesNo, 27, "", kAnswerSecond},
      {"Escape without a second button", kErrorOk, 27, "", kAnswerFirst},
  };
  EXPECT_EQ(m_pBox->GetAnswer(), kAnswerSecond);  // before any answer
  for (const tAnswerCase& test : cases) {
    m_Middle.ShowMessageBox(test.m_iStyle, "Sure?", "", nullptr);
    Settle();
    // The answer of the box before is kept until this one is given.
    if (test.m_iKey) {
      EXPECT_EQ(m_pGame->OnKeyDown(test.m_iKey), 1) << test.m_pName;
    } else {
      EXPECT_TRUE(ClickControl(Window("messagebox"), test.m_pClicked));
    }
    Settle();
    EXPECT_FALSE(Shown("messagebox")) << test.m_pName;
    EXPECT_EQ(m_pBox->GetAnswer(), test.m_iAnswer) << test.m_pName;
  }
}

TEST_F(ScreensFixture, TheBoxFadesOutBeforeItIsRemoved) {
  m_Middle.ShowMessageBox(kAskYesNo, "Sure?", "", nullptr);
  Settle();
  m_pGame->OnKeyDown(13);
  Step(2);  // the click arrives; the fade starts
  EXPECT_TRUE(Shown("messagebox"));
  EXPECT_FALSE(m_pBox->IsActive());
  // Escape passes the fading box by, to the windows under it (none here): no second answer.
  EXPECT_EQ(m_pGame->OnKeyDown(27), 0);
  Settle();
  EXPECT_FALSE(Shown("messagebox"));
  EXPECT_EQ(m_pBox->GetAnswer(), kAnswerFirst);
  EXPECT_EQ(m_Middle.m_vCalls, (Calls{"removed messagebox"}));
}

TEST_F(ScreensFixture, TheMessageBoxKeepsTheScreenUnderItShown) {
  m_Middle.ShowWindow("level_achieve", 2);
  m_Middle.ShowWindow("menu", 1);
  Settle();
  ASSERT_TRUE(Shown("menu"));
  m_Middle.ShowMessageBox(kAskYesNo, "Sure?", "", nullptr);
  Settle();
  EXPECT_TRUE(Shown("menu"));
  EXPECT_TRUE(Shown("messagebox"));
  EXPECT_EQ(GUI().GetShownWindows().back()->GetName(), "messagebox");
  // Any other screen closes the ones shown, but not the achievement pop-up.
  m_Middle.ShowWindow("profile_select", 1);
  Settle();
  EXPECT_FALSE(Shown("menu"));
  EXPECT_FALSE(Shown("messagebox"));
  EXPECT_TRUE(Shown("profile_select"));
  EXPECT_TRUE(Shown("level_achieve"));
}

// A notice tells of a failure that a screen change may follow: the screens shown after it stay
// under it until it is answered, and then it closes as any box does.
TEST_F(ScreensFixture, ANoticeStaysInFrontOfTheScreensShownAfterIt) {
  m_Middle.ShowWindow("menu", 1);
  EXPECT_TRUE(m_Middle.ShowNotice("Not saved"));
  EXPECT_EQ(TextureOf("icon"), "icon_error");
  EXPECT_FALSE(Visible("cancel"));
  Settle();
  m_Middle.ShowWindow("profile_select", 1);
  m_Middle.CloseWindows();
  m_Middle.ShowWindow("level", 2);
  Settle();
  EXPECT_FALSE(Shown("menu"));
  EXPECT_TRUE(Shown("level"));
  ASSERT_TRUE(Shown("messagebox"));
  EXPECT_EQ(GUI().GetShownWindows().back()->GetName(), "messagebox");
  EXPECT_TRUE(m_Middle.IsNoticeOpen());
  EXPECT_TRUE(ClickControl(Window("messagebox"), "ok"));
  Settle();
  EXPECT_FALSE(Shown("messagebox"));
  EXPECT_FALSE(m_Middle.IsNoticeOpen());
  EXPECT_TRUE(Shown("level"));
  // Any other box is no notice: a screen change closes it.
  m_Middle.ShowMessageBox(kAskYesNo, "Sure?", "", nullptr);
  Settle();
  m_Middle.ShowWindow("menu", 1);
  Settle();
  EXPECT_FALSE(Shown("messagebox"));
}

// The cause of a failed save by its system error, and its notice.
TEST(SaveNotice, EachSystemErrorHasItsCauseAndEachCauseItsText) {
  const std::pair<int, tSaveFault> kCases[] = {
      {ENOSPC, kSaveFaultDiskFull}, {EDQUOT, kSaveFaultDiskFull}, {EFBIG, kSaveFaultDiskFull},
      {EROFS, kSaveFaultReadOnly},  {EACCES, kSaveFaultReadOnly}, {EPERM, kSaveFaultReadOnly},
      {EIO, kSaveFaultOther},       {0, kSaveFaultOther},
  };
  for (const auto& [iError, eFault] : kCases) EXPECT_EQ(SaveFaultOf(iError), eFault) << iError;
  EXPECT_STREQ(SaveFaultText(kSaveFaultDiskFull), "SaveFailedDiskFull");
  EXPECT_STREQ(SaveFaultText(kSaveFaultReadOnly), "SaveFailedReadOnly");
  EXPECT_STREQ(SaveFaultText(kSaveFaultOther), "SaveFailed");
  EXPECT_EQ(SaveFaultText(kSaveFaultNone), nullptr);
}

// A failed save is told in a notice once for each cause in a run, not at every save.
TEST_F(ScreensFixture, AFailedSaveIsToldOnceForEachCause) {
  qel::SetLocaleString("SaveFailedReadOnly", "Read only");
  qel::SetLocaleString("SaveFailedDiskFull", "Disk full");
  cSaveNotice& notice = m_Middle.GetSaveNotice();
  struct tSave {
    bool m_bSaved;
    int m_iError;
    const char* m_pTold;  // the notice's first line, or null for none
  };
  const tSave kSaves[] = {{true, 0, nullptr},      {false, EACCES, "Read only"}, {false, EROFS, nullptr},
                          {true, 0, nullptr},      {false, EPERM, nullptr},      {false, ENOSPC, "Disk full"},
                          {false, EDQUOT, nullptr}};
  for (const tSave& save : kSaves) {
    notice.Report(save.m_bSaved, save.m_iError);
    EXPECT_EQ(Shown("messagebox"), save.m_pTold != nullptr) << save.m_iError;
    if (save.m_pTold) {
      EXPECT_EQ(Control<qel::cLabelCtrl>("messagebox", "line0")->GetLabelText(), save.m_pTold);
      EXPECT_TRUE(m_Middle.IsNoticeOpen());
    }
    m_pGame->OnKeyDown(qel::kKeyEnter);
    Settle();
  }
}

TEST_F(ScreensFixture, TheOpenBoxHoldsOnePauseAndTheCounterNeverGoesBelowZero) {
  m_Middle.ShowMessageBox(kAskYesNo, "Sure?", "", nullptr);
  EXPECT_EQ(m_pGame->GetPauseCounter(), 1);
  m_Middle.ShowMessageBox(kAskYesNo, "Still sure?", "", nullptr);  // shown again while open
  EXPECT_EQ(m_pGame->GetPauseCounter(), 1);
  const int iTicks = m_pScene->m_iTicks;
  Settle();
  EXPECT_EQ(m_pScene->m_iTicks, iTicks);  // the scene under the box stands still
  m_pGame->OnKeyDown(27);
  Settle();
  EXPECT_EQ(m_pGame->GetPauseCounter(), 0);
  EXPECT_GT(m_pScene->m_iTicks, iTicks);

  // A change of focus clears the counter while the box is open; closing it keeps it at 0.
  m_Middle.ShowMessageBox(kAskYesNo, "Sure?", "", nullptr);
  m_pGame->SetFocus("map");
  EXPECT_EQ(m_pGame->GetPauseCounter(), 0);
  m_pGame->OnKeyDown(13);
  Settle();
  EXPECT_EQ(m_pGame->GetPauseCounter(), 0);
}

// A command answered one way, and what the application object did then.
struct tCommandCase {
  const char* m_pCommand;
  int m_iKey;  // 13 answers with the first button, 27 with the second
  Calls m_vCalls;
  const char* m_pShown;  // the screen shown afterwards, or ""
  int m_iMode;
  int m_iQuits;
};

TEST_F(ScreensFixture, TheAnswerCarriesOutTheCommand) {
  const tCommandCase cases[] = {
      {"exit_game", 13, {}, "", 0, 1},
      {"exit_game", 27, {}, "menu", 1, 0},
      {"delete,p2,p1", 13, {"logon p1", "delete p2"}, "profile_select", 1, 0},
      {"delete,p2,p1", 27, {}, "profile_select", 1, 0},
      {"profile_select", 13, {}, "profile_select", 1, 0},
      {"profile_add", 27, {}, "", 0, 0},  // no such window here: the GUI only logs it
      {"level_leaving_confirmation", 27, {}, "level", 2, 0},
      {"shop0", 13, {}, "", 0, 0},
      {"", 13, {}, "", 0, 0},
  };
  for (const tCommandCase& test : cases) {
    m_Middle.ShowWindow("level_achieve", 0);  // stays up, so the GUI never runs empty
    Settle();
    m_Middle.m_vCalls.clear();
    m_Middle.ShowMessageBox(kAskYesNo, "Sure?", test.m_pCommand, nullptr);
    Settle();
    m_pGame->OnKeyDown(test.m_iKey);
    Settle();
    Calls vExpected = test.m_vCalls;
    vExpected.insert(vExpected.begin(), "removed messagebox");
    if (*test.m_pShown) {
      EXPECT_TRUE(Shown(test.m_pShown)) << test.m_pCommand << " " << test.m_iKey;
      EXPECT_EQ(m_Middle.GetShowMode(), test.m_iMode) << test.m_pCommand;
    }
    EXPECT_EQ(QuitRequests(), test.m_iQuits) << test.m_pCommand << " " << test.m_iKey;
    // Other removals than the box's (the screens closed by the command) do nothing more.
    Calls vCalls;
    for (const std::string& sCall : m_Middle.m_vCalls)
      if (sCall.rfind("removed ", 0) != 0 || sCall == "removed messagebox") vCalls.push_back(sCall);
    EXPECT_EQ(vCalls, vExpected) << test.m_pCommand << " " << test.m_iKey;
    m_Middle.CloseWindows();
    Settle();
  }
}

TEST_F(ScreensFixture, ConfirmingRunsTheActionAndTheNextBoxDeletesIt) {
  int iRuns = 0;
  int iDeleted = 0;
  m_Middle.ShowMessageBox(kAskYesNo, "Restart?", "level_restart_confirmation",
                          new cCountingAction(&iRuns, &iDeleted));
  Settle();
  m_pGame->OnKeyDown(13);
  Settle();
  EXPECT_EQ(iRuns, 1);
  EXPECT_FALSE(Shown("level"));  // the level is not shown again
  EXPECT_EQ(iDeleted, 0);        // the box keeps it until the next one
  m_Middle.ShowMessageBox(kErrorOk, "Next", "", nullptr);
  EXPECT_EQ(iDeleted, 1);
  EXPECT_EQ(m_pBox->GetAction(), nullptr);

  m_pGame->OnKeyDown(13);
  Settle();
  m_Middle.ShowMessageBox(kAskYesNo, "Restart?", "level_restart_confirmation",
                          new cCountingAction(&iRuns, &iDeleted));
  Settle();
  m_pGame->OnKeyDown(27);
  Settle();
  EXPECT_EQ(iRuns, 1);  // "No" leaves the action unrun and shows the level again
  EXPECT_TRUE(Shown("level"));
  EXPECT_EQ(m_Middle.GetShowMode(), 2);
  m_pBox->SetAction(nullptr);  // the counters do not outlive the test
  EXPECT_EQ(iDeleted, 2);
}

TEST_F(ScreensFixture, ACorruptedProfileFocusesTheWorldMap) {
  m_Middle.ShowMessageBox(kErrorOk, "Corrupted", "profile_corrupted", nullptr);
  Settle();
  m_pGame->OnKeyDown(13);
  Settle();
  ASSERT_NE(m_pGame->GetFocusedWidget(), nullptr);
  EXPECT_EQ(m_pGame->GetFocusedWidget()->GetName(), "map");
}

TEST_F(ScreensFixture, WithoutABoxNothingIsShownAndTheActionIsFreed) {
  m_Middle.SetMessageBoxWF(nullptr);
  int iRuns = 0;
  int iDeleted = 0;
  EXPECT_FALSE(
      m_Middle.ShowMessageBox(kAskYesNo, "Sure?", "exit_game", new cCountingAction(&iRuns, &iDeleted)));
  EXPECT_EQ(iDeleted, 1);
  EXPECT_FALSE(Shown("messagebox"));
}

TEST_F(ScreensFixture, SettersWaitForTheLaidOutWindow) {
  cMessageBoxWF box;
  EXPECT_EQ(box.SetIcon("icon_info", "icon_info"), 1);
  EXPECT_EQ(box.SetText("text", ""), 1);
  EXPECT_EQ(box.SetButtons("Ok", ""), 1);
  EXPECT_EQ(box.GetAnswer(), kAnswerSecond);
  EXPECT_EQ(box.GetCommand(), "");
  EXPECT_EQ(box.GetAction(), nullptr);
}

}  // namespace

namespace {

using screenstest::ScreensFixture;

TEST_F(ScreensFixture, ALayoutWithATextControlGetsTheWholeTextThereAndLeavesTheLinesAlone) {
  auto pFunction = std::make_unique<cMessageBoxWF>();
  cMessageBoxWF& box = *pFunction;
  qel::cWindow* pWindow = GUI().CreateWindow("bigbox", std::move(pFunction));
  auto* pText = new qel::cLabelCtrl(pWindow, "text");
  auto* pLine = new qel::cLabelCtrl(pWindow, "line0");
  pLine->SetText("kept", 0);
  pWindow->Send(qel::kMsgLaidOut);
  EXPECT_EQ(box.SetText("first\nsecond", "Title"), 0);
  EXPECT_EQ(pText->GetLabelText(), "first\nsecond");
  EXPECT_EQ(pLine->GetLabelText(), "kept");
}

}  // namespace
