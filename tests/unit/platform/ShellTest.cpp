/*
 * Checks the shell's start-up failures, its event handling and its title clamping against the null
 * platform, which records calls in a journal. The start tests script one obstacle, call RunShell
 * and compare the exit code and the journal; as several obstacles share an exit code, the journal
 * shows how far the run came. The event tests skip RunShell and the loop: they pass events
 * straight to a cShell while a real cGame exists, then read the state of shell, platform and
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Device.h"
#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/platform/ProbeWidget.h"

namespace {

using qel::cNullPlatform;
using qel::tPlatformEvent;

// A device library whose devices can never be made.
class cFailingDeviceSystem : public qel::cDeviceSystem {
 public:
  // Answers normally, so that a run with this library fails at CreateDevice and not earlier.
  bool GetDisplayMode(qel::tDisplayMode& mode) override {
    mode = {1920, 1080, 32};
    return true;
  }
  int CreateDevice(const qel::tPresentParams&, uint32_t, qel::cDevice** ppDevice) override {
    if (ppDevice) *ppDevice = nullptr;
    return qel::kDeviceFailed;
  }
};

// Compares whole entries, so a prefix such as "StartTimer" would not find "StartTimer 500".
bool Contains(const std::vector<std::string>& vJournal, const std::string& sEntry) {
  return std::find(vJournal.begin(), vJournal.end(), sEntry) != vJournal.end();
}

class ShellStartTest : public ::testing::Test {
 protected:
  // Gives every start test usable folders but no device system; a test that must get past
  // kExitNoGraphics has to set one itself.
  ShellStartTest() {
    m_Platform.SetUserFolders({"/opt/bw", m_Home.GetPath(), m_Home.GetPath() + "/share", m_Home.GetPath()});
  }

  qel::test::cTempFolder m_Home;
  cNullPlatform m_Platform;
};

TEST_F(ShellStartTest, SecondCopyExitsAtOnceWithoutAWindow) {
  m_Platform.SetInstanceResult(qel::kInstanceSecond);
  EXPECT_EQ(qel::RunShell(m_Platform, nullptr), qel::kExitOk);
  // Comparing the whole journal proves that nothing follows the refused lock, neither Init nor
  // Shutdown.
  EXPECT_EQ(m_Platform.GetJournal(), std::vector<std::string>{"AcquireSingleInstance"});
}

TEST_F(ShellStartTest, NoDataHomeStopsBeforeTheVideoSide) {
  m_Platform.SetUserFolders({"/opt/bw", "", "", ""});
  EXPECT_EQ(qel::RunShell(m_Platform, nullptr), qel::kExitNoVideo);
  // The exit code is the same as for video that fails to start, so only the missing Init tells the
  // two apart.
  EXPECT_FALSE(Contains(m_Platform.GetJournal(), "Init"));
}

// A data folder that cannot hold files would give a game that saves nothing: it does not start,
// and it takes no lock in a folder it cannot use.
TEST_F(ShellStartTest, ADataFolderThatCannotBeWrittenGivesOneBeforeTheLock) {
  // A plain file stands where the folder should be, so nothing can be created below it, whatever
  // rights the user running the tests has.
  const std::string sFile = m_Home.Write("file", "the user's own");
  m_Platform.SetUserFolders({"/opt/bw", sFile, sFile + "/share", sFile});
  EXPECT_EQ(qel::RunShell(m_Platform, nullptr), qel::kExitNoVideo);
  EXPECT_FALSE(Contains(m_Platform.GetJournal(), "AcquireSingleInstance"));
  EXPECT_FALSE(Contains(m_Platform.GetJournal(), "Init"));
  // The failed start must neither replace nor change the file that was in the way.
  EXPECT_EQ(qel::test::ReadWholeFile(sFile), "the user's own");
}

TEST_F(ShellStartTest, VideoThatDoesNotStartGivesOne) {
  m_Platform.SetInitResult(false);
  EXPECT_EQ(qel::RunShell(m_Platform, nullptr), qel::kExitNoVideo);
  EXPECT_FALSE(Contains(m_Platform.GetJournal(), "CreateDeviceSystem"));
}

TEST_F(ShellStartTest, MissingGraphicsLibraryGivesTwo) {
  EXPECT_EQ(qel::RunShell(m_Platform, nullptr), qel::kExitNoGraphics);
  EXPECT_FALSE(Contains(m_Platform.GetJournal(), "CreateMainWindow"));
}

TEST_F(ShellStartTest, WindowThatCannotBeMadeGivesThree) {
  // Without a device system the run would already end with kExitNoGraphics and never try the
  // window.
  m_Platform.SetDeviceSystem(new cFailingDeviceSystem);
  m_Platform.SetCreateWindowResult(false);
  EXPECT_EQ(qel::RunShell(m_Platform, nullptr), qel::kExitNoWindow);
  EXPECT_EQ(qel::g_pGame, nullptr);
}

TEST_F(ShellStartTest, NoDeviceShowsTheMessageAndGivesFour) {
  m_Platform.SetDeviceSystem(new cFailingDeviceSystem);
  EXPECT_EQ(qel::RunShell(m_Platform, nullptr), qel::kExitNoDevice);
  const std::vector<std::string>& vJournal = m_Platform.GetJournal();
  const auto box =
      std::find(vJournal.begin(), vJournal.end(),
                "ErrorBox Brimwald Gildorran: Sorry, this software is not compatible with your system.");
  // Each later search starts at the entry found before it, so together they prove the order
  // message, DestroyMainWindow, Shutdown. An absent entry gives end(), and a search from there
  // gives end() again.
  ASSERT_NE(box, vJournal.end());
  // Whatever was made is taken down again, the window before the platform.
  const auto window = std::find(box, vJournal.end(), "DestroyMainWindow");
  EXPECT_NE(window, vJournal.end());
  EXPECT_NE(std::find(window, vJournal.end(), "Shutdown"), vJournal.end());
  EXPECT_FALSE(Contains(vJournal, "StartTimer 500"));
  EXPECT_EQ(qel::g_pGame, nullptr);
  EXPECT_EQ(qel::g_pLuaState, nullptr);
}

TEST_F(ShellStartTest, WindowOpensWindowedInTheWorkArea) {
  m_Platform.SetDeviceSystem(new cFailingDeviceSystem);
  m_Platform.SetWorkArea({0, 0, 1920, 1040});
  // The run still ends for want of a device, but by then the window has been placed and titled,
  // and the platform keeps both values for reading afterwards.
  qel::RunShell(m_Platform, nullptr);
  EXPECT_FALSE(m_Platform.GetPlacement().m_bFullscreen);
  // A 1366 x 768 client centred without a frame: (1920 - 1366) / 2 = 277 and (1040 - 768) / 2 =
  // 136, which puts the right edge at 1643 and the bottom at 904.
  EXPECT_EQ(m_Platform.GetPlacement().m_rcClient, (qel::tRect{277, 136, 1643, 904}));
  EXPECT_EQ(m_Platform.GetTitle(), "Brimwald Gildorran");
}

// The shell's event handling with the engine core in place, as the loop dispatches events.
class ShellEventTest : public ::testing::Test {
 protected:
  // The window starts out windowed, which the full-screen tests rely on. The scene is made after
  // the game and then focused by its name, so that input sent through the shell ends up in its
  // event list.
  ShellEventTest() {
    qel::g_sAppPath = m_Home / "app";
    m_Platform.CreateMainWindow("t", {false, {0, 0, 1366, 768}, {0, 0, 1366, 768}});
    m_pGame = std::make_unique<qel::cGame>();
    m_pScene = new qel::test::cProbeWidget("scene");
    m_pGame->SetFocus("scene");
  }

  // Calls the handler directly, with no queue or clock between, so the effects can be checked as
  // soon as it returns.
  void Send(int iKind, int iCode = 0, int iX = 0, int iY = 0, float fWheel = 0.0f) {
    m_Shell.HandleEvent(tPlatformEvent{iKind, iCode, iX, iY, fWheel});
  }
  int CountInJournal(const std::string& sEntry) const {
    const auto& vJournal = m_Platform.GetJournal();
    return static_cast<int>(std::count(vJournal.begin(), vJournal.end(), sEntry));
  }

  qel::test::cTempFolder m_Home;
  cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
  // Declared after the platform and the shell and therefore destroyed before them; m_pScene is a
  // plain pointer that the fixture never deletes.
  std::unique_ptr<qel::cGame> m_pGame;
  qel::test::cProbeWidget* m_pScene = nullptr;
};

TEST_F(ShellEventTest, InputEventsBecomeEngineInput) {
  Send(qel::kEventKeyDown, 0x26);
  Send(qel::kEventChar, 27);
  Send(qel::kEventMouseDown, 2, 10, 20);
  Send(qel::kEventMouseUp, 1, 10, 20);
  Send(qel::kEventMouseMove, 0, 300, 400);
  Send(qel::kEventMouseWheel, 0, 0, 0, 120.0f);
  const float fWheel = 120.0f;
  uint32_t uWheel = 0;
  // The wheel value travels as the bits of the float, not as a converted integer: 120.0f arrives
  // as 0x42F00000. memcpy reads those bits without breaking the aliasing rules.
  std::memcpy(&uWheel, &fWheel, sizeof(uWheel));
  // Button events carry only the button, not the position 10, 20. A move packs x into the low and
  // y into the high 16 bits, so 300, 400 becomes 300 + 400 * 65536 = 26214700.
  const std::vector<std::pair<int, uint32_t>> vExpected = {{qel::kWidgetKeyDown, 0x26u},
                                                           {qel::kWidgetChar, 27u},
                                                           {qel::kWidgetMouseDown, 2u},
                                                           {qel::kWidgetMouseUp, 1u},
                                                           {qel::kWidgetMouseMove, 300u | (400u << 16)},
                                                           {qel::kWidgetMouseWheel, uWheel}};
  EXPECT_EQ(m_pScene->m_vEvents, vExpected);
}

TEST_F(ShellEventTest, FirstTimerTickTurnsFullScreenWithoutSetting) {
  Send(qel::kEventTimer);
  EXPECT_TRUE(m_Shell.IsFullscreen());
  EXPECT_TRUE(m_Platform.GetPlacement().m_bFullscreen);
  Send(qel::kEventTimer);
  // Going back to a window by hand shows that the automatic switch is used up: the next tick must
  // leave the window alone, and the count stays at 1.
  qel::cGame::SetFullscreen(false);
  Send(qel::kEventTimer);  // later ticks never change the mode again
  EXPECT_FALSE(m_Shell.IsFullscreen());
  EXPECT_EQ(CountInJournal("PlaceWindow fullscreen"), 1);
}

TEST_F(ShellEventTest, RunWindowedSettingKeepsTheWindow) {
  // The setting is a script global and has to be in place before the first tick, which is when the
  // switch would happen.
  qel::cScript::DoString("runWindowed = true");
  Send(qel::kEventTimer);
  EXPECT_FALSE(m_Shell.IsFullscreen());
  EXPECT_EQ(CountInJournal("PlaceWindow fullscreen"), 0);
}

TEST_F(ShellEventTest, TimerCountsTheFrameRate) {
  for (int i = 0; i < 30; ++i) m_pGame->Draw();
  Send(qel::kEventTimer);
  // 30 draws before one tick read as 60 a second, so the count is doubled, as suits a tick every
  // half second.
  EXPECT_EQ(m_pGame->GetFrameRate(), 60);
}

TEST_F(ShellEventTest, MaximisingAWindowTurnsFullScreen) {
  Send(qel::kEventMaximized);
  EXPECT_TRUE(m_Shell.IsFullscreen());
  EXPECT_EQ(m_Platform.GetPlacement().m_rcClient, m_Platform.GetScreenRect());
  // A window that is already full screen is not placed a second time.
  Send(qel::kEventMaximized);
  EXPECT_EQ(CountInJournal("PlaceWindow fullscreen"), 1);
}

TEST_F(ShellEventTest, LeavingFullScreenMinimisesAndComingBackRaises) {
  Send(qel::kEventDeactivate);
  EXPECT_TRUE(m_Shell.IsInactive());
  EXPECT_EQ(CountInJournal("MinimizeWindow"), 0);  // a window stays where it is
  Send(qel::kEventActivate);
  EXPECT_FALSE(m_Shell.IsInactive());

  // The same pair of events now acts on the window, because only a full-screen window is minimised
  // on leaving and raised on return.
  qel::cGame::SetFullscreen(true);
  Send(qel::kEventDeactivate);
  EXPECT_TRUE(m_Platform.IsMinimized());
  Send(qel::kEventActivate);
  EXPECT_FALSE(m_Platform.IsMinimized());
  Send(qel::kEventMinimized);  // minimising counts as leaving
  EXPECT_TRUE(m_Shell.IsInactive());
}

TEST_F(ShellEventTest, ResizeReachesTheGuiButAnEmptySizeDoesNot) {
  Send(qel::kEventResized, 0, 1024, 600);
  EXPECT_EQ(m_pGame->GetGUI()->GetWindowRect(), (qel::tRect{0, 0, 1024, 600}));
  // A size of 0 x 0 is ignored and the GUI keeps its last usable rectangle.
  Send(qel::kEventResized, 0, 0, 0);
  EXPECT_EQ(m_pGame->GetGUI()->GetWindowRect(), (qel::tRect{0, 0, 1024, 600}));
}

TEST_F(ShellEventTest, DisplayChangeMakesTheFullScreenWindowCoverTheNewScreen) {
  qel::cGame::SetFullscreen(true);
  m_Platform.SetScreenRect({0, 0, 2560, 1440});
  Send(qel::kEventDisplayChanged);
  Send(qel::kEventResized, 0, 1920, 1080);
  // The placement comes from the platform's new screen rectangle, not from the 1920 x 1080 the
  // resize event reports.
  EXPECT_EQ(m_Platform.GetPlacement().m_rcClient, (qel::tRect{0, 0, 2560, 1440}));
  // One placement comes from SetFullscreen and one from the display change.
  EXPECT_EQ(CountInJournal("PlaceWindow fullscreen"), 2);
  Send(qel::kEventResized, 0, 1920, 1080);  // only the first resize after the change
  EXPECT_EQ(CountInJournal("PlaceWindow fullscreen"), 2);
}

TEST_F(ShellEventTest, AboutAndBringToFront) {
  Send(qel::kEventAbout);
  ASSERT_FALSE(m_Platform.GetJournal().empty());
  // rfind with position 0 can match only at the start, so this is a prefix test; the text after
  // the version line is left open.
  EXPECT_EQ(m_Platform.GetJournal().back().rfind("MessageBox About: Brimwald\nVersion 1.0\n", 0), 0u);
  Send(qel::kEventBringToFront);
  EXPECT_EQ(m_Platform.GetJournal().back(), "RaiseWindow");
}

TEST_F(ShellEventTest, SystemValues) {
  EXPECT_EQ(qel::GetSystemValue("HWND"), reinterpret_cast<intptr_t>(m_Platform.GetNativeWindow()));
  // Rules out that the comparison above held merely because both sides were 0.
  EXPECT_NE(qel::GetSystemValue("HWND"), 0);
  EXPECT_EQ(qel::GetSystemValue("double_click"), 333);
  // Names are matched with their case, and an unknown name gives 0.
  EXPECT_EQ(qel::GetSystemValue("hwnd"), 0);
}

// The limit is 254 UTF-16 units, not bytes, and a character is never split. After 253 letters the
// two-unit character would make 255, so it is dropped whole; after 252 it ends exactly at 254 and
// only the "b" goes.
TEST(WindowTitle, ClampedToTheTitleBufferAtACharacterBoundary) {
  const std::string sLong(300, 'a');
  EXPECT_EQ(qel::ClampWindowTitle(sLong), std::string(254, 'a'));
  const std::string sEmoji = "\xF0\x9F\x9A\x92";  // one character, two UTF-16 units
  EXPECT_EQ(qel::ClampWindowTitle(std::string(253, 'a') + sEmoji), std::string(253, 'a'));
  EXPECT_EQ(qel::ClampWindowTitle(std::string(252, 'a') + sEmoji + "b"), std::string(252, 'a') + sEmoji);
  EXPECT_EQ(qel::ClampWindowTitle("W\xC3\xBC"
                                  "rfel"),
            "W\xC3\xBC"
            "rfel");
  // The byte 0xFF cannot occur in UTF-8; it becomes U+FFFD, even in a title too short to be cut.
  EXPECT_EQ(qel::ClampWindowTitle("bad \xFF byte"), "bad \xEF\xBF\xBD byte");
}

}  // namespace
