/*
 * Checks one player's profile from memory to disk and back: fresh ids, the stored form, repairs on
 * load, damaged files, and saves that are cut off. Tests write a file by hand or through
 * SavedSample, load it with a cPlayer, then compare the JSON tree, the log and the bytes on disk.
 * A damaged file goes through a fixed order: Load reports it and leaves the disk alone, and the
 * next Save or DamageNoticeSeen moves it aside. A save that fails or is killed must leave the
 * previous file as it was.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/resources/FileSystem.h"
#include "game/shell/GameMode.h"
#include "game/shell/Player.h"
#include "game/shell/Profiles.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

using namespace shelltest;

// A profile with every kind of value the game keeps.
Json::Value SampleProfile() {
  Json::Value profile;
  profile["game_mode"] = "single";
  profile["show_train"] = true;
  profile["total_stars"] = 41;
  profile["cur_level"] = "605";
  profile["achieves"]["achieve_004"] = 1;
  profile["levels"]["601"]["best_time"] = 95.5;
  // The float is widened to a double, about 0.10000000149, so the writer needs enough digits to
  // give back exactly that value for the trees to compare equal.
  profile["levels"]["601"]["last_time"] = 0.1f;
  profile["levels"]["601"]["stars"] = 3;
  // Large but still below 2147483647, the highest count a load leaves unrepaired, so the round
  // trip returns it unchanged.
  profile["levels"]["602"]["passes"] = 2000000000;
  profile["finish"]["level"] = "602";
  profile["finish"]["game_over"] = false;
  profile["btBuyItem0"] = "yes";
  // Quotes, a backslash, a newline and a control character all have to be escaped in the text and
  // restored by the reader.
  profile["name"] = "Zoë \"quoted\" \\ back\nslash\x01";
  profile["list"].append(-7);
  profile["list"].append(Json::Value());
  return profile;
}

class PlayerTest : public cProfileFolderTest {
 protected:
  // The write limit is shared by the whole process. A test that stops at a failed ASSERT with a
  // limit set would otherwise make the saves of later tests fail.
  void TearDown() override { qel::cFileSystem::SetWriteLimitForTests(-1); }

  // The mode number is part of the file name, so each mode has its own profile file: File(2) ends
  // in middle2.dat.
  std::string File(int iMode = 0) const {
    return App("profile/plr000/middle" + std::to_string(iMode) + ".dat");
  }
  // The bytes of a saved sample profile.
  std::string SavedSample() {
    // No Load comes first: a new cPlayer is in mode 0, so Save writes the middle0.dat that File()
    // names.
    cPlayer player(&m_Profiles, "plr000");
    player.GetProfile() = SampleProfile();
    EXPECT_TRUE(player.Save());
    return ReadWholeFile(File());
  }

  cProfiles m_Profiles;
};

TEST_F(PlayerTest, AFreshPlayerGetsTheNextIdAndItsFolder) {
  // An empty id asks for a fresh one. The folder is made at once, but the profile stays null until
  // something is loaded or set.
  cPlayer player(&m_Profiles, "");
  EXPECT_EQ(player.GetId(), "plr000");
  EXPECT_TRUE(fs::is_directory(App("profile/plr000")));
  EXPECT_TRUE(player.GetProfile().isNull());
  EXPECT_EQ(player.GetGameMode(), 0);
  EXPECT_EQ(cPlayer(&m_Profiles, "").GetId(), "plr001");
}

TEST_F(PlayerTest, SaveLoadSaveGivesTheSameBytes) {
  // The sample already says "single", so loading it in that mode changes nothing and the second
  // save can match byte for byte.
  const std::string sFirst = SavedSample();
  cPlayer player(&m_Profiles, "plr000");
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  EXPECT_EQ(player.GetProfile(), SampleProfile());
  EXPECT_TRUE(player.Save());
  EXPECT_EQ(ReadWholeFile(File()), sFirst);
}

TEST_F(PlayerTest, TheFileHoldsTheStyledTextAndItsNul) {
  cPlayer player(&m_Profiles, "plr000");
  player.GetProfile()["show_train"] = true;
  player.GetProfile()["levels"]["601"]["stars"] = 2;
  ASSERT_TRUE(player.Save());
  // Undoes the two layers by hand: ReadBuffer checks the checksum and takes it off, then
  // Uncompress gives the plain text.
  std::vector<uint8_t> vData;
  ASSERT_EQ(qel::cDataManager::ReadBuffer(&vData, File(), true), qel::kReadDone);
  int iResult = -1;
  const std::vector<uint8_t> vText = qel::cDataManager::Uncompress(vData.data(), vData.size(), &iResult);
  EXPECT_EQ(iResult, 0);
  const std::string sExpected =
      "{\n   \"levels\" : {\n      \"601\" : {\n         \"stars\" : 2\n      }\n   },\n"
      "   \"show_train\" : true\n}\n";
  // The compressed text includes one closing NUL after the last newline, so the vector is one byte
  // longer than the visible text.
  EXPECT_EQ(ToText(vText), sExpected + std::string(1, '\0'));
}

TEST_F(PlayerTest, LoadingWritesTheModeOfTheFileRead) {
  fs::create_directories(App("profile/plr000"));
  // The file claims "single" but lies under the name of mode 2. Load trusts the mode it was asked
  // for, so the tree must end up saying "relax".
  WriteWholeFile(File(2), CrcFile(CompressedText("{ \"game_mode\" : \"single\", \"stars\" : 1 }")));
  cPlayer player(&m_Profiles, "plr000");
  // Cleared first, so that finding it true afterwards shows that Load set it.
  m_Profiles.SetExtrasRefresh(false);
  EXPECT_EQ(player.Load(kGameModeRelax), qel::kReadDone);
  EXPECT_TRUE(m_Profiles.GetExtrasRefresh());
  EXPECT_EQ(player.GetProfile(), Object({{"game_mode", "relax"}, {"stars", 1}}));
  // A missing file is the first start of a mode: an empty profile, nothing to tell.
  EXPECT_EQ(player.Load(kGameModeMulti), qel::kReadCannotOpen);
  EXPECT_FALSE(player.IsFileUnreadable());
  EXPECT_EQ(player.GetProfile(), Object({{"game_mode", "multi"}}));
  // A number that is no game mode writes no "game_mode".
  EXPECT_EQ(player.Load(7), qel::kReadCannotOpen);
  EXPECT_TRUE(player.GetProfile().isNull());
}

// A hand-edited profile may hold comments: they are read past and never written back, since the
// writer could put one on the line of a closing bracket and make the file unreadable.
TEST_F(PlayerTest, CommentsOfAHandEditedProfileAreDropped) {
  fs::create_directories(App("profile/plr000"));
  WriteWholeFile(
      File(), CrcFile(CompressedText("{ /* c */ \"levels\" : { \"601\" : { \"stars\" : 2 } } // note \n}")));
  cPlayer player(&m_Profiles, "plr000");
  ASSERT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  const Json::Value expected =
      Object({{"game_mode", "single"}, {"levels", Object({{"601", Object({{"stars", 2}})}})}});
  EXPECT_EQ(player.GetProfile(), expected);
  ASSERT_TRUE(player.Save());
  // This load reads the file the save just wrote, so it shows that the written text is readable as
  // well as equal in content.
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  EXPECT_EQ(player.GetProfile(), expected);
}

