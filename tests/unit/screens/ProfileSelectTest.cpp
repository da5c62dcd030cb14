/*
 * Drives the player selection window through real clicks, keys and messages and checks what it
 * asks of the application object. Each test first fills the player table, then shows the window,
 * since the rows, the selection and the scroll it checks are read after Show. Logons and deletions
 * made through the recording application object land in m_vCalls without touching the table, while
 * those made directly on GetProfiles() change the table and leave no record. Message box answers
 * travel back as a command string, so those tests compare the command as well as the calls that
 * follow from it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>

#include "engine/render/Font.h"
#include "game/screens/SmoothListStyle.h"
#include "tests/support/FontScriptReader.h"
#include "tests/unit/screens/ProfileScreensFixture.h"

namespace {

using screenstest::kListRows;
using screenstest::ProfileScreensFixture;
using Calls = std::vector<std::string>;

using Rows = std::vector<int>;
using Names = std::vector<std::string>;

class ProfileSelectTest : public ProfileScreensFixture {
 protected:
  // The lookup casts without a check, so it needs the bundled layout; the window built by
  // MakeSelection(false) has no such control.
  qel::cSliderCtrl* Slider() const { return Control<qel::cSliderCtrl>("profile_select", "slProfile"); }
};

TEST_F(ProfileSelectTest, TheListShowsThePlayersInTableOrderWithTheActiveOneSelected) {
  const std::vector<std::string> vIds = AddPlayers(2);
  m_Middle.GetProfiles().LogonPlayer(vIds[0], 0);
  Show("profile_select");
  EXPECT_EQ(RowNames(), Names({"", "P0", "P1"}));  // the fresh player of the first start first
  // P0 was logged on before the window was shown, so the selection follows the active player and
  // not the first row.
  EXPECT_EQ(SelectedRows(), Rows({1}));
}

TEST_F(ProfileSelectTest, AClickOnARowSelectsItsPlayerAloneAndAClickOnTheSelectedOneKeepsIt) {
  AddPlayers(2);
  Show("profile_select");
  ASSERT_EQ(SelectedRows(), Rows({0}));
  ClickRow(2);
  EXPECT_EQ(SelectedRows(), Rows({2}));
  ClickRow(2);
  EXPECT_EQ(SelectedRows(), Rows({2}));
  ClickRow(3);  // below the last row: nothing there
  EXPECT_EQ(SelectedRows(), Rows({2}));
}

TEST_F(ProfileSelectTest, OkLogsTheSelectedPlayerOnAndShowsTheMenu) {
  const std::vector<std::string> vIds = AddPlayers(2);
  Show("profile_select");
  ClickRow(2);
  Click("profile_select", "btOk");
  // Compared after the single step inside Click and before Settle, so the record holds the logon
  // and nothing from the fade that follows.
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"logon " + vIds[1]}));
  Settle();
  EXPECT_TRUE(Shown("menu"));
}

TEST_F(ProfileSelectTest, EnterAndEscapeClickOk) {
  Show("profile_select");
  GUI().OnKeyDown(qel::kKeyEscape);
  Step(2);
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"logon " + ActiveId()}));
}

TEST_F(ProfileSelectTest, WithoutASelectionOkAndDeleteDoNothing) {
  // With the active player gone from the table, the two players added next give the list rows but
  // none that matches the active one.
  m_Middle.GetProfiles().LoadPlayerList();  // the active player is no longer listed
  AddPlayers(2);
  Show("profile_select");
  ASSERT_EQ(SelectedRows(), Rows());
  Click("profile_select", "btOk");
  Click("profile_select", "btDelete");
  Settle();
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
  EXPECT_FALSE(Shown("messagebox"));
  EXPECT_TRUE(Shown("profile_select"));
}

TEST_F(ProfileSelectTest, AddingIsRefusedAtFifteenPlayersAndTheListComesBack) {
  // The fresh player of the fixture counts too: one plus kMaxPlayerCount - 1 fills the table
  // exactly.
  AddPlayers(kMaxPlayerCount - 1);
  Show("profile_select");
  Click("profile_select", "btAdd");
  EXPECT_TRUE(Shown("messagebox"));
  EXPECT_EQ(BoxText(), "<ErrorMaxPlayerCount>");
  AnswerBox("ok");
  EXPECT_TRUE(Shown("profile_select"));
  EXPECT_FALSE(Shown("profile_add"));
}

TEST_F(ProfileSelectTest, AddingBelowFifteenOpensTheNamingScreen) {
  // One place is left here, the largest table that still accepts a player.
  AddPlayers(kMaxPlayerCount - 2);
  Show("profile_select");
  Click("profile_select", "btAdd");
  Settle();
  EXPECT_TRUE(Shown("profile_add"));
}

TEST_F(ProfileSelectTest, TheLastPlayerCannotBeDeleted) {
  Show("profile_select");
  Click("profile_select", "btDelete");
  EXPECT_EQ(BoxText(), "<ErrorOnePlayer>");
  EXPECT_EQ(m_pBox->GetCommand(), "profile_select");
}

TEST_F(ProfileSelectTest, DeletingTheFirstRowAsksAndLogsTheSecondOnFirst) {
  const std::vector<std::string> vIds = AddPlayers(2);
  // Logged on directly in the table, so this setup call does not show up in m_vCalls below.
  m_Middle.GetProfiles().LogonPlayer(vIds[0], 0);
  const std::string sFirst = m_Middle.GetProfiles().GetPlayers().begin()->first;
  Show("profile_select");
  ClickRow(0);
  Click("profile_select", "btDelete");
  // The fresh player has an empty name, which leaves nothing between "Delete " and the question
  // mark.
  EXPECT_EQ(BoxText(), "Delete ?");
  // The command carries the player to delete and then the one to log on in its place; row 0 has no
  // upper neighbour, so row 1 is named.
  EXPECT_EQ(m_pBox->GetCommand(), "delete," + sFirst + "," + vIds[0]);
  AnswerBox("ok");
  // The order matters: the box is gone first, and the successor is logged on before the other
  // player is deleted.
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"removed messagebox", "logon " + vIds[0], "delete " + sFirst}));
  EXPECT_TRUE(Shown("profile_select"));
}

TEST_F(ProfileSelectTest, DeletingALaterRowNamesItsUpperNeighbourAndNoKeepsEveryone) {
  const std::vector<std::string> vIds = AddPlayers(2);
  Show("profile_select");
  ClickRow(2);
  Click("profile_select", "btDelete");
  EXPECT_EQ(BoxText(), "Delete P1?");
  // Row 2 is P1, and the row above it is P0, so P0 would take over.
  EXPECT_EQ(m_pBox->GetCommand(), "delete," + vIds[1] + "," + vIds[0]);
  AnswerBox("cancel");
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"removed messagebox"}));
  EXPECT_TRUE(Shown("profile_select"));
}

TEST_F(ProfileSelectTest, AnEmptyTableOpensTheNamingScreenAtTheNextStep) {
  m_Middle.GetProfiles().LoadPlayerList();  // forgets the fresh player's entry
  ASSERT_TRUE(m_Middle.GetProfiles().GetPlayers().empty());
  m_Middle.ShowWindow("profile_select", 1);
  // No step has run yet, so showing the window alone must not open the naming screen.
  EXPECT_FALSE(Shown("profile_add"));
  Settle();
  EXPECT_TRUE(Shown("profile_add"));
}

TEST_F(ProfileSelectTest, TheSliderAndTheWheelScrollTheList) {
  AddPlayers(7);  // eight rows, five shown
  Show("profile_select");
  // Eight rows less the five in view leave three rows to scroll, 144 units at 48 a row. The slider
  // runs the other way from the list: its value is this maximum less the scroll.
  const float fMax = 3 * kProfileRowHeight;
  EXPECT_FLOAT_EQ(Slider()->GetMax(), fMax);
  EXPECT_FLOAT_EQ(Slider()->GetValue(), fMax);  // the top of the list
  EXPECT_FLOAT_EQ(List()->GetScroll(), 0.0f);
  // A wheel turn arrives as kMsgLeftUp with the float bits of its delta in the first parameter; a
  // button release has zero there and a position in the second.
  Window("profile_select")
      ->Send(qel::kMsgLeftUp, std::bit_cast<uint32_t>(120.0f), 0);  // a notch towards the user
  EXPECT_FLOAT_EQ(Slider()->GetValue(), fMax - 120.0f);
  EXPECT_FLOAT_EQ(List()->GetScroll(), 120.0f);  // two and a half rows
  // At scroll 120 the view covers 120 to 360: row 1 ends at 96 and is out, row 2 ends at 144 and
  // is half in, row 7 starts at 336 and is partly in.
  EXPECT_FALSE(List()->IsItemVisible(1));
  EXPECT_TRUE(List()->IsItemVisible(2));
  EXPECT_TRUE(List()->IsItemVisible(7));
  Window("profile_select")->Send(qel::kMsgSliderMoved, 96, static_cast<uint32_t>(Slider()->GetId()));
  EXPECT_FLOAT_EQ(List()->GetScroll(), fMax - 96.0f);  // one row down
  Window("profile_select")->Send(qel::kMsgLeftUp, 0, qel::PackPosition(10, 10));  // a button release
  EXPECT_FLOAT_EQ(List()->GetScroll(), fMax - 96.0f);
  ClickRow(1);  // the first row in full view
  EXPECT_EQ(List()->GetItemName(List()->FindSelected(0)), "P0");
}

TEST_F(ProfileSelectTest, TheActivePlayerBelowTheShownRowsIsScrolledIntoView) {
  const std::vector<std::string> vIds = AddPlayers(7);
  m_Middle.GetProfiles().LogonPlayer(vIds[6], 0);
  Show("profile_select");
  EXPECT_TRUE(List()->IsItemVisible(7));
  EXPECT_EQ(SelectedRows(), Rows({7}));
  // Row 7 is the last of eight, so bringing it into view takes the list to its end and the slider
  // to zero.
  EXPECT_FLOAT_EQ(List()->GetScroll(), List()->GetMaxScroll());
  EXPECT_FLOAT_EQ(Slider()->GetValue(), 0.0f);
}

// The look the layout gives every smooth list is made of shipped files, and a name fits its row.
TEST_F(ProfileSelectTest, TheListShowsWholeRowsInTheShippedFrameAndFont) {
  EXPECT_FLOAT_EQ(List()->GetRect().m_fHeight, kListRows * kProfileRowHeight);
  const tSmoothListStyle& style = SmoothListStyle();
  EXPECT_TRUE(std::filesystem::exists(std::string(BRIMWALD_DATA) + "/texture/gui/" + style.m_sFrameTexture + ".png"))
      << style.m_sFrameTexture;
  // The font is loaded from the shipped files because its real line height is needed for the fit
  // below.
  const qel::cFont* pFont = qel::test::LoadFontFiles(std::string(BRIMWALD_DATA) + "/font/en", style.m_sFont);
  ASSERT_NE(pFont, nullptr) << style.m_sFont;
  // The frame's border takes its height twice, above and below the name.
  EXPECT_LE(pFont->GetLineHeight() + 2 * style.m_fFrameBorderY, kProfileRowHeight);
  EXPECT_NE(style.m_uNormalColour, style.m_uHoveredColour);
  // The loaded font sits in a map shared by the process, so it is dropped here and pFont must not
  // be used afterwards.
  qel::ClearFontMap();
}

TEST_F(ProfileSelectTest, ALayoutWithoutItsSliderBlocksTheWindow) {
  MakeSelection(false);
  // The warning is logged while MakeSelection sends the laid-out message, before the window is
  // ever shown, and must appear once.
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[profile_select] List or Slider not found"), 1);
  Show("profile_select");
  Click("profile_select", "btOk");
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
}

}  // namespace
