/*
 * Checks that one lock at a time holds a folder, that a later one learns it is second and leaves
 * the holder a request to come to the front, and that the folder is free again after Release or
 * destruction.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/InstanceLock.h"
#include "tests/support/TempFolder.h"

namespace {

using qel::cInstanceLock;

TEST(InstanceLock, SecondCopyAsksTheFirstToComeToTheFront) {
  qel::test::cTempFolder folder;
  cInstanceLock first;
  ASSERT_EQ(first.Acquire(folder.GetPath()), qel::kInstanceFirst);
  EXPECT_FALSE(first.TakeFrontRequest());

  cInstanceLock second;
  EXPECT_EQ(second.Acquire(folder.GetPath()), qel::kInstanceSecond);
  EXPECT_TRUE(first.TakeFrontRequest());
  // Taking the request clears it, so one start of a second copy is answered once.
  EXPECT_FALSE(first.TakeFrontRequest());
  EXPECT_FALSE(second.TakeFrontRequest());
}

TEST(InstanceLock, ReleasedLockCanBeTakenAgain) {
  qel::test::cTempFolder folder;
  {
    cInstanceLock first;
    ASSERT_EQ(first.Acquire(folder.GetPath()), qel::kInstanceFirst);
  }
  cInstanceLock next;
  EXPECT_EQ(next.Acquire(folder.GetPath()), qel::kInstanceFirst);
  next.Release();
  cInstanceLock after;
  EXPECT_EQ(after.Acquire(folder.GetPath()), qel::kInstanceFirst);
}

TEST(InstanceLock, MakesItsFolderAndReplacesAForeignFifoName) {
  qel::test::cTempFolder root;
  const std::string sFolder = root.GetPath() + "/made/here";
  std::filesystem::create_directories(sFolder);
  // An ordinary file sits where the fifo belongs; Acquire must replace it, or the second copy's
  // request could not get through.
  root.Write("made/here/BrimwaldMutex.fifo", "not a fifo");
  cInstanceLock first;
  ASSERT_EQ(first.Acquire(sFolder), qel::kInstanceFirst);
  EXPECT_TRUE(std::filesystem::is_fifo(sFolder + "/BrimwaldMutex.fifo"));
  cInstanceLock second;
  EXPECT_EQ(second.Acquire(sFolder), qel::kInstanceSecond);
  EXPECT_TRUE(first.TakeFrontRequest());
}

TEST(InstanceLock, UnusableFolderGivesNoLock) {
  qel::test::cTempFolder root;
  // Nothing can be created below a regular file, and that is reported apart from being second.
  const std::string sFile = root.Write("file", "x");
  cInstanceLock lock;
  EXPECT_EQ(lock.Acquire(sFile + "/below"), qel::kInstanceUnavailable);
}

}  // namespace