// Values the game could not use are repaired when read, each logged once: the save keeps the
// repair, and the next load finds nothing to repair.
TEST_F(PlayerTest, HostileValuesAreRepairedWhenReadAndLoggedOnce) {
  fs::create_directories(App("profile/plr000"));
  WriteWholeFile(File(), CrcFile(CompressedText(R"({"levels": [3], "max_level": 605})")));
  cPlayer player(&m_Profiles, "plr000");
  // Empties the captured log, so the next Take holds what this one Load wrote.
  m_Log.Take();
  ASSERT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  const std::string sLog = m_Log.Take();
  EXPECT_NE(sLog.find("cPlayer::Load: Profile value levels repaired: no object of level records, emptied"),
            std::string::npos)
      << sLog;
  EXPECT_NE(sLog.find("cPlayer::Load: Profile value max_level repaired: a number, kept as the text \"605\""),
            std::string::npos)
      << sLog;
  EXPECT_EQ(
      player.GetProfile(),
      Object({{"game_mode", "single"}, {"levels", Json::Value(Json::objectValue)}, {"max_level", "605"}}));
  ASSERT_TRUE(player.Save());
  ASSERT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  EXPECT_EQ(m_Log.Take().find("repaired"), std::string::npos);
}

// One way to spoil a file. m_pMake gets the bytes of a good file; some rows change them, others
// ignore them and build a file of their own.
struct tDamage {
  const char* m_pName;
  std::string (*m_pMake)(const std::string& sGood);  // the damaged file from a good one
  int m_iResult;                                     // what Load gives
};

