// Whole runs of the shell on the null platform and the recording device: start-up, the loop with
// its fake clock and the ordered shutdown.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/recording/RecordingDevice.h"
#include "engine/render/Render.h"
#include "engine/script/Script.h"
#include "tests/support/TempFolder.h"

namespace {

using qel::cNullPlatform;
using qel::tPlatformEvent;

// What a test's application object does at Init, and what the probe scene saw (it is deleted
// with the engine core); the platform journal records the application's calls.
struct tRun {
  cNullPlatform* m_pPlatform = nullptr;
  bool m_bMakeScene = false;
  bool m_bLoseDevice = false;
  qel::cRecordingDeviceSystem* m_pSystem = nullptr;
  int m_iDraws = 0;
  std::vector<float> m_vFrameTimes;
};
tRun g_Run;

// A scene that keeps the frame times of its updates and counts its draws.
class cProbeScene : public qel::cWidget {
 public:
  cProbeScene() : cWidget("probe") {}
  void Draw() override { ++g_Run.m_iDraws; }
  void Update(float fFrameTime) override { g_Run.m_vFrameTimes.push_back(fFrameTime); }
};

class cTestApplication : public qel::cApplication {
 public:
  cTestApplication() { g_Run.m_pPlatform->Note("application made"); }
  ~cTestApplication() override { g_Run.m_pPlatform->Note("application deleted"); }
  void Init() override {
    g_Run.m_pPlatform->Note("application Init");
    if (g_Run.m_bMakeScene) {
      new cProbeScene;
      qel::g_pGame->SetFocus("probe");
    }
    if (g_Run.m_bLoseDevice) {
      qel::g_pRender->SetSleepFunction([](int) {});
      g_Run.m_pSystem->GetDevice()->LoseDevice();
    }
  }
  void SaveSettings() override { g_Run.m_pPlatform->Note("application SaveSettings"); }
};

qel::cApplication* CreateTestApplication() { return new cTestApplication; }

class ShellRunTest : public ::testing::Test {
 protected:
  ShellRunTest() {
    m_Platform.SetUserFolders({"/opt/bw", m_Home.GetPath(), m_Home / "share", m_Home.GetPath()});
    m_Platform.SetWorkArea({0, 0, 1366, 768});
    m_Platform.SetClockStep(0.01);
    m_pSystem = new qel::cRecordingDeviceSystem;
    m_pDeviceLog = m_pSystem->GetLog();
    m_Platform.SetDeviceSystem(m_pSystem);
    g_Run = {&m_Platform, false, false, m_pSystem, 0, {}};
  }
  ~ShellRunTest() override { g_Run = {}; }

  int Run() { return qel::RunShell(m_Platform, CreateTestApplication); }

  int CountCalls(qel::tDeviceCallKind eKind) const {
    return static_cast<int>(
        std::count_if(m_pDeviceLog->begin(), m_pDeviceLog->end(),
                      [&](const qel::tDeviceCall& call) { return call.m_eKind == eKind; }));
  }
  // The position of an entry in the journal; the journal's size when it is not there.
  size_t At(const std::string& sEntry) const {
    const auto& vJournal = m_Platform.GetJournal();
    return static_cast<size_t>(std::find(vJournal.begin(), vJournal.end(), sEntry) - vJournal.begin());
  }

