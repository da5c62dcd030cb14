#include <gtest/gtest.h>

#include <bit>

#include "game/screens/ProfileList.h"
#include "tests/unit/screens/ProfileScreensFixture.h"

namespace {

using screenstest::kListRows;
using screenstest::ProfileScreensFixture;
using Calls = std::vector<std::string>;

class ProfileSelectTest : public ProfileScreensFixture {
 protected:
  // Makes the player of that row the only selected one, as a click on its row would.
  void SelectRow(int iRow) {
    Window("profile_select")->Send(qel::kMsgCheckToggled, 1, static_cast<uint32_t>(Row(iRow)->GetId()));
  }
  qel::cSliderCtrl* Slider() const { return Control<qel::cSliderCtrl>("profile_select", "slProfile"); }
};

TEST_F(ProfileSelectTest, TheListShowsThePlayersInTableOrderWithTheActiveOneSelected) {
  const std::vector<std::string> vIds = AddPlayers(2);
  m_Middle.GetProfiles().LogonPlayer(vIds[0], 0);
  Show("profile_select");
  EXPECT_EQ(Row(0)->GetCaption().GetLabelText(), "");  // the fresh player of the first start
  EXPECT_EQ(Row(1)->GetCaption().GetLabelText(), "P0");
  EXPECT_EQ(Row(2)->GetCaption().GetLabelText(), "P1");
  EXPECT_FALSE(Row(3)->TestFlags(qel::kCtrlVisible));
  EXPECT_TRUE(Row(1)->IsTicked());
  EXPECT_FALSE(Row(0)->IsTicked());
}

TEST_F(ProfileSelectTest, OkLogsTheSelectedPlayerOnAndShowsTheMenu) {
  const std::vector<std::string> vIds = AddPlayers(2);
  Show("profile_select");
  SelectRow(2);
  EXPECT_FALSE(Row(0)->IsTicked());
  Click("profile_select", "btOk");
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"logon " + vIds[1]}));
  Settle();
  EXPECT_TRUE(Shown("menu"));
}

TEST_F(ProfileSelectTest, EnterAndEscapeClickOk) {
  Show("profile_select");
  GUI().OnKeyDown(kKeyEscape);
  Step(2);
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"logon " + ActiveId()}));
}

TEST_F(ProfileSelectTest, WithoutASelectionOkAndDeleteDoNothing) {
  m_Middle.GetProfiles().LoadPlayerList();  // the active player is no longer listed
  AddPlayers(2);
  Show("profile_select");
  ASSERT_FALSE(Row(0)->IsTicked());
  ASSERT_FALSE(Row(1)->IsTicked());
  Click("profile_select", "btOk");
  Click("profile_select", "btDelete");
  Settle();
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
  EXPECT_FALSE(Shown("messagebox"));
  EXPECT_TRUE(Shown("profile_select"));
}

TEST_F(ProfileSelectTest, AddingIsRefusedAtFifteenPlayersAndTheListComesBack) {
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
  m_Middle.GetProfiles().LogonPlayer(vIds[0], 0);
  const std::string sFirst = m_Middle.GetProfiles().GetPlayers().begin()->first;
  Show("profile_select");
  SelectRow(0);
  Click("profile_select", "btDelete");
  EXPECT_EQ(BoxText(), "Delete ?");
  EXPECT_EQ(m_pBox->GetCommand(), "delete," + sFirst + "," + vIds[0]);
  AnswerBox("ok");
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"removed messagebox", "logon " + vIds[0], "delete " + sFirst}));
  EXPECT_TRUE(Shown("profile_select"));
}

TEST_F(ProfileSelectTest, DeletingALaterRowNamesItsUpperNeighbourAndNoKeepsEveryone) {
  const std::vector<std::string> vIds = AddPlayers(2);
  Show("profile_select");
  SelectRow(2);
  Click("profile_select", "btDelete");
  EXPECT_EQ(BoxText(), "Delete P1?");
  EXPECT_EQ(m_pBox->GetCommand(), "delete," + vIds[1] + "," + vIds[0]);
  AnswerBox("cancel");
  EXPECT_EQ(m_Middle.m_vCalls, Calls({"removed messagebox"}));
  EXPECT_TRUE(Shown("profile_select"));
}

TEST_F(ProfileSelectTest, AnEmptyTableOpensTheNamingScreenAtTheNextStep) {
  m_Middle.GetProfiles().LoadPlayerList();  // forgets the fresh player's entry
  ASSERT_TRUE(m_Middle.GetProfiles().GetPlayers().empty());
  m_Middle.ShowWindow("profile_select", 1);
  EXPECT_FALSE(Shown("profile_add"));
  Settle();
  EXPECT_TRUE(Shown("profile_add"));
}

TEST_F(ProfileSelectTest, TheSliderAndTheWheelScrollTheList) {
  AddPlayers(7);  // eight rows, five shown
  Show("profile_select");
  const float fMax = 3 * kProfileRowHeight;
  EXPECT_FLOAT_EQ(Slider()->GetMax(), fMax);
  EXPECT_FLOAT_EQ(Slider()->GetValue(), fMax);  // the top of the list
  EXPECT_EQ(Row(0)->GetCaption().GetLabelText(), "");
  Window("profile_select")
      ->Send(qel::kMsgLeftUp, std::bit_cast<uint32_t>(120.0f), 0);  // a notch towards the user
  EXPECT_FLOAT_EQ(Slider()->GetValue(), fMax - 120.0f);
  EXPECT_EQ(Row(0)->GetCaption().GetLabelText(), "P2");  // 120 units: two and a half rows, rounded up
  Window("profile_select")->Send(qel::kMsgSliderMoved, 96, static_cast<uint32_t>(Slider()->GetId()));
  EXPECT_EQ(Row(0)->GetCaption().GetLabelText(), "P0");  // 144 - 96 units: one row down
  Window("profile_select")->Send(qel::kMsgLeftUp, 0, qel::PackPosition(10, 10));  // a button release
  EXPECT_EQ(Row(0)->GetCaption().GetLabelText(), "P0");
}

TEST_F(ProfileSelectTest, TheActivePlayerBelowTheShownRowsIsScrolledIntoView) {
  const std::vector<std::string> vIds = AddPlayers(7);
  m_Middle.GetProfiles().LogonPlayer(vIds[6], 0);
  Show("profile_select");
  EXPECT_EQ(Row(kListRows - 1)->GetCaption().GetLabelText(), "P6");
  EXPECT_TRUE(Row(kListRows - 1)->IsTicked());
  EXPECT_FLOAT_EQ(Slider()->GetValue(), 0.0f);
}

TEST_F(ProfileSelectTest, ALayoutWithoutItsSliderBlocksTheWindow) {
  MakeSelection(false);
  EXPECT_EQ((*m_pLog)->CountText("GUI", qel::kLogWarning, "[profile_select] List or Slider not found"), 1);
  Show("profile_select");
  Click("profile_select", "btOk");
  EXPECT_TRUE(m_Middle.m_vCalls.empty());
}

}  // namespace