// Toggling one bit always changes the byte: 'A' (0x41) becomes 0x01. The index must lie inside the
// text, so s must not be empty.
std::string FlipByte(std::string s, size_t iAt) {
  s[iAt] = static_cast<char>(s[iAt] ^ 0x40);
  return s;
}

// The rows follow the stages of a load. Changes to a finished file stop at the checksum, which is
// held in the first four bytes. To get past it, the later rows wrap bad content with CrcFile, so
// its checksum fits. Then -3 and -5 are zlib's codes for bad data and for a stream that ends too
// soon, and 3 stands for text that gives no JSON object. A file with no content after the
// checksum, or with no bytes at all, ends in 3 too.
const tDamage kDamages[] = {
    {"truncated", [](const std::string& s) { return s.substr(0, s.size() - 5); }, qel::kReadCrcMismatch},
    {"flipped_byte", [](const std::string& s) { return FlipByte(s, s.size() / 2); }, qel::kReadCrcMismatch},
    {"bad_crc", [](const std::string& s) { return FlipByte(s, 0); }, qel::kReadCrcMismatch},
    {"bad_stream", [](const std::string&) { return CrcFile("this is no zlib stream"); }, -3},
    {"cut_stream", [](const std::string&) { return CrcFile(CompressedText("{ \"a\" : 1 }").substr(0, 8)); },
     -5},
    {"bad_json", [](const std::string&) { return CrcFile(CompressedText("{ \"stars\" : 3, }")); }, 3},
    {"root_not_object", [](const std::string&) { return CrcFile(CompressedText("[ 1, 2 ]")); }, 3},
    {"deep_nesting", [](const std::string&) { return CrcFile(CompressedText(std::string(100000, '['))); }, 3},
    {"empty", [](const std::string&) { return std::string(); }, 3},
    {"crc_only", [](const std::string& s) { return s.substr(0, 4); }, 3},
};

class DamagedProfileTest : public PlayerTest, public testing::WithParamInterface<tDamage> {};

TEST_P(DamagedProfileTest, IsToldKeptAsideAndReplaced) {
  // The good file is made first and then overwritten; the log is emptied after that, so it holds
  // nothing from the setup.
  const std::string sDamaged = GetParam().m_pMake(SavedSample());
  WriteWholeFile(File(), sDamaged);
  m_Log.Take();

  cPlayer player(&m_Profiles, "plr000");
  const int iResult = player.Load(kGameModeSingle);
  EXPECT_EQ(iResult, GetParam().m_iResult);
  EXPECT_TRUE(player.IsFileUnreadable());
  // After a failed load the profile is a usable new one that holds just the mode, so the game can
  // go on and save.
  EXPECT_EQ(player.GetProfile(), Object({{"game_mode", "single"}}));
  const std::string sLog = m_Log.Take();
  EXPECT_NE(
      sLog.find("cPlayer::Load: Profile " + File() + " cannot be read (" + std::to_string(iResult) + ")\n"),
      std::string::npos)
      << sLog;
  EXPECT_EQ(ReadWholeFile(File()), sDamaged);  // loading changes nothing on disk

  player.GetProfile()["total_stars"] = 1;
  EXPECT_TRUE(player.Save());
  EXPECT_TRUE(player.IsFileUnreadable());  // still to be told until the next load
  // Save first renames the unreadable file and then writes the new one, so the old bytes are still
  // there in full.
  EXPECT_EQ(ReadWholeFile(File() + ".damaged"), sDamaged);
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"),
            "cMiddle: Unreadable file " + File() + " kept as " + File() + ".damaged\n");
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  EXPECT_FALSE(player.IsFileUnreadable());
  EXPECT_EQ(player.GetProfile(), Object({{"game_mode", "single"}, {"total_stars", 1}}));
}

// The row's name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedProfileTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<tDamage>& param) { return param.param.m_pName; });

