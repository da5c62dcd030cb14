#pragma once
// The application shell: start-up, the main loop that drives every frame, the window's events
// turned into engine input, the half-second timer, and the ordered shutdown.
#include <cstdint>
#include <string>

#include "engine/platform/api/Platform.h"

namespace qel {

// Exit codes of the program.
enum tExitCode : int {
  kExitOk = 0,          // normal end, or a second copy
  kExitNoVideo = 1,     // the video side or the user's folders could not be set up
  kExitNoGraphics = 2,  // the OpenGL library could not be loaded
  kExitNoWindow = 3,    // the main window could not be created
  kExitNoDevice = 4,    // no graphics device could be created on the window
};

inline constexpr const char* kDefaultTitle = "Brimwald Gildorran";  // window title at start
inline constexpr int kTimerPeriod = 500;                            // milliseconds between timer ticks
inline constexpr const char* kIncompatibleText = "Sorry, this software is not compatible with your system.";

// The game's application object as the shell sees it: started once the device and the viewport
// exist, asked to save once the loop has ended, then deleted.
class cApplication {
 public:
  virtual ~cApplication() = default;
  virtual void Init() = 0;
  virtual void SaveSettings() = 0;
};

using tApplicationFactory = cApplication* (*)();

class cShell {
 public:
  cShell(cPlatform& platform, tApplicationFactory pCreateApplication);
  ~cShell();
  cShell(const cShell&) = delete;
  cShell& operator=(const cShell&) = delete;

  // Start-up, the loop and the shutdown; returns the exit code.
  int Run();

  cPlatform& GetPlatform() const { return m_Platform; }
  void PostQuit() { m_Platform.PostQuit(); }

  // The window title, at most 254 UTF-16 units.
  const std::string& GetTitle() const { return m_sTitle; }
  void SetTitle(const std::string& sTitle);

  bool IsFullscreen() const { return m_bFullscreen; }
  void SetFullscreenFlag(bool bFullscreen) { m_bFullscreen = bFullscreen; }
  bool IsInactive() const { return m_bInactive; }
  // From the end of the loop on: the application's last save runs, no screen is shown any more.
  bool IsShuttingDown() const { return m_bShuttingDown; }

  // One window event, as the loop dispatches it.
  void HandleEvent(const tPlatformEvent& event);

 private:
  int StartUp();
  void Loop();
  void ShutDown();
  void RunFrame(float fFrameTime);
  void OnTimer();
  void OnActivate(bool bActive);
  void OnResized(int iWidth, int iHeight);
  void ShowAbout();

  cPlatform& m_Platform;
  tApplicationFactory m_pCreateApplication;
  cApplication* m_pApplication = nullptr;
  std::string m_sTitle = kDefaultTitle;
  bool m_bFullscreen = false;
  bool m_bInactive = false;
  bool m_bDisplayChanged = false;
  bool m_bWindowModePending = true;  // the first timer tick applies the settings' window mode
  bool m_bShuttingDown = false;
  uint64_t m_uFrequency = 1;
  uint64_t m_uFrameBase = 0;
  std::string m_sCapturePath;  // where the first presented frame goes, for tests; empty: nowhere
};

extern cShell* g_pShell;

// Runs the game on the platform: single instance, start-up, loop and shutdown.
int RunShell(cPlatform& platform, tApplicationFactory pCreateApplication);

// "HWND" gives the main window's native handle, "double_click" 333 (ms), any other name 0.
intptr_t GetSystemValue(const std::string& sName);

// The title cut to 254 UTF-16 units at a character boundary; invalid UTF-8 is replaced.
std::string ClampWindowTitle(const std::string& sTitle);

}  // namespace qel