  qel::test::cTempFolder m_Home;
  cNullPlatform m_Platform;
  qel::cRecordingDeviceSystem* m_pSystem = nullptr;  // owned by the renderer once loaded
  std::shared_ptr<qel::tDeviceCallLog> m_pDeviceLog;
};

TEST_F(ShellRunTest, StartsLoopsAndShutsDownInOrder) {
  m_Platform.AddEvent(1.0, {qel::kEventQuit});
  EXPECT_EQ(Run(), qel::kExitOk);

  const std::vector<std::string> vOrder = {
      "AcquireSingleInstance", "Init",           "CreateDeviceSystem",
      "CreateMainWindow",      "ShowMainWindow", "application made",
      "application Init",      "StartTimer 500", "application SaveSettings",
      "application deleted",   "KillTimer",      "DestroyMainWindow",
      "FlushEvents",           "Shutdown"};
  for (size_t i = 1; i < vOrder.size(); ++i)
    EXPECT_LT(At(vOrder[i - 1]), At(vOrder[i])) << vOrder[i - 1] << " before " << vOrder[i];
  EXPECT_LT(At("Shutdown"), m_Platform.GetJournal().size());
  EXPECT_EQ(qel::g_pGame, nullptr);
  EXPECT_EQ(qel::g_pRender, nullptr);
  EXPECT_EQ(qel::g_pLuaState, nullptr);
}

TEST_F(ShellRunTest, FramesWithoutAFocusedSceneAreClearedToTheNoFocusColour) {
  m_Platform.AddEvent(0.3, {qel::kEventQuit});
  Run();
  int iClears = 0;
  for (const qel::tDeviceCall& call : *m_pDeviceLog) {
    if (call.m_eKind != qel::kCallClear) continue;
    ++iClears;
    EXPECT_EQ(call.m_aArgs[1], qel::kNoFocusColour);
  }
  EXPECT_GT(iClears, 10);
  EXPECT_EQ(CountCalls(qel::kCallPresent), iClears);
  EXPECT_EQ(CountCalls(qel::kCallBeginScene), iClears);
}

TEST_F(ShellRunTest, FirstTimerTickTurnsFullScreen) {
  m_Platform.AddEvent(0.7, {qel::kEventQuit});
  Run();
  EXPECT_LT(At("StartTimer 500"), At("PlaceWindow fullscreen"));
  EXPECT_TRUE(m_Platform.GetPlacement().m_bFullscreen);
}

TEST_F(ShellRunTest, InactiveWindowWaitsAndTheTimeAwayNeverReachesTheUpdate) {
  g_Run.m_bMakeScene = true;
  m_Platform.AddEvent(0.2, {qel::kEventDeactivate});
  m_Platform.AddEvent(5.0, {qel::kEventActivate});
  m_Platform.AddEvent(5.3, {qel::kEventQuit});
  Run();
  EXPECT_GT(m_Platform.GetWaitCount(), 0);
  const std::vector<float>& vTimes = g_Run.m_vFrameTimes;
  ASSERT_FALSE(vTimes.empty());
  EXPECT_LT(*std::max_element(vTimes.begin(), vTimes.end()), 0.05f);
  // About 0.2 s before and 0.3 s after the time away, at 0.01 s or a little more a frame.
  EXPECT_LT(vTimes.size(), 60u);
  EXPECT_GT(vTimes.size(), 10u);
}

TEST_F(ShellRunTest, LostDeviceSkipsDrawingWhileTheUpdateGoesOn) {
  g_Run.m_bMakeScene = true;
  g_Run.m_bLoseDevice = true;
  m_Platform.AddEvent(0.5, {qel::kEventQuit});
  Run();
  EXPECT_LE(g_Run.m_iDraws, 1);  // at most the frame that found the device lost
  EXPECT_GT(g_Run.m_vFrameTimes.size(), 10u);
}

// A scene that sends "exit" from its first update, as a menu's quit button would.
class cQuitter : public qel::cWidget {
 public:
  cQuitter() : cWidget("quitter") {}
  void Update(float) override { qel::g_pGame->ExecCommand("exit"); }
};

class cQuitApplication : public cTestApplication {
 public:
  void Init() override {
    new cQuitter;
    qel::g_pGame->SetFocus("quitter");
  }
};

TEST_F(ShellRunTest, ExitCommandEndsTheRunLikeAQuit) {
  m_Platform.AddEvent(10.0, {qel::kEventQuit});
  EXPECT_EQ(qel::RunShell(m_Platform, []() -> qel::cApplication* { return new cQuitApplication; }),
            qel::kExitOk);
  EXPECT_LT(m_Platform.GetClockSeconds(), 1.0);
  EXPECT_LT(At("application SaveSettings"), At("Shutdown"));
}

}  // namespace