// Moved aside at a quit before the player was told, the reset is still to be told at later starts.
TEST_F(PlayerTest, TheResetNoticeStaysDueAcrossStartsUntilSeen) {
  // An extra file beside the kept one. It records on disk that the player has not been told, since
  // the flag in a cPlayer is lost when the game ends.
  const std::string sMarker = File() + ".damaged.unseen";
  SavedSample();
  WriteWholeFile(File(), "damaged");
  {
    cPlayer player(&m_Profiles, "plr000");
    player.Load(kGameModeSingle);
    EXPECT_TRUE(player.IsDamageNoticeDue());
    // This save moves the damaged file aside and leaves the marker, because DamageNoticeSeen was
    // not called before it.
    EXPECT_TRUE(player.Save());
  }
  EXPECT_TRUE(std::filesystem::exists(sMarker));
  // Two starts in a row show that loading and saving do not use the notice up. The new file reads
  // well, so IsFileUnreadable is false while the notice is still due.
  for (int iStart = 0; iStart < 2; ++iStart) {
    cPlayer later(&m_Profiles, "plr000");
    EXPECT_EQ(later.Load(kGameModeSingle), qel::kReadDone);
    EXPECT_FALSE(later.IsFileUnreadable());
    EXPECT_TRUE(later.IsDamageNoticeDue());
    EXPECT_TRUE(later.Save());
  }
  EXPECT_NE(m_Log.Take().find("cPlayer::Load: Profile " + File() +
                              " was reset from a damaged file; the player is still to be told\n"),
            std::string::npos);

  cPlayer told(&m_Profiles, "plr000");
  told.Load(kGameModeSingle);
  // Removes the marker but not the damaged file, which the last check finds still in place.
  told.DamageNoticeSeen();
  EXPECT_FALSE(told.IsDamageNoticeDue());
  EXPECT_FALSE(std::filesystem::exists(sMarker));
  EXPECT_EQ(told.Load(kGameModeSingle), qel::kReadDone);
  EXPECT_FALSE(told.IsDamageNoticeDue());
  EXPECT_EQ(ReadWholeFile(File() + ".damaged"), "damaged");
}

TEST_F(PlayerTest, ANoticeSeenBeforeTheQuitMovesTheFileAsideAndLeavesNothingDue) {
  SavedSample();
  WriteWholeFile(File(), "damaged");
  cPlayer player(&m_Profiles, "plr000");
  player.Load(kGameModeSingle);
  // Called before any save, this moves the damaged file aside itself. The name is then free, and
  // the save that follows has nothing to move and leaves no marker.
  player.DamageNoticeSeen();
  EXPECT_EQ(ReadWholeFile(File() + ".damaged"), "damaged");
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_TRUE(player.Save());
  EXPECT_FALSE(std::filesystem::exists(File() + ".damaged.unseen"));
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  EXPECT_FALSE(player.IsDamageNoticeDue());
}

TEST_F(PlayerTest, AModeOutsideTheGameModesNamesNoFile) {
  cPlayer player(&m_Profiles, "plr000");
  // One below the range, the first number past its end, and the highest int. Load empties the file
  // path for them, and Save then returns false instead of making a file such as middle3.dat.
  for (const int iMode : {-1, kGameModeCount, 2147483647}) {
    player.Load(iMode);
    EXPECT_TRUE(player.GetProfileFile().IsEmpty()) << iMode;
    EXPECT_FALSE(player.Save()) << iMode;
  }
  EXPECT_FALSE(std::filesystem::exists(App("profile/plr000/middle-1.dat")));
  EXPECT_FALSE(std::filesystem::exists(App("profile/plr000/middle3.dat")));
  EXPECT_FALSE(std::filesystem::exists(App("profile/plr000/middle2147483647.dat")));
}

TEST_F(PlayerTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptOne) {
  SavedSample();
  // With the plain name taken, the next kept file gets a number, starting at 2, so an earlier kept
  // file is not overwritten.
  WriteWholeFile(File() + ".damaged", "first damaged");
  WriteWholeFile(File(), "second damaged");
  cPlayer player(&m_Profiles, "plr000");
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadCrcMismatch);
  EXPECT_TRUE(player.Save());
  EXPECT_EQ(ReadWholeFile(File() + ".damaged"), "first damaged");
  EXPECT_EQ(ReadWholeFile(File() + ".damaged2"), "second damaged");
}

TEST_F(PlayerTest, AFileThatCannotBeOpenedIsToldAndKept) {
  fs::create_directories(File());  // a folder where the file should be
  WriteWholeFile(File() + "/inside", "x");
  cPlayer player(&m_Profiles, "plr000");
  // The path exists, so this is not kReadCannotOpen, which stands for the first start of a mode.
  // It counts as unreadable, and the save renames the whole folder with what is inside.
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadEmpty);
  EXPECT_TRUE(player.IsFileUnreadable());
  EXPECT_TRUE(player.Save());
  EXPECT_EQ(ReadWholeFile(File() + ".damaged/inside"), "x");
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
}

