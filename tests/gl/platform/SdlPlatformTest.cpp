/*
 * Runs the SDL platform layer against a real SDL: its window, event queue, timer, quit signal and
 * single-instance lock. The fixture initialises a fresh platform for each test, and the tests then
 * act on it directly, through SDL or through the process, and read the outcome with Drain or
 * Received. Both of these empty the queue, so what one call has read is gone for the next.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/platform/InstanceLock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "tests/support/TempFolder.h"

namespace {

using qel::tPlatformEvent;

class SdlPlatformTest : public ::testing::Test {
 protected:
  // A failed Init is fatal here, so the test body does not run on a platform that never started.
  void SetUp() override { ASSERT_TRUE(m_Platform.Init()); }

  qel::tWindowPlacement Windowed(int iWidth, int iHeight) {
    return {false, {0, 0, iWidth, iHeight}, {0, 0, iWidth, iHeight}};
  }
  // Events until the queue is empty, without the timer.
  std::vector<tPlatformEvent> Drain() {
    std::vector<tPlatformEvent> vEvents;
    tPlatformEvent event;
    while (m_Platform.PollEvent(event)) vEvents.push_back(event);
    return vEvents;
  }
  // Takes the whole queue even when the kind is found early, so events of other kinds are lost
  // too. A second call therefore sees only what arrived since the first.
  bool Received(int iKind) {
    for (const tPlatformEvent& event : Drain()) {
      if (event.m_iKind == iKind) return true;
    }
    return false;
  }

  qel::cSdlPlatform m_Platform;
};

// Mesa's software rasteriser runs one thread, unless the player has chosen a count.
TEST_F(SdlPlatformTest, SoftwareRasteriserThreadsAreOneUnlessChosen) {
  const char* pSaved = std::getenv("LP_NUM_THREADS");
  // Copied because the pointer from getenv may no longer be valid once the variable is changed
  // below.
  const std::string sSaved = pSaved ? pSaved : "";
  // The cast gives both list elements one type; a bare nullptr beside "3" would not compile.
  for (const char* pChosen : {static_cast<const char*>(nullptr), "3"}) {
    if (pChosen)
      setenv("LP_NUM_THREADS", pChosen, 1);
    else
      unsetenv("LP_NUM_THREADS");
    // SetUp has already run Init once, so the variable is set or cleared above before a new
    // platform is tried.
    qel::cSdlPlatform platform;
    ASSERT_TRUE(platform.Init());
    const char* pCount = std::getenv("LP_NUM_THREADS");
    EXPECT_STREQ(pCount ? pCount : "", pChosen ? pChosen : "1");
  }
  // The environment belongs to the whole process, so later tests would otherwise see the last
  // value tried.
  if (pSaved)
    setenv("LP_NUM_THREADS", sSaved.c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
}

TEST_F(SdlPlatformTest, WindowIsMadeForOpenGlWithTheClientSize) {
  ASSERT_TRUE(m_Platform.CreateMainWindow("Brimwald Gildorran", Windowed(640, 360)));
  auto* pWindow = static_cast<SDL_Window*>(m_Platform.GetNativeWindow());
  ASSERT_NE(pWindow, nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(pWindow) & SDL_WINDOW_OPENGL);
  m_Platform.ShowMainWindow();
  int iWidth = 0;
  int iHeight = 0;
  m_Platform.GetClientSize(iWidth, iHeight);
  EXPECT_EQ(iWidth, 640);
  EXPECT_EQ(iHeight, 360);
  m_Platform.SetWindowTitle("a=b");
  EXPECT_STREQ(SDL_GetWindowTitle(pWindow), "a=b");
  // With one main window open, a second must be refused.
  EXPECT_FALSE(m_Platform.CreateMainWindow("second", Windowed(10, 10)));
  m_Platform.DestroyMainWindow();
  EXPECT_EQ(m_Platform.GetNativeWindow(), nullptr);
}

TEST_F(SdlPlatformTest, FullScreenIsTheDesktopsBorderlessModeAndBack) {
  ASSERT_TRUE(m_Platform.CreateMainWindow("t", Windowed(640, 360)));
  auto* pWindow = static_cast<SDL_Window*>(m_Platform.GetNativeWindow());
  const qel::tRect rcScreen = m_Platform.GetScreenRect();
  m_Platform.PlaceWindow({true, rcScreen, rcScreen});
  // This SDL flag consists of more than one bit and shares one with exclusive full screen, so the
  // whole mask is compared; a plain non-zero test would accept either mode.
  EXPECT_EQ(SDL_GetWindowFlags(pWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
  // A size other than the first one shows that the new placement is applied, not just the old
  // window restored.
  m_Platform.PlaceWindow(Windowed(500, 300));
  EXPECT_EQ(SDL_GetWindowFlags(pWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  int iWidth = 0;
  int iHeight = 0;
  m_Platform.GetClientSize(iWidth, iHeight);
  EXPECT_EQ(iWidth, 500);
  EXPECT_EQ(iHeight, 300);
}

TEST_F(SdlPlatformTest, DesktopRectanglesAreNotEmpty) {
  const qel::tRect rcScreen = m_Platform.GetScreenRect();
  const qel::tRect rcWork = m_Platform.GetWorkArea();
  EXPECT_GT(rcScreen.Width(), 0);
  EXPECT_GT(rcScreen.Height(), 0);
  EXPECT_GT(rcWork.Width(), 0);
  EXPECT_LE(rcWork.Height(), rcScreen.Height());
}

TEST_F(SdlPlatformTest, QueuedSdlEventsArriveTranslated) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  std::vector<tPlatformEvent> vEvents;
  // The queue may also hold events SDL raised by itself, so only the two kinds under test are
  // kept.
  for (const tPlatformEvent& event : Drain()) {
    if (event.m_iKind == qel::kEventKeyDown || event.m_iKind == qel::kEventChar) vEvents.push_back(event);
  }
  const std::vector<tPlatformEvent> vExpected = {{qel::kEventKeyDown, 0x1B}, {qel::kEventChar, 27}};
  EXPECT_EQ(vEvents, vExpected);
}

TEST_F(SdlPlatformTest, PostedQuitAndFlush) {
  m_Platform.PostQuit();
  EXPECT_TRUE(Received(qel::kEventQuit));
  // The first half has shown that a posted quit arrives, so its absence now is due to the flush.
  m_Platform.PostQuit();
  m_Platform.FlushEvents();
  EXPECT_FALSE(Received(qel::kEventQuit));
}

TEST_F(SdlPlatformTest, TerminationSignalBecomesAQuit) {
  // Clears earlier events, so that the quit found below can only come from the signal.
  Drain();
  qel::HandQuitSignalsToTheLoop();  // as the shell's loop does
  // raise returns only after a handler has run in this thread, so the quit can be looked for at
  // once.
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_TRUE(Received(qel::kEventQuit));
  EXPECT_FALSE(Received(qel::kEventQuit));  // once
}

TEST_F(SdlPlatformTest, WaitEndsWhenTheTimerIsDue) {
  // An event left in the queue could end the wait before the timer does.
  Drain();
  ASSERT_TRUE(m_Platform.StartTimer(1));
  m_Platform.WaitForEvent();
  EXPECT_TRUE(Received(qel::kEventTimer));
  m_Platform.KillTimer();
}

// The lock lives in the data folder it guards, whatever the runtime folder.
TEST_F(SdlPlatformTest, SecondCopyBringsTheFirstToTheFront) {
  qel::test::cTempFolder data;
  // Must come before the lock is taken: it moves the data folder into the temporary one, away from
  // the user's own.
  ASSERT_EQ(setenv("XDG_DATA_HOME", data.GetPath().c_str(), 1), 0);
  ASSERT_EQ(unsetenv("XDG_RUNTIME_DIR"), 0);
  // Has to be the folder the platform itself locks; with another path the second lock would find
  // nothing held and count as first.
  const std::string sAppFolder = data.GetPath() + qel::kAppFolderSuffix;
  ASSERT_EQ(m_Platform.AcquireSingleInstance(), qel::kInstanceFirst);
  qel::cInstanceLock second;
  // The refused attempt also notifies the holder, which is where the event expected next comes
  // from.
  EXPECT_EQ(second.Acquire(sAppFolder), qel::kInstanceSecond);
  EXPECT_TRUE(Received(qel::kEventBringToFront));
  m_Platform.Shutdown();  // releases the lock
  qel::cInstanceLock third;
  EXPECT_EQ(third.Acquire(sAppFolder), qel::kInstanceFirst);
}

}  // namespace
