/*
 * Exercises the file-saving side of cFileSystem: whole-file saves, the recognition and removal of
 * leftover temporaries, and the check that a folder can be written to. The fixture gives each of
 * its tests a fresh folder and a log capture, and the tests look at the folder afterwards to see
 * what a call left behind. Full disks are imitated with a write limit held in static state of
 * cFileSystem, where -1 means no limit. A limit set in one test would therefore reach the next
 * unless it is lifted.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/resources/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace qel {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;
namespace fs = std::filesystem;

class AtomicSaveTest : public ::testing::Test {
 protected:
  // Runs even when an assertion ends a test early, so a limit set there can't fail the saves of
  // later tests.
  void TearDown() override { cFileSystem::SetWriteLimitForTests(-1); }

  bool Save(const std::string& sPath, const std::string& sData) {
    return cFileSystem::WriteFileAtomic(sPath, sData.data(), sData.size());
  }
  // Names in the folder: no temporary file may stay behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> vNames;
    for (const auto& entry : fs::directory_iterator(m_Folder.GetPath()))
      vNames.push_back(entry.path().filename());
    // The directory iterator gives names in no specified order, so they are sorted to make the
    // comparisons with fixed lists repeatable.
    std::sort(vNames.begin(), vNames.end());
    return vNames;
  }

  test::cTempFolder m_Folder;
  test::cLogCapture m_Log;
};

TEST_F(AtomicSaveTest, CreatesAndReplacesAFile) {
  const std::string sPath = m_Folder / "settings.lua";
  EXPECT_TRUE(Save(sPath, "first"));
  EXPECT_EQ(ReadWholeFile(sPath), "first");
  EXPECT_TRUE(Save(sPath, "second, longer"));
  EXPECT_EQ(ReadWholeFile(sPath), "second, longer");
  EXPECT_TRUE(Save(sPath, ""));
  EXPECT_EQ(ReadWholeFile(sPath), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"settings.lua"});
  EXPECT_EQ(m_Log.Take(), "");
}

TEST_F(AtomicSaveTest, AWriteKilledPartWayLeavesTheOldFileWhole) {
  const std::string sPath = m_Folder / "info.dat";
  const std::string sOld = "the previous player list";
  const std::string sNew(100000, 'n');
  // The limits run from no byte at all to 99999, one byte short of the 100000 in sNew, so each
  // save must fail however far it got.
  for (const std::int64_t iLimit : {0, 1, 4096, 50000, 99999}) {
    WriteWholeFile(sPath, sOld);
    cFileSystem::SetWriteLimitForTests(iLimit);
    EXPECT_FALSE(Save(sPath, sNew)) << iLimit;
    EXPECT_EQ(cFileSystem::GetLastSaveError(), ENOSPC) << iLimit;  // the limit stands for a full disk
    cFileSystem::SetWriteLimitForTests(-1);
    EXPECT_EQ(ReadWholeFile(sPath), sOld) << iLimit;
    EXPECT_EQ(Names(), std::vector<std::string>{"info.dat"}) << iLimit;
    // Exactly one message is expected in each round, so Take must hand over only what was logged
    // since the previous call.
    EXPECT_EQ(m_Log.Take(), "File: File " + sPath + " not saved\n");
  }
  // With room for every byte the save goes through.
  cFileSystem::SetWriteLimitForTests(100000);
  EXPECT_TRUE(Save(sPath, sNew));
  EXPECT_EQ(ReadWholeFile(sPath), sNew);
  // A successful save resets the error: the last failed round above left ENOSPC.
  EXPECT_EQ(cFileSystem::GetLastSaveError(), 0);
}

TEST_F(AtomicSaveTest, FailsWithoutTouchingAnything) {
  fs::create_directories(m_Folder / "folder");
  WriteWholeFile(m_Folder / "folder/inside", "x");
  EXPECT_FALSE(Save(m_Folder / "folder", "data"));  // a folder stands where the file should be
  EXPECT_EQ(ReadWholeFile(m_Folder / "folder/inside"), "x");
  EXPECT_FALSE(Save(m_Folder / "missing/file", "data"));
  EXPECT_EQ(cFileSystem::GetLastSaveError(), ENOENT);
  EXPECT_FALSE(Save("", "data"));
  // Nothing named pack.zip exists here, and the final list of names shows that the failed save
  // didn't create it as a folder either.
  EXPECT_FALSE(Save(m_Folder / "pack.zip/level/a.lvl", "data"));
  EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
}

TEST_F(AtomicSaveTest, KeepsTheUsersDefaultPermissions) {
  // The mask belongs to the whole process, so it is put back before the check. With 022 a file
  // created as 0666 ends up as 0644, while one made private to its owner, as mkstemp does, would
  // show 0600.
  const mode_t uSaved = umask(022);
  EXPECT_TRUE(Save(m_Folder / "profile.dat", "p"));
  umask(uSaved);
  EXPECT_EQ(fs::status(m_Folder / "profile.dat").permissions(), fs::perms(0644));
}

TEST(TemporaryNames, OnlyThoseOfTheSavesPattern) {
  // A match needs a name in front, then ".tmp", digits, a dash and digits, with nothing after
  // them. So ".tmp1-2" fails for its missing name and "a.tmp1-2.bak" for its tail.
  const std::pair<const char*, bool> kNames[] = {
      {"middle1.dat.tmp4895-0", true},
      {"info.dat.tmp10448-12", true},
      {"settings.lua.tmp1-2", true},
      {".tmp1-2", false},
      {"notes.tmp", false},
      {"middle1.dat.tmpx-1", false},
      {"a.tmp12-", false},
      {"a.tmp-1", false},
      {"a.tmp1-2.bak", false},
      {"middle1.dat", false},
  };
  for (const auto& [pName, bTemporary] : kNames)
    EXPECT_EQ(cFileSystem::IsTemporaryName(pName), bTemporary) << pName;
}

TEST_F(AtomicSaveTest, LeftoverTemporariesAreRemovedDownToTheProfileFolders) {
  m_Folder.Write("info.dat", "list");
  m_Folder.Write("info.dat.tmp10448-1", "half");
  m_Folder.Write("plr000/middle1.dat.tmp4895-0", "half");
  m_Folder.Write("plr000/deep/deeper/x.tmp1-1", "too deep to look");
  m_Folder.Write("plr000/notes.tmp", "the player's own");
  const test::cTempFolder outside;
  outside.Write("x.dat.tmp1-1", "another program's");
  // The link leads to a folder holding a name that matches the pattern. If the clean-up followed
  // links, it would delete a file outside the folder it was given.
  fs::create_symlink(outside.GetPath(), m_Folder / "link");
  cFileSystem::RemoveLeftoverTemporaries(m_Folder.GetPath());
  EXPECT_FALSE(fs::exists(m_Folder / "info.dat.tmp10448-1"));
  EXPECT_FALSE(fs::exists(m_Folder / "plr000/middle1.dat.tmp4895-0"));
  EXPECT_TRUE(fs::exists(m_Folder / "plr000/deep/deeper/x.tmp1-1"));
  EXPECT_EQ(ReadWholeFile(m_Folder / "plr000/notes.tmp"), "the player's own");
  EXPECT_EQ(ReadWholeFile(m_Folder / "info.dat"), "list");
  EXPECT_TRUE(fs::exists(outside / "x.dat.tmp1-1"));
}

TEST_F(AtomicSaveTest, AFolderTakesFilesOnlyWhenOneCanBeWrittenThere) {
  EXPECT_TRUE(cFileSystem::CanWriteIn(m_Folder.GetPath()));
  EXPECT_EQ(Names(), std::vector<std::string>{});  // the probe is gone again
  const std::string sFile = m_Folder.Write("file", "x");
  EXPECT_FALSE(cFileSystem::CanWriteIn(sFile));
  EXPECT_FALSE(cFileSystem::CanWriteIn(m_Folder / "missing"));
  EXPECT_FALSE(cFileSystem::CanWriteIn(""));
  // With a limit of 0 the folder still exists and has the same permissions, so only a probe that
  // really writes data can notice the full disk. The names checked below show that a failed probe
  // is removed too.
  cFileSystem::SetWriteLimitForTests(0);
  EXPECT_FALSE(cFileSystem::CanWriteIn(m_Folder.GetPath()));  // a full disk
  cFileSystem::SetWriteLimitForTests(-1);
  EXPECT_EQ(Names(), std::vector<std::string>{"file"});
}

}  // namespace
}  // namespace qel
