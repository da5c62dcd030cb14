// The real binary, headless, on a home whose files are damaged, replaced or hostile: each start
// begins from the bad file and ends the way it should (the menu, or a clear exit), the log names
// the trouble, and every other file of the home is byte for byte as before.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/scenario/support/Process.h"
#include "tests/scenario/support/ProfileFiles.h"

namespace {

namespace fs = std::filesystem;
using qel::test::cGameProcess;
using qel::test::cTempFolder;
using qel::test::ReadWholeFile;

constexpr const char* kMenuFocused = "cGame: Set focus to widget with name 'menu'.";
// The menu scene shows its first screen once it has loaded what its screens draw; the first start
// saves the profile then.
constexpr const char* kMenuShown = "cMiddle: Show window 'menu'";
constexpr const char* kSettings = "conf/settings.lua";
constexpr const char* kPlayerList = "profile/info.dat";
constexpr const char* kProfile = "profile/plr000/middle1.dat";  // the default mode's profile
constexpr std::chrono::seconds kMenuSettle{1};  // on the menu before the quit: laid out, profile loaded
constexpr std::chrono::seconds kStuckFor{2};    // how long a stuck start is left before the signal

// Every regular file below the folder with its bytes, by its path relative to it.
using tFiles = std::map<std::string, std::string>;
tFiles FilesIn(const std::string& sFolder, const std::set<std::string>& vLeftOut = {}) {
  tFiles files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(sFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string sRelative = fs::relative(it->path(), sFolder).string();
    if (fs::is_regular_file(it->symlink_status()) && !vLeftOut.contains(sRelative) &&
        sRelative != "_log.html")
      files[sRelative] = ReadWholeFile(it->path().string());
  }
  return files;
}

// A case's name in a table.
template <typename tCase>
std::string NameOf(const testing::TestParamInfo<tCase>& param) {
  return param.param.m_pName;
}

// Every file of the earlier listing is still there with the same bytes.
void ExpectKept(const tFiles& before, const tFiles& after) {
  for (const auto& [sName, sBytes] : before) {
    const auto it = after.find(sName);
    EXPECT_TRUE(it != after.end() && it->second == sBytes) << sName;
  }
}

// Starts, waits for the menu and quits it as closing the window does; the exit code.
int RunToTheMenu(cGameProcess& game, const std::vector<std::string>& vExtra = {}) {
  if (!game.Start(vExtra)) return -1;
  const bool bMenu = game.WaitForOutput(kMenuFocused) && game.WaitForOutput(kMenuShown);
  EXPECT_TRUE(bMenu) << game.Output();
  std::this_thread::sleep_for(kMenuSettle);
  game.Signal(SIGTERM);
  return game.Wait();
}

// A home that two normal runs filled with settings, a player list and the profile of the mode
// the menu shows (the first start, without settings, saves the first mode's).
class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int iRun = 0; iRun < 2; ++iRun) {
      cGameProcess seed(m_Home);
      ASSERT_EQ(RunToTheMenu(seed), 0);
    }
    ASSERT_TRUE(fs::exists(App(kProfile)));
  }
  std::string App(const std::string& sRelative) const {
    return cGameProcess(m_Home).AppDir() + "/" + sRelative;
  }
  void Put(const std::string& sRelative, const std::string& sBytes) const {
    std::ofstream(App(sRelative), std::ios::binary | std::ios::trunc) << sBytes;
  }

  cTempFolder m_Home;
};

// A settings file that misbehaves: the start goes on to the menu with the defaults, says why, and
// the quit writes a sound file that a second start reads back to the menu.
struct tBadSettings {
  const char* m_pName;
  const char* m_pText;
  const char* m_pLogLine;  // part of the warning the start logs
};

const tBadSettings kBadSettings[] = {
    {"GuardsItsGlobals", "setmetatable(_G, {__newindex = function() error('x') end}) runWindowed = true",
     "settings.lua:1:"},
    {"GuardsTheRealGlobals",
     "setmetatable(getmetatable(_G).__index, {__newindex = function() error('x') end})", ""},
    {"LoopsForever", "while true do end", "ran past 20000000 instructions and was stopped"},
    {"CatchesTheStopAndLoops", "while true do pcall(function() while true do end end) end",
     "ran past 20000000 instructions and was stopped"},
    {"FillsTheMemory", "local s = 'x' while true do s = s .. s end",
     "and was stopped: its values are not used"},
    {"FillsATable", "t = {} for i = 1, 1e9 do t[i] = i end", "and was stopped: its values are not used"},
    {"LastModeBelowTheModes", "lastMode = '-1'", ""},
    {"LastModeAboveTheModes", "lastMode = '5'", ""},
    {"LastModeHuge", "lastMode = 1e308", ""},
};

