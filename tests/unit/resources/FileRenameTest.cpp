/*
 * Checks cFileSystem::RenameFile on files, folders and symbolic links in a temporary folder. A
 * rename succeeds only onto a free name, and a refused one returns false and leaves both sides as
 * they were. Each test looks at the disk afterwards as well as at the returned value.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace qel {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;
namespace fs = std::filesystem;

TEST(FileRenameTest, RenamesFilesAndFolders) {
  test::cTempFolder folder;
  WriteWholeFile(folder / "a.dat", "a");
  EXPECT_TRUE(cFileSystem::RenameFile(folder / "a.dat", folder / "b.dat"));
  EXPECT_FALSE(fs::exists(folder / "a.dat"));
  EXPECT_EQ(ReadWholeFile(folder / "b.dat"), "a");
  fs::create_directories(folder / "one/inner");
  EXPECT_TRUE(cFileSystem::RenameFile(folder / "one", folder / "two"));
  EXPECT_TRUE(fs::is_directory(folder / "two/inner"));
}

TEST(FileRenameTest, NeverReplacesAnything) {
  test::cTempFolder folder;
  WriteWholeFile(folder / "a.dat", "a");
  WriteWholeFile(folder / "b.dat", "b");
  fs::create_directories(folder / "c");
  // The plain POSIX rename would silently replace b.dat here, so RenameFile can't simply pass the
  // call on. The contents compared at the end show that neither file was touched.
  EXPECT_FALSE(cFileSystem::RenameFile(folder / "a.dat", folder / "b.dat"));
  EXPECT_FALSE(cFileSystem::RenameFile(folder / "a.dat", folder / "c"));
  EXPECT_FALSE(cFileSystem::RenameFile(folder / "missing", folder / "d"));
  EXPECT_FALSE(cFileSystem::RenameFile("", folder / "d"));
  EXPECT_FALSE(cFileSystem::RenameFile(folder / "a.dat", ""));
  EXPECT_FALSE(cFileSystem::RenameFile(folder / "a.dat", folder / "pack.zip/a.dat"));
  EXPECT_EQ(ReadWholeFile(folder / "a.dat"), "a");
  EXPECT_EQ(ReadWholeFile(folder / "b.dat"), "b");
}

TEST(FileRenameTest, RenamesALinkItself) {
  test::cTempFolder folder;
  fs::create_directories(folder / "target");
  WriteWholeFile(folder / "target/inside", "x");
  fs::create_directory_symlink(folder / "target", folder / "link");
  // Only the link gets the new name. Following it would move the target folder instead, and the
  // file inside would no longer be found at its old path.
  EXPECT_TRUE(cFileSystem::RenameFile(folder / "link", folder / "moved"));
  EXPECT_TRUE(fs::is_symlink(folder / "moved"));
  EXPECT_EQ(ReadWholeFile(folder / "target/inside"), "x");
}

}  // namespace
}  // namespace qel
