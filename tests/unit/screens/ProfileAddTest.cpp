/*
 * Checks how a player's name and game mode are entered, judged and stored, first through the two
 * plain name functions and then through the windows. "profile_add" creates a further player, logs
 * on as that player and returns to the list; "profile_new" names the player that already exists at
 * the first start and leads to the menu. A name that is empty after trimming, or already taken,
 * opens the message box instead, and the box's command brings the same window back. The tests read
 * the stored players, the recorded calls and the windows shown, with Settle before a change of
 * screen is checked.
 */
#include <gtest/gtest.h>

#include "game/shell/ProfileValue.h"
#include "tests/unit/screens/ProfileScreensFixture.h"

namespace {

using screenstest::ProfileScreensFixture;
using Calls = std::vector<std::string>;

// The two flags are the expected results for false and true as the second argument of
// IsNameCharacterAccepted.
struct tCharCase {
  char32_t m_cCode;
  bool m_bOther;  // accepted outside the "zh" locale
  bool m_bWrap;   // accepted in it
};

// Neither rule set contains the other: the space, U+00E9, U+4E2D and the tilde pass only outside
// "zh", the underscore only in it.
TEST(ProfileName, CharactersFollowTheLocalesRules) {
  const tCharCase cases[] = {
      {U'a', true, true},        {U'Z', true, true},        {U'7', true, true},        {U' ', true, false},
      {U'\u00E9', true, false},  {U'\u4E2D', true, false},  {U'_', false, true},       {U'@', false, false},
      {U'\u00A3', false, false}, {U'\u2116', false, false}, {U'\u2022', false, false}, {U'"', false, false},
      {U'\\', false, false},     {U'-', false, false},      {U'~', true, false},
  };
  for (const tCharCase& test : cases) {
    // As an integer the code prints in hexadecimal when a check fails, for example e9 for U+00E9.
    const auto uCode = static_cast<uint32_t>(test.m_cCode);
    EXPECT_EQ(IsNameCharacterAccepted(uCode, false), test.m_bOther) << std::hex << uCode;
    EXPECT_EQ(IsNameCharacterAccepted(uCode, true), test.m_bWrap) << std::hex << uCode;
  }
}

// Spaces inside the name stay, and a tab is not trimmed even at the start. A name of spaces alone
// becomes empty, which the window then refuses.
TEST(ProfileName, OnlySpacesAtTheEndsAreTrimmed) {
  EXPECT_EQ(TrimPlayerName("  Ann Lee  "), "Ann Lee");
  EXPECT_EQ(TrimPlayerName("   "), "");
  EXPECT_EQ(TrimPlayerName(""), "");
  EXPECT_EQ(TrimPlayerName("\tAnn"), "\tAnn");
}

class ProfileAddTest : public ProfileScreensFixture {};

TEST_F(ProfileAddTest, ShowingOffersTheDefaultNameInMultiModeWithTheHintHidden) {
  Show("profile_add");
  EXPECT_EQ(Control<qel::cEditSysCtrl>("profile_add", "name")->GetEditText(), "<Player>");
  EXPECT_EQ(Window("profile_add")->GetFocus(), Control<qel::cCtrl>("profile_add", "name"));
  EXPECT_FALSE(Mode("profile_add", "normal")->IsTicked());
  EXPECT_TRUE(Mode("profile_add", "multi")->IsTicked());
  EXPECT_FALSE(Mode("profile_add", "relax")->IsTicked());
  EXPECT_FALSE(Control<qel::cCtrl>("profile_add", "hint_text")->TestFlags(qel::kCtrlVisible));
}

// The window answers 1 for a character it refuses, so the edit control never receives it and the
// name stays as it was. The underscore is among them because the rules outside "zh" apply here.
TEST_F(ProfileAddTest, ARefusedCharacterIsTakenBeforeTheNameSeesIt) {
  Show("profile_add");
  qel::cWindow* pWindow = Window("profile_add");
  for (char32_t c : {U'@', U'_', U'\u00A3'})
    EXPECT_EQ(pWindow->Send(qel::kMsgChar, c), 1) << static_cast<uint32_t>(c);
  EXPECT_EQ(Control<qel::cEditSysCtrl>("profile_add", "name")->GetEditText(), "<Player>");
}

TEST_F(ProfileAddTest, TheModeBoxesActAsOneGroupAndTheHintFollowsThePointer) {
  Show("profile_add");
  qel::cWindow* pWindow = Window("profile_add");
  const auto uRelax = static_cast<uint32_t>(Mode("profile_add", "relax")->GetId());
  // Only the message is sent, without a click on the box, so the window's own handling has to tick
  // "relax" and untick "multi".
  pWindow->Send(qel::kMsgCheckToggled, 1, uRelax);
  EXPECT_FALSE(Mode("profile_add", "multi")->IsTicked());
  EXPECT_TRUE(Mode("profile_add", "relax")->IsTicked());
  pWindow->Send(qel::kMsgMouseEnter, 0, uRelax);
  EXPECT_EQ(Control<qel::cLabelCtrl>("profile_add", "hint_text")->GetLabelText(), "<relax_mode_hint>");
  EXPECT_TRUE(Control<qel::cCtrl>("profile_add", "hint_frame")->TestFlags(qel::kCtrlVisible));
  pWindow->Send(qel::kMsgMouseLeave, 0, uRelax);
  EXPECT_FALSE(Control<qel::cCtrl>("profile_add", "hint_frame")->TestFlags(qel::kCtrlVisible));
  // The hint is hidden by now; entering a control that is not a mode box must not bring it back.
  pWindow->Send(qel::kMsgMouseEnter, 0, static_cast<uint32_t>(pWindow->GetControlIndex("ok")));
  EXPECT_FALSE(Control<qel::cCtrl>("profile_add", "hint_text")->TestFlags(qel::kCtrlVisible));
}

TEST_F(ProfileAddTest, ANewNameIsTrimmedStoredLoggedOnAndTheListShownAgain) {
  Show("profile_add");
  Type("profile_add", "  Ann  ");
  Click("profile_add", "ok");
  // The lookup uses the trimmed name, so it finds nothing if the spaces were stored too. An empty
  // id stops the test before the logon is compared.
  const std::string sId = m_Middle.FindPlayerId("Ann");
  ASSERT_FALSE(sId.empty());
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"logon " + sId}));
  Settle();
  EXPECT_TRUE(Shown("profile_select"));
  EXPECT_FALSE(Shown("profile_add"));
}

