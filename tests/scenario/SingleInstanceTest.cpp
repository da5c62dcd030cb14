// The real binary when another copy already holds the lock.
#include <gtest/gtest.h>

#include "engine/platform/InstanceLock.h"
#include "tests/scenario/support/Process.h"

namespace {

TEST(SingleInstance, SecondCopyAsksTheFirstToComeForwardAndExitsWithZero) {
  qel::test::cTempFolder home;
  qel::test::cGameProcess game(home);
  std::filesystem::create_directories(game.RuntimeDir());
  qel::cInstanceLock running;  // stands for the copy that runs already
  ASSERT_EQ(running.Acquire(game.RuntimeDir()), qel::kInstanceFirst);

  ASSERT_TRUE(game.Start());
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_TRUE(running.TakeFrontRequest());
  // It touched nothing of the running copy's: no application folder, no log.
  EXPECT_FALSE(std::filesystem::exists(game.AppDir()));
  EXPECT_EQ(game.Output(), "");
}

}  // namespace