class BadSettingsTest : public HostileFilesTest, public ::testing::WithParamInterface<tBadSettings> {};

TEST_P(BadSettingsTest, StartReachesTheMenuWithTheDefaultsAndLeavesTheOtherFilesWhole) {
  const tBadSettings& bad = GetParam();
  Put(kSettings, bad.m_pText);
  const tFiles before = FilesIn(App(""), {kSettings});

  cGameProcess first(m_Home);
  EXPECT_EQ(RunToTheMenu(first), 0) << first.Output();
  const std::string sOutput = first.Output();
  EXPECT_NE(sOutput.find(bad.m_pLogLine), std::string::npos) << sOutput;
  EXPECT_EQ(sOutput.find("PANIC"), std::string::npos) << sOutput;
  EXPECT_EQ(FilesIn(App(""), {kSettings}), before);  // no profile of a mode that is not there
  EXPECT_NE(ReadWholeFile(App(kSettings)).find("lastMode='1'"), std::string::npos);

  cGameProcess second(m_Home);
  EXPECT_EQ(RunToTheMenu(second), 0) << second.Output();
}

INSTANTIATE_TEST_SUITE_P(Settings, BadSettingsTest, ::testing::ValuesIn(kBadSettings), NameOf<tBadSettings>);

// A file of the game's that is no regular file: the start neither blocks on it nor reads it.
struct tOddFile {
  const char* m_pName;
  const char* m_pFile;
  std::function<void(const std::string&)> m_Make;
};

const tOddFile kOddFiles[] = {
    {"SettingsFifo", kSettings, [](const std::string& sPath) { mkfifo(sPath.c_str(), 0600); }},
    {"PlayerListFifo", kPlayerList, [](const std::string& sPath) { mkfifo(sPath.c_str(), 0600); }},
    {"SettingsDevice", kSettings, [](const std::string& sPath) { fs::create_symlink("/dev/zero", sPath); }},
    {"PlayerListDevice", kPlayerList,
     [](const std::string& sPath) { fs::create_symlink("/dev/zero", sPath); }},
};

class OddFileTest : public HostileFilesTest, public ::testing::WithParamInterface<tOddFile> {};

TEST_P(OddFileTest, StartReachesTheMenuWithoutReadingIt) {
  const tOddFile& odd = GetParam();
  fs::remove(App(odd.m_pFile));
  odd.m_Make(App(odd.m_pFile));
  const tFiles before = FilesIn(App(""), {kSettings, kPlayerList});

  cGameProcess game(m_Home);
  EXPECT_EQ(RunToTheMenu(game), 0) << game.Output();
  EXPECT_NE(game.Output().find("File " + App(odd.m_pFile) + " not found on disk"), std::string::npos)
      << game.Output();
  // An unreadable player list gets a fresh player beside the old ones.
  ExpectKept(before, FilesIn(App("")));
}

INSTANTIATE_TEST_SUITE_P(Files, OddFileTest, ::testing::ValuesIn(kOddFiles), NameOf<tOddFile>);

// A script stuck inside one library call is out of reach of the instruction limit; the quit
// signals still end such a start, and the lock goes with the process.
TEST_F(HostileFilesTest, QuitSignalsEndAStartStuckBeforeTheLoop) {
  for (const int iSignal : {SIGTERM, SIGINT}) {
    Put(kSettings, "string.rep('a', 40000):find(string.rep('a-', 30) .. 'b')");
    const tFiles before = FilesIn(App(""));
    cGameProcess stuck(m_Home);
    ASSERT_TRUE(stuck.Start());
    ASSERT_TRUE(stuck.WaitForOutput("CreateSoundManager: Ok")) << stuck.Output();
    std::this_thread::sleep_for(kStuckFor);
    ASSERT_TRUE(stuck.IsRunning()) << stuck.Output();
    stuck.Signal(iSignal);
    EXPECT_EQ(stuck.Wait(), -1);  // ended by the signal
    EXPECT_EQ(stuck.EndSignal(), iSignal);
    EXPECT_EQ(FilesIn(App("")), before);

    Put(kSettings, "runWindowed = false");
    cGameProcess next(m_Home);
    EXPECT_EQ(RunToTheMenu(next), 0) << next.Output();
  }
}

