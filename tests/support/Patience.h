#pragma once
// How long a test waits for something that should come: an upper bound against a hang, never the
// time it is expected to take. Waits poll and return as soon as their condition holds, so a bound
// of minutes costs a passing run nothing. The bounds grow with the build's slowdown, which the
// build gives (an unoptimised build and a sanitizer build run the same steps several times slower).
#include <chrono>
#include <thread>

#ifndef QEL_TEST_SLOWDOWN
#define QEL_TEST_SLOWDOWN 1
#endif

namespace qel::test {

inline constexpr int kBuildSlowdown = QEL_TEST_SLOWDOWN;  // times slower than the optimised build

// The bound for a wait that an optimised build would give that long.
inline constexpr std::chrono::milliseconds Patience(std::chrono::milliseconds base) {
  return base * kBuildSlowdown;
}

inline constexpr std::chrono::milliseconds kPollPeriod{20};  // between two looks at the condition

// Looks at the condition until it holds or the time is up; whether it held.
template <class tCondition>
bool WaitUntil(tCondition condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds period = kPollPeriod) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return condition();
    std::this_thread::sleep_for(period);
  }
  return true;
}

}  // namespace qel::test