TEST_F(ProfileAddTest, AnEmptyOrExistingNameAsksAgainThroughTheBox) {
  AddPlayers(1);  // "P0"
  // The first pair spells out its type to give the list its element type; the second pair relies
  // on it.
  for (const auto& [sTyped, sError] :
       {std::pair<std::string, std::string>{"   ", "<ErrorEmptyPlayerName>"}, {"P0", "<ErrorPlayerExist>"}}) {
    Show("profile_add");
    Type("profile_add", sTyped);
    Click("profile_add", "ok");
    EXPECT_TRUE(Shown("messagebox")) << sTyped;
    EXPECT_EQ(BoxText(), sError);
    EXPECT_EQ(m_pBox->GetCommand(), "profile_add");
    AnswerBox("ok");
    EXPECT_TRUE(Shown("profile_add")) << sTyped;
  }
  // The player present from the start and "P0" make two, so neither refused name was added.
  EXPECT_EQ(m_Middle.GetProfiles().GetPlayers().size(), 2u);
  // The last recorded call may be the removal of the box, but not a logon, which would mean that a
  // refused name had gone through.
  EXPECT_TRUE(m_Middle.m_vCalls.empty() || m_Middle.m_vCalls.back() == "removed messagebox");
}

// "p0" is accepted beside the existing "P0", without an error box.
TEST_F(ProfileAddTest, TheComparisonWithExistingNamesIsCaseSensitive) {
  AddPlayers(1);
  Show("profile_add");
  Type("profile_add", "p0");
  Click("profile_add", "ok");
  EXPECT_FALSE(Shown("messagebox"));
  EXPECT_FALSE(m_Middle.FindPlayerId("p0").empty());
}

TEST_F(ProfileAddTest, CancelChangesNothing) {
  Show("profile_add");
  Type("profile_add", "Bo");
  Click("profile_add", "cancel");
  Settle();
  EXPECT_TRUE(m_Middle.FindPlayerId("Bo").empty());
  EXPECT_TRUE(Shown("profile_select"));
}

// The first start renames the active player instead of adding one: the id stays the same, the
// count stays 1 and " Cy" is stored as "Cy".
TEST_F(ProfileAddTest, TheFirstStartNamesTheFreshPlayerAndStoresTheChosenMode) {
  const std::string sFresh = ActiveId();
  ASSERT_EQ(m_Middle.GetProfiles().GetPlayers().size(), 1u);
  Show("profile_new");
  Type("profile_new", " Cy");
  Window("profile_new")->Send(qel::kMsgCheckToggled, 1, Mode("profile_new", "relax")->GetId());
  Click("profile_new", "ok");
  EXPECT_EQ(m_Middle.GetProfiles().GetPlayers().at(sFresh), "Cy");
  EXPECT_EQ(m_Middle.GetProfiles().GetPlayers().size(), 1u);
  // The choice is stored as the text "relax", while the game and the player's profile hold it as
  // mode 2.
  EXPECT_EQ(GetProfileValue("game_mode").AsString(), "relax");
  // The mode chosen is the one the menu shows, with the player's profile of it in memory.
  EXPECT_EQ(m_pGame->GetLastMode(), 2);
  EXPECT_EQ(m_Middle.GetProfiles().GetActivePlayer()->GetGameMode(), 2);
  // No logon is recorded, since the player being named is already the active one.
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
  Settle();
  EXPECT_TRUE(Shown("menu"));
}

TEST_F(ProfileAddTest, TheFirstStartWithoutANameGoesBackToTheMenu) {
  Show("profile_new");
  GUI().OnKeyDown(qel::kKeyEscape);  // clicks the "cancel" the window lacks
  Step();
  Settle();
  EXPECT_TRUE(Shown("menu"));
  // Leaving with Escape stores nothing: the only player still has an empty name.
  EXPECT_EQ(m_Middle.GetProfiles().GetPlayers().begin()->second, "");
  Show("profile_new");
  Type("profile_new", "");
  Click("profile_new", "ok");
  // The command names this window rather than "profile_add", so the answer returns to the
  // first-start form.
  EXPECT_EQ(m_pBox->GetCommand(), "profile_new");
}

}  // namespace
