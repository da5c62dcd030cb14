// The real binary when another copy already holds the lock.
#include <gtest/gtest.h>

#include "engine/platform/InstanceLock.h"
#include "tests/scenario/support/Process.h"

namespace {

TEST(SingleInstance, SecondCopyAsksTheFirstToComeForwardAndExitsWithZero) {
  qel::test::cTempFolder home;
  qel::test::cGameProcess game(home);
  qel::cInstanceLock running;  // stands for the copy that runs already, in the data folder it guards
  ASSERT_EQ(running.Acquire(game.AppDir()), qel::kInstanceFirst);

  ASSERT_TRUE(game.Start());
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_TRUE(running.TakeFrontRequest());
  // It touched nothing of the running copy's: no log, no settings, no profile.
  EXPECT_FALSE(std::filesystem::exists(game.AppDir() + "/_log.html"));
  EXPECT_FALSE(std::filesystem::exists(game.AppDir() + "/conf"));
  EXPECT_FALSE(std::filesystem::exists(game.AppDir() + "/profile"));
  EXPECT_EQ(game.Output(), "");
}

}  // namespace
