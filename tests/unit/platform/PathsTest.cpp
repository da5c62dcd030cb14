/*
 * Checks the way from environment to path values in two stages: ResolveUserFolders turns variables
 * and the user-dirs file into four folders, and InitPaths derives the five global paths from them
 * and makes the app folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Paths.h"
#include "engine/platform/UserFolders.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"

namespace {

using qel::tFolderEnvironment;
using qel::tUserFolders;

// The environment lists the program file, working folder, HOME, account home, data home and config
// home, in that order; the result lists the program's folder, home, data home and documents.
struct tFolderCase {
  const char* m_pName;
  tFolderEnvironment m_Env;
  tUserFolders m_Expected;
};

TEST(UserFolders, XdgRulesAndFallbacks) {
  // HOME wins over the account's home, and a data home counts only when absolute. With nothing
  // known, the working folder stands in for the program's folder and the other three stay empty.
  const tFolderCase cases[] = {
      {"all set",
       {"/opt/bw/bin/brimwald", "/work", "/home/u", "/home/acct", "/data", "/cfg-none"},
       {"/opt/bw/bin", "/home/u", "/data", "/home/u/Documents"}},
      {"no data home: under the home",
       {"/opt/bw/brimwald", "", "/home/u", "", "", ""},
       {"/opt/bw", "/home/u", "/home/u/.local/share", "/home/u/Documents"}},
      {"relative variables are ignored",
       {"/opt/bw/brimwald", "", "/home/u", "", "rel/data", "rel/cfg"},
       {"/opt/bw", "/home/u", "/home/u/.local/share", "/home/u/Documents"}},
      {"no HOME: the account's home",
       {"/opt/bw/brimwald", "", "", "/home/acct", "", ""},
       {"/opt/bw", "/home/acct", "/home/acct/.local/share", "/home/acct/Documents"}},
      {"trailing slashes are dropped",
       {"/opt/bw/brimwald", "", "/home/u/", "", "/data//", ""},
       {"/opt/bw", "/home/u", "/data", "/home/u/Documents"}},
      {"nothing known", {"", "/work/dir", "", "", "", ""}, {"/work/dir", "", "", ""}},
  };
  for (const tFolderCase& c : cases) {
    const tUserFolders folders = qel::ResolveUserFolders(c.m_Env);
    EXPECT_EQ(folders.m_sExeFolder, c.m_Expected.m_sExeFolder) << c.m_pName;
    EXPECT_EQ(folders.m_sHome, c.m_Expected.m_sHome) << c.m_pName;
    EXPECT_EQ(folders.m_sDataHome, c.m_Expected.m_sDataHome) << c.m_pName;
    EXPECT_EQ(folders.m_sDocuments, c.m_Expected.m_sDocuments) << c.m_pName;
  }
}

struct tDocumentsCase {
  const char* m_pUserDirs;
  const char* m_pExpected;  // relative to the home when it starts without '/', the home itself when empty
};

TEST(UserFolders, DocumentsFromUserDirs) {
  // $HOME is expanded, a trailing slash dropped and escaped quotes are unescaped. A relative value
  // such as "docs" is not accepted.
  const tDocumentsCase cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n  XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Files\\\"\"\n", "My \"Files\""},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", ""},
      // No entry, or one of another form: the Documents folder of the home.
      {"XDG_DOCUMENTS_DIR=\"docs\"\n", "Documents"},
      {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", "Documents"},
  };
  for (const tDocumentsCase& c : cases) {
    qel::test::cTempFolder home;
    // No config home is set below, so the file is looked for in .config under the home.
    home.Write(".config/user-dirs.dirs", c.m_pUserDirs);
    tFolderEnvironment env;
    env.m_sExeFile = "/opt/bw/brimwald";
    env.m_sHome = home.GetPath();
    const std::string sExpected = c.m_pExpected[0] == '/' ? std::string(c.m_pExpected)
                                  : *c.m_pExpected        ? home.GetPath() + "/" + c.m_pExpected
                                                          : home.GetPath();
    EXPECT_EQ(qel::ResolveUserFolders(env).m_sDocuments, sExpected) << c.m_pUserDirs;
  }
}

TEST(UserFolders, ConfigHomeIsWhereUserDirsAreRead) {
  qel::test::cTempFolder home;
  home.Write("elsewhere/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
  tFolderEnvironment env;
  env.m_sHome = home.GetPath();
  // The config home moves the file, but $HOME inside it still means the home: the result is Docs
  // under the home, not under elsewhere.
  env.m_sConfigHome = home.GetPath() + "/elsewhere";
  EXPECT_EQ(qel::ResolveUserFolders(env).m_sDocuments, home.GetPath() + "/Docs");
}

class InitPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The marker text lets a test tell a path that was left alone from one that was set to empty.
    qel::g_sExePath = qel::g_sStaticPath = qel::g_sAppPath = qel::g_sUserPath = qel::g_sMyDocuments = "unset";
  }
};

TEST_F(InitPathsTest, SetsTheFiveValuesAndMakesTheAppFolder) {
  qel::test::cTempFolder root;
  // The share folder does not exist yet, so the whole chain of folders below it has to be made.
  const tUserFolders folders{"/opt/bw", "/home/u", root.GetPath() + "/share", "/home/u/Documents"};
  ASSERT_TRUE(qel::InitPaths(folders));
  EXPECT_EQ(qel::g_sExePath, "/opt/bw");
  EXPECT_EQ(qel::g_sStaticPath, "/opt/bw/data");
  EXPECT_EQ(qel::g_sAppPath, root.GetPath() + "/share/Vendrake/quillmoss/Brimwald_GM/GM");
  EXPECT_EQ(qel::g_sUserPath, "/home/u");
  EXPECT_EQ(qel::g_sMyDocuments, "/home/u/Documents");
  EXPECT_TRUE(std::filesystem::is_directory(qel::g_sAppPath));
}

TEST_F(InitPathsTest, NoDataHomeFailsInsteadOfUsingTheRoot) {
  // What an environment without HOME, XDG_DATA_HOME or an account home resolves to.
  const tUserFolders folders = qel::ResolveUserFolders({"/opt/bw/brimwald", "", "", "", "", ""});
  // An empty data home would put the app folder directly under the file system's root, so
  // InitPaths gives up and leaves the app path as it was.
  EXPECT_FALSE(qel::InitPaths(folders));
  EXPECT_EQ(qel::g_sAppPath, "unset");
  EXPECT_EQ(qel::AppFolderOf(folders), "");
}

TEST_F(InitPathsTest, AppFolderThatCannotBeMadeIsNotFatal) {
  qel::test::cTempFolder root;
  // With a file in the place of the data home no folder can be made below it. InitPaths still
  // returns true and sets the path, so success does not promise that the app folder exists.
  const std::string sFile = root.Write("share", "a file where the folder should be");
  ASSERT_TRUE(qel::InitPaths({"/opt/bw", "/home/u", sFile, "/home/u"}));
  EXPECT_EQ(qel::g_sAppPath, sFile + "/Vendrake/quillmoss/Brimwald_GM/GM");
}

}  // namespace