// A profile that cannot be read: the quit keeps it aside, and the player's notice stays due
// across starts until it has been seen.
TEST_F(HostileFilesTest, ResetNoticeOfADamagedProfileStaysDueAcrossStarts) {
  Put(kProfile, "not a profile");
  const tFiles before = FilesIn(App(""), {kProfile});
  cGameProcess first(m_Home);
  EXPECT_EQ(RunToTheMenu(first), 0);
  EXPECT_NE(first.Output().find("middle1.dat cannot be read"), std::string::npos) << first.Output();
  EXPECT_EQ(ReadWholeFile(App(kProfile) + ".damaged"), "not a profile");
  EXPECT_TRUE(fs::exists(App(kProfile) + ".damaged.unseen"));

  for (int iStart = 0; iStart < 2; ++iStart) {
    cGameProcess later(m_Home);
    EXPECT_EQ(RunToTheMenu(later), 0);
    EXPECT_NE(
        later.Output().find("middle1.dat was reset from a damaged file; the player is still to be told"),
        std::string::npos)
        << later.Output();
    EXPECT_TRUE(fs::exists(App(kProfile) + ".damaged.unseen"));
    EXPECT_EQ(ReadWholeFile(App(kProfile) + ".damaged"), "not a profile");
  }
  ExpectKept(before, FilesIn(App("")));
}

// A large profile is read and kept, and the log tells its size, not its text.
TEST_F(HostileFilesTest, TheLogTellsAProfilesSizeAndNotItsText) {
  constexpr size_t kNoteBytes = 4u << 20;  // a note the player's tools left in the profile
  const std::string sNote = "note-" + std::string(kNoteBytes, 'n');
  const std::string sText = "{\"game_mode\": \"multi\", \"notes\": \"" + sNote + "\"}";
  ASSERT_TRUE(qel::test::WriteProfile(App(kProfile), sText));

  cGameProcess game(m_Home);
  EXPECT_EQ(RunToTheMenu(game), 0);
  const std::string sOutput = game.Output();
  EXPECT_LT(sOutput.size(), kNoteBytes / 8);
  EXPECT_EQ(sOutput.find("note-nnnn"), std::string::npos);
  EXPECT_NE(sOutput.find("Profile: " + std::to_string(sText.size()) + " bytes of text"), std::string::npos)
      << sOutput;
  EXPECT_NE(qel::test::ReadProfile(App(kProfile)).find(sNote), std::string::npos);
}

TEST_F(HostileFilesTest, LeftoverTemporaryFilesOfKilledSavesAreRemoved) {
  const std::vector<std::string> vLeftovers = {"profile/plr000/middle1.dat.tmp4895-0",
                                               "profile/info.dat.tmp10448-1", "conf/settings.lua.tmp7-12",
                                               "_log.html.tmp3-0"};
  for (const std::string& sLeftover : vLeftovers) Put(sLeftover, "half a save");
  Put("profile/plr000/notes.tmp", "the player's own");  // not of our pattern
  Put("profile/plr000/middle1.dat.tmpx-1", "not of our pattern either");
  const tFiles before = FilesIn(App(""), {vLeftovers.begin(), vLeftovers.end()});

  cGameProcess game(m_Home);
  EXPECT_EQ(RunToTheMenu(game), 0);
  for (const std::string& sLeftover : vLeftovers) EXPECT_FALSE(fs::exists(App(sLeftover))) << sLeftover;
  EXPECT_EQ(FilesIn(App("")), before);
}

// The lock lives in the data folder: a copy started without a runtime folder still finds the
// running one, leaves at once and touches nothing of it, the log included.
TEST_F(HostileFilesTest, ACopyWithoutARuntimeFolderDoesNotRunBesideTheFirst) {
  cGameProcess first(m_Home);
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(first.WaitForOutput(kMenuFocused) && first.WaitForOutput(kMenuShown)) << first.Output();
  std::this_thread::sleep_for(kMenuSettle);  // the first screen's lines are written
  const std::string sLog = first.HtmlLog();
  const tFiles before = FilesIn(App(""));

  cGameProcess second(m_Home);
  ASSERT_TRUE(second.Start({"XDG_RUNTIME_DIR"}));
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(second.Stderr(), "");
  EXPECT_EQ(first.HtmlLog(), sLog);
  EXPECT_EQ(FilesIn(App("")), before);
  EXPECT_TRUE(first.IsRunning());
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0);
}

