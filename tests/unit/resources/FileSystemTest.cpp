/*
 * Checks how folders are listed, found, created and removed, both on disk and inside zip archives.
 * Fixture tests start from a temporary folder with a small archive and a data folder, and compare
 * the captured log with exact text. Removal tests look at the disk as well as at the answer, since
 * a link followed or a wrong folder deleted would show only there. The splitting of a path into
 * parent and name is tested without the fixture, on paths that need not exist.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/resources/FileSystem.h"
#include "engine/resources/FolderRemoval.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipFixture.h"

namespace qel {
namespace {

using test::WriteWholeFile;
namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // b.png is written before a.png, so a listing that kept the archive's own order would fail.
    // The deeper entries show that a listing does not descend, and "onlyfolders/" is an entry for
    // a folder that has no file directly in it.
    ASSERT_TRUE(test::WriteZip(Pack(), {{"texture/splash/b.png", "b"},
                                        {"texture/splash/a.png", "a"},
                                        {"texture/splash/deeper/c.png", "c"},
                                        {"texture/x.png", "x"},
                                        {"onlyfolders/", ""},
                                        {"onlyfolders/sub/d.png", "d"},
                                        {"top.lua", "t"}}));
    fs::create_directories(m_Folder / "data/sub");
    WriteWholeFile(m_Folder / "data/b.txt", "b");
    WriteWholeFile(m_Folder / "data/a.txt", "a");
  }

  std::string Pack() const { return m_Folder / "pack.zip"; }

  // Every path a listing gives, in order.
  static std::vector<std::string> List(const cPath& folder) {
    std::vector<std::string> vPaths;
    cFileSystem fileSystem;
    // The position of a listing lives in the cFileSystem object: FindFirst starts it, FindNext
    // goes on from there, and an empty path ends it. A new object for each call keeps listings
    // apart.
    for (cPath path = fileSystem.FindFirst(folder); !path.IsEmpty(); path = fileSystem.FindNext()) {
      vPaths.push_back(path.GetFull());
    }
    return vPaths;
  }

  test::cTempFolder m_Folder;
  test::cLogCapture m_Log;
};

using tPaths = std::vector<std::string>;

TEST_F(FileSystemTest, ListsTheFilesOfAnArchiveFolderInOrder) {
  EXPECT_EQ(List(Pack() + "/texture/splash/"),
            tPaths({Pack() + "/texture/splash/a.png", Pack() + "/texture/splash/b.png"}));
  // Archive listings give files alone, so texture/ and onlyfolders/ are left out here, while a
  // listing on disk does include folders such as data/sub.
  EXPECT_EQ(List(Pack() + "/"), tPaths({Pack() + "/top.lua"}));
  // The folder's own entry is not listed, and d.png lies one level too deep.
  EXPECT_EQ(List(Pack() + "/onlyfolders/"), tPaths());
  EXPECT_EQ(List(Pack() + "/none/"), tPaths());
  EXPECT_EQ(m_Log.Take(), "");
  // The empty log above shows that an unknown folder in an existing archive is silent. Only the
  // missing archive is logged.
  EXPECT_EQ(List(m_Folder / "missing.zip/texture/"), tPaths());
  // The slash operator binds tighter than plus, so the folder is joined with the text up to the
  // newline before the prefix is put in front.
  EXPECT_EQ(m_Log.Take(), "cFileSystem: Zip not found: " + m_Folder / "missing.zip/texture/\n");
}

TEST_F(FileSystemTest, ListsFilesAndFoldersOnDiskInOrder) {
  const tPaths vExpected = {m_Folder / "data/a.txt", m_Folder / "data/b.txt", m_Folder / "data/sub"};
  EXPECT_EQ(List(m_Folder / "data/"), vExpected);
  // On disk the closing slash makes no difference to a listing.
  EXPECT_EQ(List(m_Folder / "data"), vExpected);
  EXPECT_EQ(List(m_Folder / "data/sub/"), tPaths());
  EXPECT_EQ(List(m_Folder / "missing/"), tPaths());
  // An empty path must not be taken for the current folder.
  EXPECT_EQ(List(cPath()), tPaths());
}

TEST_F(FileSystemTest, AListingSurvivesTheIndexOfAnotherArchive) {
  const std::string sOther = m_Folder / "other.zip";
  ASSERT_TRUE(test::WriteZip(sOther, {{"texture/splash/z.png", "z"}}));
  cFileSystem fileSystem;
  // The listing starts while the index describes pack.zip. The lookup in other.zip then replaces
  // that index, so FindNext must work from what the listing itself kept, or b.png would be lost or
  // z.png would turn up.
  const cPath first = fileSystem.FindFirst(Pack() + "/texture/splash/");
  EXPECT_TRUE(cFileSystem::FileExists(sOther + "/texture/splash/z.png"));  // takes the shared index
  EXPECT_EQ(first.GetFull(), Pack() + "/texture/splash/a.png");
  EXPECT_EQ(fileSystem.FindNext().GetFull(), Pack() + "/texture/splash/b.png");
  EXPECT_TRUE(fileSystem.FindNext().IsEmpty());
}

TEST_F(FileSystemTest, TellsFilesFromFolders) {
  // Named like an archive but holding plain text, so paths into it must be answered as missing.
  WriteWholeFile(m_Folder / "other.zip", "not an archive");
  struct tCase {
    std::string sPath;
    bool bFileExists;
    bool bFolderExists;
  };
  // A folder on disk also counts as an existing file, and an archive counts as both. Inside an
  // archive the closing slash matters: "texture/splash/" is found as a folder and "texture/splash"
  // is not. "onlyfolders/" is answered as missing although the archive has an entry of that name.
  const tCase kCases[] = {
      {m_Folder / "data/a.txt", true, false},
      {m_Folder / "data/sub", true, true},
      {m_Folder / "data/sub/", true, true},
      {m_Folder / "data/none.txt", false, false},
      {"/", true, true},
      {"", false, false},
      {Pack(), true, true},
      {Pack() + "/", true, true},
      {Pack() + "/texture/x.png", true, false},
      {Pack() + "/texture/splash/", true, true},
      {Pack() + "/texture/splash", false, false},
      {Pack() + "/texture/none.png", false, false},
      {Pack() + "/onlyfolders/", false, false},
      {Pack() + "/top.lua", true, false},
      {m_Folder / "other.zip/texture/x.png", false, false},
      {m_Folder / "missing.zip/texture/x.png", false, false},
  };
  for (const tCase& c : kCases) {
    EXPECT_EQ(cFileSystem::FileExists(c.sPath), c.bFileExists) << c.sPath;
    EXPECT_EQ(cFileSystem::FolderExists(c.sPath), c.bFolderExists) << c.sPath;
  }
}

TEST_F(FileSystemTest, CreatesEveryMissingFolderWithDefaultPermissions) {
  // The umask belongs to the whole process, so it is set to a known value and put back straight
  // after the call. With 022 the full mode 0777 becomes 0755, as checked below.
  const mode_t uSaved = umask(022);
  EXPECT_TRUE(cFileSystem::CreateFolders(m_Folder / "new/a/b"));
  umask(uSaved);
  EXPECT_TRUE(fs::is_directory(m_Folder / "new/a/b"));
  EXPECT_EQ(fs::status(m_Folder / "new/a/b").permissions(), fs::perms(0755));
  // False also covers a folder that is already there, so a caller cannot read it as proof that the
  // folder is absent. An empty path, the root and a path leading through a file give the same
  // answer.
  EXPECT_FALSE(cFileSystem::CreateFolders(m_Folder / "new/a/b"));
  EXPECT_FALSE(cFileSystem::CreateFolders(m_Folder / "new/a/b/"));
  EXPECT_FALSE(cFileSystem::CreateFolders(""));
  EXPECT_FALSE(cFileSystem::CreateFolders("/"));
  EXPECT_FALSE(cFileSystem::CreateFolders(m_Folder / "data/a.txt/x"));
}

TEST_F(FileSystemTest, CreatesFoldersUnderAMacro) {
  // Both calls name the folder through the macro, so the test holds wherever the macro points.
  EXPECT_TRUE(cFileSystem::CreateFolders("{AppPath}/conf/"));
  EXPECT_TRUE(cFileSystem::FolderExists("{AppPath}/conf/"));
}

TEST_F(FileSystemTest, RemovesAWholeTree) {
  fs::create_directories(m_Folder / "tree/a/b");
  WriteWholeFile(m_Folder / "tree/a/b/file", "x");
  WriteWholeFile(m_Folder / "tree/top", "x");
  // Files lie at two depths because a folder can be deleted only once it is empty: the contents
  // have to go first, from the bottom up.
  EXPECT_TRUE(cFileSystem::RemoveFolder(m_Folder / "tree/"));
  EXPECT_FALSE(fs::exists(m_Folder / "tree"));
  EXPECT_FALSE(cFileSystem::RemoveFolder(m_Folder / "tree/"));
}

TEST_F(FileSystemTest, RemovingNeverFollowsALinkOutOfTheFolder) {
  fs::create_directories(m_Folder / "outside");
  WriteWholeFile(m_Folder / "outside/keep", "keep");
  fs::create_directories(m_Folder / "tree/sub");
  // Three links are tried: to a folder deep in the tree, to a file in the tree, and one that is
  // itself given as the folder to remove. The first two must be deleted as links, leaving their
  // targets alone.
  fs::create_directory_symlink(m_Folder / "outside", m_Folder / "tree/sub/link");
  fs::create_symlink(m_Folder / "outside/keep", m_Folder / "tree/filelink");
  fs::create_directory_symlink(m_Folder / "outside", m_Folder / "linkedtree");

  EXPECT_FALSE(cFileSystem::RemoveFolder(m_Folder / "linkedtree/"));  // a link given as the folder
  EXPECT_TRUE(fs::is_symlink(m_Folder / "linkedtree"));
  EXPECT_TRUE(cFileSystem::RemoveFolder(m_Folder / "tree/"));
  // symlink_status looks at the name itself, so a dangling link left under that name would still
  // count as existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(m_Folder / "tree")));
  EXPECT_EQ(test::ReadWholeFile(m_Folder / "outside/keep"), "keep");
}

TEST(SplitRemovableFolder, RefusesEmptyRootAndDotParts) {
  // A "." or ".." is refused in any position, since the path would then name another folder than
  // its last part says. A path into an archive is refused too, and a lone backslash is treated
  // like a lone slash.
  const char* kRefused[] = {"",   "/",    "//",     "/.",   "/tmp/..", "/tmp/.",   ".", "..",
                            "./", "a/..", "a/../b", "../x", "/a/./b",  "a.zip/b/", "\\"};
  for (const char* pPath : kRefused) {
    std::string sParent, sName;
    EXPECT_FALSE(SplitRemovableFolder(cPath(pPath), sParent, sName)) << pPath;
  }
  struct tCase {
    const char* pPath;
    const char* pParent;
    const char* pName;
  };
  // The parent keeps its closing slash and a bare name gets "." as parent. Doubled slashes
  // collapse, so "a//b" gives "a/" and "b". A dot within a longer name, as in "/a.b/c", is no
  // obstacle.
  const tCase kAccepted[] = {{"/a", "/", "a"},
                             {"/a/b/", "/a/", "b"},
                             {"a", ".", "a"},
                             {"a//b", "a/", "b"},
                             {"/a.b/c", "/a.b/", "c"}};
  for (const tCase& c : kAccepted) {
    std::string sParent, sName;
    EXPECT_TRUE(SplitRemovableFolder(cPath(c.pPath), sParent, sName)) << c.pPath;
    EXPECT_EQ(sParent, c.pParent) << c.pPath;
    EXPECT_EQ(sName, c.pName) << c.pPath;
  }
}

TEST_F(FileSystemTest, RefusesToRemoveEmptyAndRootPaths) {
  // The guard must refuse these before they are ever handed to the removal itself.
  std::string sParent, sName;
  // ASSERT leaves the test on failure, so the RemoveFolder calls below would not run with a guard
  // that lets the root through.
  ASSERT_FALSE(SplitRemovableFolder(cPath(""), sParent, sName));
  ASSERT_FALSE(SplitRemovableFolder(cPath("/"), sParent, sName));
  EXPECT_FALSE(cFileSystem::RemoveFolder(cPath("")));
  EXPECT_FALSE(cFileSystem::RemoveFolder(cPath("/")));
  // The two spaces in the first message surround the empty path.
  EXPECT_EQ(m_Log.Take(), "cFileSystem: Folder  not removed\ncFileSystem: Folder / not removed\n");

  fs::create_directories(m_Folder / "data/sub/inner");
  // The path resolves to data/sub, whose content must survive the refusal.
  EXPECT_FALSE(cFileSystem::RemoveFolder(m_Folder / "data/sub/inner/.."));
  EXPECT_FALSE(cFileSystem::RemoveFolder(Pack() + "/texture/"));
  EXPECT_TRUE(fs::exists(m_Folder / "data/sub/inner"));
  EXPECT_TRUE(fs::exists(Pack()));
}

// Makes a file undeletable, or deletable again: through its folder's permissions for a normal
// user, through the immutable flag for the super-user, whom permissions do not bind.
bool SetUndeletable(const std::string& sFile, bool bOn) {
  if (geteuid() != 0) {
    // Deleting a file needs write permission on its folder, not on the file. Mode 0500 takes that
    // away and 0700 gives it back.
    fs::permissions(fs::path(sFile).parent_path(), fs::perms(bOn ? 0500 : 0700));
    return true;
  }
  // Read-only is enough for the flag calls, and an immutable file could not be opened for writing
  // when the flag has to be cleared again.
  const int iFile = open(sFile.c_str(), O_RDONLY | O_CLOEXEC);
  int iFlags = 0;
  // The present flags are read first so that the others survive the change. A file system without
  // such flags fails here, nothing is set, and the caller skips its test.
  bool bDone = iFile >= 0 && ioctl(iFile, FS_IOC_GETFLAGS, &iFlags) == 0;
  iFlags = bOn ? iFlags | FS_IMMUTABLE_FL : iFlags & ~FS_IMMUTABLE_FL;
  bDone = bDone && ioctl(iFile, FS_IOC_SETFLAGS, &iFlags) == 0;
  if (iFile >= 0) close(iFile);
  return bDone;
}

TEST_F(FileSystemTest, StopsAtAnEntryThatCannotBeRemoved) {
  fs::create_directories(m_Folder / "tree/locked");
  WriteWholeFile(m_Folder / "tree/locked/file", "x");
  WriteWholeFile(m_Folder / "tree/locked/other", "x");
  if (!SetUndeletable(m_Folder / "tree/locked/file", true))
    GTEST_SKIP() << "no way to make a file undeletable here";
  // The answer is kept and the lock lifted before anything is checked, so a failed check leaves no
  // undeletable file behind.
  const bool bRemoved = cFileSystem::RemoveFolder(m_Folder / "tree/");
  SetUndeletable(m_Folder / "tree/locked/file", false);
  EXPECT_FALSE(bRemoved);
  // For the super-user just this one file is locked and "other" may already be gone, so the check
  // is limited to this file.
  EXPECT_TRUE(fs::exists(m_Folder / "tree/locked/file"));
}

// The path need not exist, so a true answer says nothing about permissions.
TEST(GrantEveryone, IsANoOpThatSucceeds) { EXPECT_TRUE(cFileSystem::GrantEveryone("/nowhere")); }

}  // namespace
}  // namespace qel
