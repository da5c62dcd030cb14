/*
 * Carries the program from the first folder checks to its exit code: Run settles the data folder
 * and the single-instance lock, starts up, loops and takes everything down again. The loop empties
 * the event queue before it runs a frame, and HandleEvent passes input on to the game. Flags for
 * full screen, inactivity and a changed display are set by one event or timer tick and read by
 * later ones and by the loop. Game and renderer are reached through globals that can be null,
 * hence the repeated checks.
 */
#include "engine/platform/Shell.h"

#include <utf8.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/platform/FrameCapture.h"
#include "engine/platform/Game.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Render.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/Script.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/PathValues.h"

namespace qel {

cShell* g_pShell = nullptr;

namespace {

constexpr size_t kMaxTitleUnits = 254;      // UTF-16 units of the window title
constexpr intptr_t kDoubleClickTime = 333;  // milliseconds, reported to the game as a fixed value
constexpr const char* kAboutCaption = "About";
constexpr const char* kAboutText =
    "Brimwald\n"
    "Version 1.0\n"
    "\n"
    "Made with SDL2, OpenGL, Lua 5.2, zlib, minizip, libjpeg-turbo, libpng, JsonCpp, utf8-cpp,\n"
    "libvorbisfile and libopenmpt.\n"
    "\n"
    "Published by Vendrake.\n"
    "All Rights Reserved.";

}  // namespace

cShell::cShell(cPlatform& platform, tApplicationFactory pCreateApplication)
    : m_Platform(platform), m_pCreateApplication(pCreateApplication) {
  g_pShell = this;
}

cShell::~cShell() {
  // Clears the global only if it still points here, so a shell constructed later keeps its place.
  if (g_pShell == this) g_pShell = nullptr;
}

// The early returns all come before StartUp, so they skip ShutDown. Once StartUp has been called,
// ShutDown runs whatever the exit code.
int cShell::Run() {
  if (!InitPaths(m_Platform.GetUserFolders())) {
    std::fprintf(stderr, "Brimwald: no home folder to keep the settings and the log in.\n");
    return kExitNoVideo;
  }
  // Nothing could be saved: better no start than a game that silently keeps no progress.
  if (!cFileSystem::CanWriteIn(g_sAppPath)) {
    std::fprintf(
        stderr,
        "Brimwald: the folder %s cannot be created or written; the settings, profiles and log need it.\n",
        g_sAppPath.c_str());
    return kExitNoVideo;
  }
  // The lock lives in {AppPath}, beside the data it guards.
  const tInstanceResult instance = m_Platform.AcquireSingleInstance();
  if (instance == kInstanceSecond) return kExitOk;
  if (instance == kInstanceUnavailable)
    std::fprintf(stderr, "Brimwald: no single-instance lock could be made; running without one.\n");
  else
    cFileSystem::RemoveLeftoverTemporaries(g_sAppPath);  // no other copy is saving into the folder
  const int iExitCode = StartUp();
  if (iExitCode == kExitOk) Loop();
  ShutDown();
  return iExitCode;
}

// Each step needs the ones before it: the window comes before the device that is created on it,
// and the application comes last, when device and viewport exist. A failing step returns its own
// exit code and cleans up nothing itself; ShutDown does that.
int cShell::StartUp() {
  m_sTitle = kDefaultTitle;
  const char* pCapture = std::getenv(kCaptureFrameVariable);
  m_sCapturePath = pCapture ? pCapture : "";
  m_uFrequency = m_Platform.GetPerformanceFrequency();
  // Loop divides by the frequency to get seconds, so it must not be zero.
  if (m_uFrequency == 0) m_uFrequency = 1;
  if (!m_Platform.Init()) return kExitNoVideo;
  if (!LoadDeviceSystem(m_Platform.CreateDeviceSystem())) return kExitNoGraphics;
  if (!cGame::CreateWindow()) return kExitNoWindow;
  // The pointer is not kept here: the code below reaches the object through g_pGame, and ShutDown
  // deletes it there.
  new cGame;
  if (!CreateDevice(m_Platform.GetNativeWindow())) {
    m_Platform.ShowMessageBox(m_sTitle, kIncompatibleText, true);
    return kExitNoDevice;
  }
  g_pGame->OnResetDevice();
  int iWidth = 0;
  int iHeight = 0;
  m_Platform.GetClientSize(iWidth, iHeight);
  g_pGame->Resize(iWidth, iHeight);
  if (m_pCreateApplication) m_pApplication = m_pCreateApplication();
  if (m_pApplication) m_pApplication->Init();
  m_Platform.StartTimer(kTimerPeriod);  // a timer that cannot start is not an error
  // Taken last, so that the time spent starting up is not counted into the first frame.
  m_uFrameBase = m_Platform.GetPerformanceCounter();
  return kExitOk;
}

void cShell::Loop() {
  HandQuitSignalsToTheLoop();
  for (;;) {
    tPlatformEvent event;
    // One event is handled per pass, and a frame runs only when no event is left. A quit event
    // leaves the loop at once, without another frame.
    if (m_Platform.PollEvent(event)) {
      if (event.m_iKind == kEventQuit) return;
      HandleEvent(event);
      continue;
    }
    const uint64_t uNow = m_Platform.GetPerformanceCounter();
    // The counters are subtracted as integers before the conversion, because a float cannot hold a
    // large counter value exactly. At a frequency of 1000000000, a difference of 16000000 gives
    // 0.016 seconds.
    const float fFrameTime = static_cast<float>(uNow - m_uFrameBase) / static_cast<float>(m_uFrequency);
    m_uFrameBase = uNow;
    if (!g_pGame) continue;
    if (m_bInactive && !g_pGame->GetRunWhenInactive()) {
      // Block until something happens; the time spent waiting never reaches the update.
      m_Platform.WaitForEvent();
      m_uFrameBase = m_Platform.GetPerformanceCounter();
      continue;
    }
    RunFrame(fFrameTime);
  }
}

// Drawing comes before the update, so a frame shows the state the previous update left. The
// buffers are swapped after the update, and only when Begin succeeded.
void cShell::RunFrame(float fFrameTime) {
  // A lost device skips drawing and presenting; the game's update goes on.
  const bool bDraw = g_pRender && g_pRender->Begin();
  if (bDraw) {
    g_pGame->Draw();
    g_pRender->End();
  }
  g_pGame->Update(fFrameTime);
  if (!bDraw) return;
  g_pRender->SwapBuffers();
  if (!m_sCapturePath.empty()) {
    WriteFrameCapture(m_sCapturePath);
    // An empty path ends the capture after one frame. Frames that were not drawn return earlier
    // and do not use it up.
    m_sCapturePath.clear();
  }
}

// Also the way out of a failed start-up: whatever was made is taken down in the same order.
void cShell::ShutDown() {
  // Set before SaveSettings, so that code running during the save already sees IsShuttingDown() as
  // true.
  m_bShuttingDown = true;
  if (m_pApplication) {
    m_pApplication->SaveSettings();
    delete m_pApplication;
    m_pApplication = nullptr;
  }
  m_Platform.KillTimer();
  // Asked once, before the release, since both steps below depend on it: the game hears of the
  // loss first, then the device goes, and only then the window it was created on.
  const bool bDevice = g_pRender && g_pRender->HasDevice();
  if (g_pGame && bDevice) g_pGame->OnLostDevice();
  if (bDevice) g_pRender->ReleaseDevice();
  if (m_Platform.GetNativeWindow()) cGame::DestroyWindow();
  // Deleted after the window, because the log lines of DestroyWindow reach the log only while the
  // core exists.
  delete g_pGame;
  g_pGame = nullptr;
  DestroyDeviceSystem();
  m_Platform.Shutdown();
}

void cShell::HandleEvent(const tPlatformEvent& event) {
  switch (event.m_iKind) {
    case kEventActivate:
      OnActivate(true);
      break;
    case kEventDeactivate:
    case kEventMinimized:
      OnActivate(false);
      break;
    case kEventMaximized:
      // Maximizing a windowed game is taken as a wish for full screen.
      if (!m_bFullscreen) cGame::SetFullscreen(true);
      break;
    case kEventResized:
      OnResized(event.m_iX, event.m_iY);
      break;
    case kEventDisplayChanged:
      if (g_pRender) {
        g_pRender->SetDeviceCheck(true);
        g_pRender->SetResetNeeded(false);
      }
      // The window is not placed here: the flag waits for the next resize event that OnResized
      // accepts, which compares the new size with the screen.
      m_bDisplayChanged = true;
      break;
    case kEventKeyDown:
      if (g_pGame) g_pGame->OnKeyDown(event.m_iCode);
      break;
    case kEventChar:
      if (g_pGame) g_pGame->OnChar(event.m_iCode);
      break;
    case kEventMouseMove:
      if (g_pGame) g_pGame->OnMouseMove(event.m_iX, event.m_iY);
      break;
    case kEventMouseDown:
      if (g_pGame) g_pGame->OnMouseDown(event.m_iCode, event.m_iX, event.m_iY);
      break;
    case kEventMouseUp:
      if (g_pGame) g_pGame->OnMouseUp(event.m_iCode, event.m_iX, event.m_iY);
      break;
    case kEventMouseWheel:
      if (g_pGame) g_pGame->OnMouseWheel(event.m_fWheel);
      break;
    case kEventTimer:
      OnTimer();
      break;
    case kEventAbout:
      ShowAbout();
      break;
    case kEventBringToFront:
      m_Platform.RaiseWindow();
      break;
    default:
      break;
  }
}

void cShell::OnTimer() {
  if (!g_pGame) return;
  g_pGame->CountFrameRate();
  // Done once, on the first tick. It also overrides a switch made earlier: a window maximized
  // before this tick goes back to windowed when runWindowed is true.
  if (m_bWindowModePending) {
    // The window opens windowed and turns full screen unless the settings ask for a window.
    cGame::SetFullscreen(!cScript::GetBool("runWindowed", false));
    m_bWindowModePending = false;
  }
}

// Deactivation and minimizing both arrive here with false, so that branch may run twice in a row;
// it only sets the same states again.
void cShell::OnActivate(bool bActive) {
  // Audio stops while the player is away.
  if (!bActive) {
    m_bInactive = true;
    if (g_pGame && g_pSoundManager) g_pSoundManager->SetPaused(true);
    if (m_bFullscreen) m_Platform.MinimizeWindow();
    return;
  }
  if (m_bFullscreen) m_Platform.RaiseWindow();
  if (g_pGame && g_pSoundManager) g_pSoundManager->SetPaused(false);
  // Restarts the frame clock, so the first frame after the return is not charged with the time
  // before it.
  m_uFrameBase = m_Platform.GetPerformanceCounter();
  m_bInactive = false;
}

void cShell::OnResized(int iWidth, int iHeight) {
  // A size of 0 by 0 is ignored and leaves m_bDisplayChanged set, so the check below waits for a
  // real size.
  if ((iWidth == 0 && iHeight == 0) || !g_pGame) return;
  g_pGame->Resize(iWidth, iHeight);
  if (g_pRender) {
    g_pRender->SetDeviceCheck(true);
    g_pRender->SetResetNeeded(true);
  }
  if (!m_bDisplayChanged) return;
  // After a display change a full-screen window is made to cover the new screen again.
  m_bDisplayChanged = false;
  const tRect rcScreen = m_Platform.GetScreenRect();
  // With a 2560x1440 screen, a full-screen window reported as 1920x1080 is placed again. In
  // windowed mode the flag is used up without any move.
  if (m_bFullscreen && (iWidth != rcScreen.Width() || iHeight != rcScreen.Height()))
    m_Platform.PlaceWindow({true, rcScreen, rcScreen});
}

void cShell::ShowAbout() { m_Platform.ShowMessageBox(kAboutCaption, kAboutText, false); }

void cShell::SetTitle(const std::string& sTitle) {
  m_sTitle = ClampWindowTitle(sTitle);
  m_Platform.SetWindowTitle(m_sTitle);
}

// The shell lives on this stack frame, so g_pShell is valid only until this call returns.
int RunShell(cPlatform& platform, tApplicationFactory pCreateApplication) {
  cShell shell(platform, pCreateApplication);
  return shell.Run();
}

intptr_t GetSystemValue(const std::string& sName) {
  if (sName == "HWND")
    return g_pShell ? reinterpret_cast<intptr_t>(g_pShell->GetPlatform().GetNativeWindow()) : 0;
  if (sName == "double_click") return kDoubleClickTime;
  return 0;
}

std::string ClampWindowTitle(const std::string& sTitle) {
  std::string sValid;
  // Must come first: utf8::next throws on invalid input.
  utf8::replace_invalid(sTitle.begin(), sTitle.end(), std::back_inserter(sValid));
  size_t iUnits = 0;
  auto it = sValid.begin();
  while (it != sValid.end()) {
    auto next = it;
    const uint32_t uCode = utf8::next(next, sValid.end());
    iUnits += uCode >= 0x10000 ? 2 : 1;
    // The iterator moves on only after this check, so a character that does not fit is left out
    // whole. After 253 one-unit characters, a code point from 0x10000 up would make 255 units, and
    // the title ends at 253.
    if (iUnits > kMaxTitleUnits) break;
    it = next;
  }
  return std::string(sValid.begin(), it);
}

}  // namespace qel
