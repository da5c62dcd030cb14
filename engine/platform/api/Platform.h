#pragma once
// The platform under the shell: the main window, the event pump, the clock, the single-instance lock
// and the user's folders. The SDL backend (platform/sdl) runs the game; the null backend
// (platform/null) runs the shell in tests with a fake clock and scripted events.
#include <cstdint>
#include <string>

namespace qel {

class cDeviceSystem;

// A rectangle in desktop pixels, right and bottom exclusive.
struct tRect {
  int m_iLeft = 0;
  int m_iTop = 0;
  int m_iRight = 0;
  int m_iBottom = 0;

  int Width() const { return m_iRight - m_iLeft; }
  int Height() const { return m_iBottom - m_iTop; }
  bool operator==(const tRect&) const = default;
};

// The frame the desktop puts around a window's client area, in pixels.
struct tFrameMetrics {
  int m_iCaptionHeight = 0;  // title bar above the client area
  int m_iSizeFrameX = 0;     // resizable border on the left and on the right
  int m_iSizeFrameY = 0;     // resizable border at the bottom and above the title bar
  int m_iDialogFrameY = 0;   // border of a fixed-size window
  bool operator==(const tFrameMetrics&) const = default;
};

// Where the main window goes: a framed window, or a borderless one over the whole screen.
struct tWindowPlacement {
  bool m_bFullscreen = false;
  tRect m_rcWindow;  // outer rectangle, frame included
  tRect m_rcClient;  // client area inside it
  bool operator==(const tWindowPlacement&) const = default;
};

// The folders the desktop reports for this user; empty when unknown.
struct tUserFolders {
  std::string m_sExeFolder;  // folder of the executable's real path
  std::string m_sHome;       // home folder
  std::string m_sDataHome;   // XDG data home
  std::string m_sDocuments;  // XDG documents folder
};

enum tInstanceResult : int {
  kInstanceFirst = 0,        // this copy holds the lock
  kInstanceSecond = 1,       // another copy holds it and was asked to come to the front
  kInstanceUnavailable = 2,  // no lock could be made; this copy runs without one
};

enum tPlatformEventKind : int {
  kEventQuit = 0,        // the loop ends: window closed, SIGINT/SIGTERM, or a posted quit
  kEventActivate = 1,    // the window got the input focus
  kEventDeactivate = 2,  // the window lost the input focus
  kEventMinimized = 3,
  kEventMaximized = 4,
  kEventResized = 5,  // new client size in m_iX, m_iY
  kEventDisplayChanged = 6,
  kEventKeyDown = 7,     // Windows virtual-key number in m_iCode
  kEventChar = 8,        // UTF-16 unit in m_iCode (8 backspace, 9 tab, 13 enter, 27 escape)
  kEventMouseMove = 9,   // client pixels in m_iX, m_iY
  kEventMouseDown = 10,  // button in m_iCode: 0 left, 1 middle, 2 right
  kEventMouseUp = 11,
  kEventMouseWheel = 12,    // m_fWheel: -120 per notch away from the user
  kEventTimer = 13,         // the shell's timer is due
  kEventAbout = 14,         // the player asked for the About box
  kEventBringToFront = 15,  // a second copy asked this one to come to the front
};

struct tPlatformEvent {
  int m_iKind = kEventQuit;
  int m_iCode = 0;
  int m_iX = 0;
  int m_iY = 0;
  float m_fWheel = 0.0f;
  bool operator==(const tPlatformEvent&) const = default;
};

class cPlatform {
 public:
  virtual ~cPlatform() = default;

  // Single instance, before anything else: the first copy keeps the lock until it is destroyed.
  virtual tInstanceResult AcquireSingleInstance() = 0;
  virtual tUserFolders GetUserFolders() = 0;

  // The video side (the shell exits with 1 when it cannot start) and the graphics library on it
  // (null when it cannot be loaded).
  virtual bool Init() = 0;
  virtual void Shutdown() = 0;
  virtual cDeviceSystem* CreateDeviceSystem() = 0;

  // The main window, made for an OpenGL device; GetNativeWindow is what the device is created on.
  virtual bool CreateMainWindow(const std::string& sTitle, const tWindowPlacement& placement) = 0;
  virtual void DestroyMainWindow() = 0;
  virtual void* GetNativeWindow() const = 0;
  virtual void ShowMainWindow() = 0;
  virtual void SetWindowTitle(const std::string& sTitle) = 0;
  virtual void PlaceWindow(const tWindowPlacement& placement) = 0;
  virtual void MinimizeWindow() = 0;
  virtual void RaiseWindow() = 0;  // restores it when minimised and brings it to the front
  virtual void GetClientSize(int& iWidth, int& iHeight) const = 0;
  // The pointer in client pixels of the main window (y down), also while it is outside the window.
  virtual void GetCursorPos(int& iX, int& iY) const = 0;
  virtual tRect GetWorkArea() const = 0;
  virtual tRect GetScreenRect() const = 0;
  virtual tFrameMetrics GetFrameMetrics() const = 0;

  // Events. PollEvent takes the next one if any; WaitForEvent blocks until PollEvent has one.
  virtual bool PollEvent(tPlatformEvent& event) = 0;
  virtual void WaitForEvent() = 0;
  virtual void PostQuit() = 0;
  virtual void FlushEvents() = 0;

  // A repeating timer delivered as kEventTimer through the pump, on this thread.
  virtual bool StartTimer(int iMilliseconds) = 0;
  virtual void KillTimer() = 0;

  virtual uint64_t GetPerformanceCounter() const = 0;
  virtual uint64_t GetPerformanceFrequency() const = 0;

  // Whether a key is held down now, by its Windows virtual-key number; the sided modifier keys
  // (0xA0 to 0xA5) tell left from right.
  virtual bool IsKeyHeld(int iKey) const = 0;

  virtual void ShowMessageBox(const std::string& sCaption, const std::string& sText, bool bError) = 0;
  // Opens an http or https address in the user's browser.
  virtual bool OpenUrl(const std::string& sUrl) = 0;
};

}  // namespace qel
