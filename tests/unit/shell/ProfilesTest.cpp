/*
 * Checks the set of players as a whole: the list file, the active player, and making, switching
 * and deleting players. Tests lay out a profile folder by hand or through a first cProfiles, call
 * Start, which reads the list and logs on the active player or a fresh one, then compare the
 * tables, the log and the disk. The list in info.dat and the folders beside it can disagree, and
 * several tests set up just that. Ids taken from the list or from a caller become paths, so those
 * not in the game's form are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/FileSystem.h"
#include "game/shell/GameMode.h"
#include "game/shell/PlayerList.h"
#include "game/shell/Profiles.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

using namespace shelltest;

class ProfilesTest : public cProfileFolderTest {
 protected:
  // A missing or unreadable file gives an empty list, so the test that compares it fails on the
  // contents.
  tPlayerList ReadListFile() {
    std::vector<uint8_t> vPayload;
    tPlayerList list;
    if (qel::cDataManager::ReadBuffer(&vPayload, App("profile/info.dat"), true) == qel::kReadDone)
      DecodePlayerList(vPayload, &list);
    return list;
  }
  void WriteListFile(const tPlayerList& list) {
    fs::create_directories(App("profile"));
    // The list is stored with a checksum but not compressed, unlike the profile files.
    WriteWholeFile(App("profile/info.dat"), CrcFile(ToText(EncodePlayerList(list))));
  }
  // Ann (active) and Bea, each with a profile of mode 0.
  void WriteAnnAndBea() {
    tPlayerList list;
    // Ids 0 and 1 are in use, so 2 is the next free number.
    list.m_iNextNumber = 2;
    AddPlayerOnDisk(list, "plr000", "Ann");
    AddPlayerOnDisk(list, "plr001", "Bea");
    list.m_sActiveId = "plr000";
    WriteListFile(list);
  }
  // A player with a folder and a profile file of mode 0.
  void AddPlayerOnDisk(tPlayerList& list, const std::string& sId, const std::string& sName) {
    // This fills the list in memory only. The caller still has to pass it to WriteListFile, or the
    // folder on disk stays unknown to the game.
    list.m_mPlayers[sId] = sName;
    fs::create_directories(App("profile/" + sId));
    WriteWholeFile(App("profile/" + sId + "/middle0.dat"),
                   CrcFile(CompressedText("{ \"game_mode\" : \"single\", \"total_stars\" : 5 }")));
  }
};

TEST_F(ProfilesTest, FirstStartMakesPlr000WithOnlyItsGameMode) {
  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  ASSERT_NE(profiles.GetActivePlayer(), nullptr);
  EXPECT_EQ(profiles.GetActivePlayer()->GetId(), "plr000");
  EXPECT_EQ(*profiles.GetActiveProfile(), Object({{"game_mode", "single"}}));
  EXPECT_FALSE(profiles.GetActivePlayer()->IsFileUnreadable());
  EXPECT_TRUE(fs::is_directory(App("profile/plr000")));
  EXPECT_TRUE(profiles.GetPlayers().empty());  // the fresh player is not in the table
  // Number 0 went into plr000, although that player is not in the table yet.
  EXPECT_EQ(profiles.GetNextNumber(), 1);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"),
            "cMiddle: Found 0 Player profiles\n"
            "cMiddle: Switch to player ''\n"
            "cMiddle: Logon player with id 'plr000'\n");

  // Its name is asked for: it joins the table unnamed, and the saved files bring it back.
  EXPECT_EQ(profiles.GetActivePlayer()->GetName(), "");
  EXPECT_TRUE(profiles.SaveActivePlayer());
  cProfiles again;
  again.Start(kGameModeSingle);
  EXPECT_EQ(again.GetActivePlayer()->GetId(), "plr000");
  EXPECT_EQ(again.GetPlayers(), (tPlayerTable{{"plr000", ""}}));
  EXPECT_EQ(*again.GetActiveProfile(), Object({{"game_mode", "single"}}));
}

TEST_F(ProfilesTest, NewPlayerSavesItsProfileAndTheListWithoutLoggingOn) {
  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  // The active player is plr000 from the first start, so the new one gets plr001 and the next
  // plr002.
  EXPECT_EQ(profiles.NewPlayer("Tester", ""), "plr001");
  EXPECT_EQ(ReadProfileFile(App("profile/plr001/middle0.dat")), Object({{"show_train", true}}));
  EXPECT_EQ(profiles.GetActivePlayer()->GetId(), "plr000");
  EXPECT_EQ(profiles.NewPlayer("Moder", "relax"), "plr002");
  EXPECT_EQ(ReadProfileFile(App("profile/plr002/middle0.dat")),
            Object({{"show_train", true}, {"game_mode", "relax"}}));

  const tPlayerList list = ReadListFile();
  // Three ids were handed out, 0 to 2. The table names two players because the name of plr000 was
  // never asked for, yet it is stored as the active one.
  EXPECT_EQ(list.m_iNextNumber, 3);
  EXPECT_EQ(list.m_mPlayers, (tPlayerTable{{"plr001", "Tester"}, {"plr002", "Moder"}}));
  EXPECT_EQ(list.m_sActiveId, "plr000");
}

TEST_F(ProfilesTest, FreshIdsPassOverTakenIdsAndOldFolders) {
  tPlayerList list;
  list.m_iNextNumber = 0;  // as after a lost list
  AddPlayerOnDisk(list, "plr001", "Ann");
  WriteListFile(list);
  fs::create_directories(App("profile/plr000"));  // left by a player the list no longer names
  WriteWholeFile(App("profile/plr000/middle0.dat"), "old");
  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  // The list has no active id, so Start needs a fresh one: 0 is passed over for its folder, 1 for
  // its entry, and 2 is free. Reusing plr000 would have overwritten the file left there.
  EXPECT_EQ(profiles.GetActivePlayer()->GetId(), "plr002");
  EXPECT_EQ(profiles.NewPlayer("Bea", ""), "plr003");
  EXPECT_EQ(ReadWholeFile(App("profile/plr000/middle0.dat")), "old");
}

TEST_F(ProfilesTest, LogonSavesThePreviousPlayerAndLoadsTheMode) {
  WriteAnnAndBea();
  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  EXPECT_EQ(profiles.GetActivePlayer()->GetName(), "Ann");
  EXPECT_EQ((*profiles.GetActiveProfile())["total_stars"], 5);
  (*profiles.GetActiveProfile())["total_stars"] = 9;
  m_Log.Take();

  EXPECT_EQ(profiles.LogonPlayer("plr001", kGameModeMulti), kLogonDone);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"),
            "cMiddle: Logoff player with id 'plr000'\n"
            "cMiddle: Logon player with id 'plr001'\n");
  EXPECT_EQ(profiles.GetActivePlayer()->GetGameMode(), kGameModeMulti);
  EXPECT_EQ(*profiles.GetActiveProfile(), Object({{"game_mode", "multi"}}));  // no middle1.dat yet
  EXPECT_EQ(ReadProfileFile(App("profile/plr000/middle0.dat"))["total_stars"], 9);

  // The same id again does nothing: the profile in memory stays.
  m_Log.Take();
  (*profiles.GetActiveProfile())["x"] = 1;
  EXPECT_EQ(profiles.LogonPlayer("plr001", kGameModeSingle), kLogonDone);
  EXPECT_EQ((*profiles.GetActiveProfile())["x"], 1);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"), "");
}

TEST_F(ProfilesTest, DeletePlayerResults) {
  WriteAnnAndBea();
  fs::create_directories(App("profile/plr002"));  // a folder the table does not name

  cProfiles profiles;
  // Before Start nobody is logged on, and the deletion is called off before the folder or the
  // table is touched.
  EXPECT_EQ(profiles.DeletePlayer("plr001"), kDeleteNoActivePlayer);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"),
            "cMiddle: Active player not found. Delete 'plr001' canceled.\n");

  profiles.Start(kGameModeSingle);
  m_Log.Take();
  // The active player's profile is still in use, so it is refused and its file stays. To delete
  // that player, another one has to be logged on first.
  EXPECT_EQ(profiles.DeletePlayer("plr000"), kDeleteActivePlayer);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"), "cMiddle: Can't delete active player: plr000\n");
  EXPECT_TRUE(Exists("profile/plr000/middle0.dat"));

  EXPECT_EQ(profiles.DeletePlayer("plr001"), kDeleteDone);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"), "cMiddle: Player 'plr001' is deleted\n");
  EXPECT_FALSE(Exists("profile/plr001"));
  EXPECT_EQ(profiles.GetPlayers(), (tPlayerTable{{"plr000", "Ann"}}));
  EXPECT_EQ(ReadListFile().m_mPlayers, (tPlayerTable{{"plr000", "Ann"}}));

  // An id the table does not hold: its folder goes, the list is saved unchanged.
  const std::string sListBefore = ReadWholeFile(App("profile/info.dat"));
  EXPECT_EQ(profiles.DeletePlayer("plr002"), kDeleteDone);
  EXPECT_FALSE(Exists("profile/plr002"));
  // Neither a folder nor an entry exists for this id, and the result is still kDeleteDone: what
  // counts is that nothing of the player is left.
  EXPECT_EQ(profiles.DeletePlayer("plr005"), kDeleteDone);
  EXPECT_EQ(ReadWholeFile(App("profile/info.dat")), sListBefore);
}

TEST_F(ProfilesTest, FindPlayerIdIsExactAndTakesTheFirstInIdOrder) {
  tPlayerList list;
  // plr004 is listed first, but plr002 is found because the table is searched in id order. Case
  // matters, so "sam" is another player and "SAM" nobody.
  list.m_mPlayers = {{"plr004", "Sam"}, {"plr002", "Sam"}, {"plr003", "sam"}};
  WriteListFile(list);
  cProfiles profiles;
  profiles.LoadPlayerList();
  EXPECT_EQ(profiles.FindPlayerId("Sam"), "plr002");
  EXPECT_EQ(profiles.FindPlayerId("sam"), "plr003");
  EXPECT_EQ(profiles.FindPlayerId("SAM"), "");
  EXPECT_EQ(profiles.FindPlayerId(""), "");
}

TEST_F(ProfilesTest, ProfilePathsAreMadeOnlyFromGameIds) {
  // The path keeps the {AppPath} mark, which cPath replaces with the real folder in the next
  // check. An id needs at least three digits: plr1000 is taken, plr01 is not.
  EXPECT_EQ(GetProfilePath("plr000"), "{AppPath}/profile/plr000/");
  EXPECT_EQ(qel::cPath(GetProfilePath("plr1000")).GetFull(), App("profile/plr1000/"));
  for (const char* pId : {"", "../x", "/tmp/x", "plr000/..", "plr01", "."})
    EXPECT_EQ(GetProfilePath(pId), "") << pId;
}

// A crafted list names players by paths: none of them is taken, and nothing outside the profile
// folder is touched whatever is asked with them.
TEST_F(ProfilesTest, CraftedIdsInThePlayerListTouchNothingOutsideTheProfileFolder) {
  fs::create_directories(App("x"));
  WriteWholeFile(App("x/keep.txt"), "outside");
  fs::create_directories(App("abs"));
  WriteWholeFile(App("abs/keep.txt"), "absolute");
  // A real folder by its full path, so a deletion that followed it would remove a file the test
  // looks for at the end.
  const std::string sAbsolute = App("abs");
  tPlayerList list;
  list.m_iNextNumber = 1;
  list.m_mPlayers = {{"plr000", "Ann"}, {"../x", "Dots"}, {sAbsolute, "Abs"}, {"plr000/../../x", "Deep"}};
  list.m_sActiveId = "../x";
  WriteListFile(list);

  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  EXPECT_EQ(profiles.GetPlayers(), (tPlayerTable{{"plr000", "Ann"}}));
  // The next number is 1 and plr000 is taken by Ann, so the fresh player becomes plr001.
  EXPECT_EQ(profiles.GetActivePlayer()->GetId(), "plr001");  // the listed active id was refused
  for (const std::string& sId : {std::string("../x"), sAbsolute, std::string("plr000/../../x")}) {
    EXPECT_EQ(profiles.DeletePlayer(sId), kDeleteRefused) << sId;
    EXPECT_EQ(profiles.LogonPlayer(sId, kGameModeSingle), kLogonRefused) << sId;
    EXPECT_EQ(profiles.GetActivePlayer()->GetId(), "plr001");
  }
  EXPECT_TRUE(profiles.SaveActivePlayer());
  EXPECT_EQ(ReadWholeFile(App("x/keep.txt")), "outside");
  EXPECT_EQ(ReadWholeFile(App("abs/keep.txt")), "absolute");
  std::vector<std::string> vOutside;
  for (const auto& entry : fs::recursive_directory_iterator(m_Folder.GetPath())) {
    const std::string sPath = entry.path().string();
    // A path passes when it starts with the profile folder: rfind from position 0 can match
    // nowhere else. The rest is kept relative to the test folder.
    if (sPath.rfind(App("profile"), 0) != 0) vOutside.push_back(sPath.substr(m_Folder.GetPath().size()));
  }
  // Directory entries come in no fixed order, so they are sorted before the comparison.
  std::sort(vOutside.begin(), vOutside.end());
  EXPECT_EQ(vOutside, (std::vector<std::string>{"/abs", "/abs/keep.txt", "/x", "/x/keep.txt"}));
}

TEST_F(ProfilesTest, DeletingAPlayerWhoseFolderIsALinkRemovesNothing) {
  fs::create_directories(App("elsewhere"));
  WriteWholeFile(App("elsewhere/middle0.dat"), "not the game's");
  tPlayerList list;
  AddPlayerOnDisk(list, "plr000", "Ann");
  list.m_mPlayers["plr001"] = "Linked";
  list.m_sActiveId = "plr000";
  WriteListFile(list);
  // The folder of plr001 is a link to one outside the profile folder. Following it would remove
  // files there.
  fs::create_directory_symlink(App("elsewhere"), App("profile/plr001"));

  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  m_Log.Take();
  // On failure the player also stays in the table, so the list still agrees with what is on disk.
  EXPECT_EQ(profiles.DeletePlayer("plr001"), kDeleteFailed);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"),
            "cMiddle: Player folder " + App("profile/plr001/") + " not removed\n");
  EXPECT_EQ(ReadWholeFile(App("elsewhere/middle0.dat")), "not the game's");
  EXPECT_TRUE(fs::is_symlink(App("profile/plr001")));
  EXPECT_EQ(profiles.GetPlayers().count("plr001"), 1u);
}

TEST_F(ProfilesTest, AnUnreadablePlayerListIsKeptAsideAtTheNextSave) {
  fs::create_directories(App("profile"));
  // The checksum was made for "broken" alone, so the extra letter makes it wrong.
  const std::string sDamaged = CrcFile("broken") + "x";
  WriteWholeFile(App("profile/info.dat"), sDamaged);
  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  EXPECT_TRUE(profiles.GetPlayers().empty());
  EXPECT_NE(m_Log.Take().find("cMiddle: Player list " + App("profile/info.dat") + " cannot be read (6)\n"),
            std::string::npos);
  // As with profiles, the unreadable file is moved aside by the save, not by the load. The list
  // written in its place names plr000 as active.
  EXPECT_TRUE(profiles.SaveProfiles());
  EXPECT_EQ(ReadWholeFile(App("profile/info.dat.damaged")), sDamaged);
  EXPECT_EQ(ReadListFile().m_sActiveId, "plr000");
}

TEST_F(ProfilesTest, AFailedListSaveIsReportedAndKeepsTheOldList) {
  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  // This writes a first good list, the one that has to outlast the failed saves below.
  profiles.NewPlayer("Ann", "");
  const std::string sBefore = ReadWholeFile(App("profile/info.dat"));
  m_Log.Take();
  qel::cFileSystem::SetWriteLimitForTests(3);
  // Runs under the limit too, so saving the list with Bea in it fails here and again in
  // SaveProfiles. The file still holds the list with Ann.
  profiles.NewPlayer("Bea", "");
  EXPECT_FALSE(profiles.SaveProfiles());
  qel::cFileSystem::SetWriteLimitForTests(-1);
  EXPECT_EQ(ReadWholeFile(App("profile/info.dat")), sBefore);
  EXPECT_NE(m_Log.Take().find("File: File " + App("profile/info.dat") + " not saved\n"), std::string::npos);
}

TEST_F(ProfilesTest, PlayerListRoundTripGivesTheSameBytes) {
  {
    cProfiles profiles;
    profiles.Start(kGameModeSingle);
    profiles.NewPlayer("Ann", "");
    profiles.NewPlayer("Bea Ünal", "");
    // Makes Bea, plr002, the active player, so the stored active id differs from the one a first
    // start gives.
    profiles.LogonPlayer("plr002", kGameModeSingle);
    ASSERT_TRUE(profiles.SaveProfiles());
  }
  const std::string sFirst = ReadWholeFile(App("profile/info.dat"));
  cProfiles profiles;
  profiles.Start(kGameModeSingle);
  EXPECT_EQ(profiles.GetActivePlayer()->GetId(), "plr002");
  // Equal bytes after a load and a save show that starting again uses up no number and adds or
  // drops no player.
  ASSERT_TRUE(profiles.SaveProfiles());
  EXPECT_EQ(ReadWholeFile(App("profile/info.dat")), sFirst);
}

}  // namespace