TEST_F(PlayerTest, WhenTheDamagedFileCannotBeMovedNothingIsSaved) {
  SavedSample();
  WriteWholeFile(File(), "damaged");
  cPlayer player(&m_Profiles, "plr000");
  EXPECT_EQ(player.Load(kGameModeSingle), qel::kReadCrcMismatch);
  // Takes all the names a kept file may get: .damaged for 1, then .damaged2 up to .damaged100.
  // With no name left, Save has to give up rather than overwrite the damaged file.
  for (int i = 1; i <= 100; ++i)
    WriteWholeFile(File() + ".damaged" + (i > 1 ? std::to_string(i) : ""), "old");
  m_Log.Take();
  EXPECT_FALSE(player.Save());
  EXPECT_EQ(ReadWholeFile(File()), "damaged");
  EXPECT_EQ(LinesOf(m_Log.Take(), "cMiddle"),
            "cMiddle: Unreadable file " + File() + " cannot be moved aside: not saved over\n");
}

TEST_F(PlayerTest, ASaveCutOffBeforeTheReplaceLeavesThePreviousProfileLoadable) {
  const std::string sPrevious = SavedSample();
  cPlayer player(&m_Profiles, "plr000");
  ASSERT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  player.GetProfile()["levels"]["603"]["stars"] = 2u;
  // The limits stop the write before the first byte, inside the four checksum bytes, right after
  // them, and further on. The last one is the size of the old file, which the profile with one
  // more level goes beyond.
  for (const std::int64_t iLimit : {std::int64_t{0}, std::int64_t{1}, std::int64_t{4}, std::int64_t{20},
                                    static_cast<std::int64_t>(sPrevious.size())}) {
    m_Log.Take();
    qel::cFileSystem::SetWriteLimitForTests(iLimit);
    EXPECT_FALSE(player.Save()) << iLimit;
    // Lifted before the checks, so that the limit acts on this one save and on nothing after it.
    qel::cFileSystem::SetWriteLimitForTests(-1);
    EXPECT_EQ(m_Log.Take(), "File: File " + File() + " not saved\n");
    EXPECT_EQ(ReadWholeFile(File()), sPrevious) << iLimit;
    cPlayer reader(&m_Profiles, "plr000");
    EXPECT_EQ(reader.Load(kGameModeSingle), qel::kReadDone) << iLimit;
    EXPECT_EQ(reader.GetProfile(), SampleProfile()) << iLimit;
  }
  // One entry means just middle0.dat: the five failed saves have removed their partial files.
  EXPECT_EQ(std::distance(fs::directory_iterator(App("profile/plr000")), fs::directory_iterator()), 1);
}

// A process killed in the middle of a save: the file size limit stops it with SIGXFSZ while it
// writes the new file, before that file can take the old one's place.
TEST_F(PlayerTest, AProcessKilledWhileSavingLeavesThePreviousProfileLoadable) {
  constexpr rlim_t kFileSizeLimit = 16;  // bytes the child may write into a file
  const std::string sPrevious = SavedSample();
  cPlayer player(&m_Profiles, "plr000");
  ASSERT_EQ(player.Load(kGameModeSingle), qel::kReadDone);
  player.GetProfile()["total_stars"] = 0;
  const pid_t iChild = fork();
  ASSERT_GE(iChild, 0);
  if (iChild == 0) {
    // Set in the child alone, so the test process can still write. Going past the limit raises
    // SIGXFSZ, which ends a process that does not handle it.
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    player.Save();
    // Leaves without returning from the test; otherwise the child would carry on with the test run
    // as a second copy of the process.
    _exit(0);  // not reached when the signal came
  }
  int iStatus = 0;
  ASSERT_EQ(waitpid(iChild, &iStatus, 0), iChild);
  // Has to hold before WTERMSIG is read, which has a meaning just for a process ended by a signal.
  // It also shows that the child did not get as far as _exit.
  ASSERT_TRUE(WIFSIGNALED(iStatus));
  EXPECT_EQ(WTERMSIG(iStatus), SIGXFSZ);

  EXPECT_EQ(ReadWholeFile(File()), sPrevious);
  cPlayer reader(&m_Profiles, "plr000");
  EXPECT_EQ(reader.Load(kGameModeSingle), qel::kReadDone);
  EXPECT_EQ(reader.GetProfile(), SampleProfile());
  // The dead process's partial file stays beside it; the next save goes through all the same.
  EXPECT_EQ(std::distance(fs::directory_iterator(App("profile/plr000")), fs::directory_iterator()), 2);
  // The parent's copy still holds total_stars 0, as the child changed and lost its own memory
  // only.
  EXPECT_TRUE(player.Save());
  EXPECT_EQ(ReadProfileFile(File())["total_stars"], 0);
}

}  // namespace