// Folder values from the system are taken as they stand: a "\" or a ".zip" in the data home is
// part of a folder name, and the game reads and saves there.
class OddDataHomeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(OddDataHomeTest, GameSavesIntoTheFolderAsNamed) {
  cTempFolder home;
  const std::string sDataHome = home / GetParam();
  for (int iStart = 0; iStart < 2; ++iStart) {
    cGameProcess game(home);
    game.SetDataHome(sDataHome);
    EXPECT_EQ(RunToTheMenu(game), 0) << game.Output();
    const std::string sOutput = game.Output();
    EXPECT_EQ(sOutput.find("Wrong open mode"), std::string::npos) << sOutput;
    EXPECT_EQ(sOutput.find("Zip not found"), std::string::npos) << sOutput;
    EXPECT_EQ(sOutput.find("No settings file") == std::string::npos, iStart == 1) << sOutput;
    EXPECT_TRUE(fs::exists(game.AppDir() + "/" + kProfile));
    EXPECT_TRUE(fs::exists(game.AppDir() + "/" + kSettings));
  }
  // Nothing went to a folder of another name.
  std::set<std::string> vTop;
  for (const auto& entry : fs::directory_iterator(home.GetPath()))
    if (entry.is_directory()) vTop.insert(entry.path().filename().string());
  EXPECT_EQ(vTop, (std::set<std::string>{GetParam(), "run"}));
}

INSTANTIATE_TEST_SUITE_P(Folders, OddDataHomeTest, ::testing::Values("da\\ta", "saves.zip", "a.zipper"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           return std::to_string(param.index);
                         });

// The same for the folder the game is installed in.
TEST(InstalledFolder, AZipInItsNameIsPartOfTheFolder) {
  cTempFolder home;
  const std::string sInstall = home / "Brimwald.zip";
  fs::create_directories(sInstall);
  fs::copy_file(BRIMWALD_EXE, sInstall + "/brimwald");
  fs::create_directory_symlink(BRIMWALD_DATA, sInstall + "/data");
  cGameProcess game(home);
  game.SetExecutable(sInstall + "/brimwald");
  EXPECT_EQ(RunToTheMenu(game), 0) << game.Output();
  EXPECT_EQ(game.Output().find("Zip not found"), std::string::npos) << game.Output();
  EXPECT_NE(game.Output().find("{StaticPath} = " + sInstall + "/data"), std::string::npos) << game.Output();
}

// A home that cannot hold the game's files: exit 1 with one line that names the folder, and the
// home as it was.
struct tUnusableHome {
  const char* m_pName;
  const char* m_pHomeBelowTemp;  // HOME, below the test's folder, where "file" is a regular file
};

const tUnusableHome kUnusableHomes[] = {
    {"HomeIsAFile", "file"},
    {"HomeBelowAFile", "file/home"},
};

class UnusableHomeTest : public ::testing::TestWithParam<tUnusableHome> {};

TEST_P(UnusableHomeTest, ExitsWithOneAndALineNamingTheFolder) {
  cTempFolder root;
  root.Write("file", "the user's own");
  const std::string sHome = root / GetParam().m_pHomeBelowTemp;
  cGameProcess game(root);
  ASSERT_TRUE(game.Start({"HOME=" + sHome}));
  EXPECT_EQ(game.Wait(), 1);
  const std::string sExpected =
      "Brimwald: the folder " + sHome +
      "/.local/share/Vendrake/quillmoss/Brimwald_GM/GM cannot be created or written; "
      "the settings, profiles and log need it.\n";
  EXPECT_EQ(game.Stderr(), sExpected);
  EXPECT_EQ(ReadWholeFile(root / "file"), "the user's own");
}

INSTANTIATE_TEST_SUITE_P(Homes, UnusableHomeTest, ::testing::ValuesIn(kUnusableHomes), NameOf<tUnusableHome>);

}  // namespace
