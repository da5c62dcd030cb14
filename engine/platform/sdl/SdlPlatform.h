/*
 * Wraps SDL's window, input, timing and dialogs in the engine's platform interface. Init must
 * succeed before CreateMainWindow, which also refuses a second window; Shutdown takes both down
 * and frees the instance lock, and the destructor runs it too. PollEvent hands out events from one
 * pending queue, refilled from quit signals, the lock and SDL's own queue, and gives a timer tick
 * only when nothing else waits.
 */
#pragma once
// The platform over SDL2: one OpenGL-capable window, SDL's event queue, the performance counter,
// and the POSIX single-instance lock and quit signals.
#include <SDL.h>

#include <deque>

#include "engine/platform/InstanceLock.h"
#include "engine/platform/api/Platform.h"
#include "engine/platform/sdl/SdlEvents.h"

namespace qel {

class cSdlPlatform : public cPlatform {
 public:
  // SIGINT and SIGTERM are caught from here on.
  cSdlPlatform();
  ~cSdlPlatform() override;
  cSdlPlatform(const cSdlPlatform&) = delete;
  cSdlPlatform& operator=(const cSdlPlatform&) = delete;

  tInstanceResult AcquireSingleInstance() override;
  tUserFolders GetUserFolders() override;
  bool Init() override;
  void Shutdown() override;
  cDeviceSystem* CreateDeviceSystem() override;

  bool CreateMainWindow(const std::string& sTitle, const tWindowPlacement& placement) override;
  void DestroyMainWindow() override;
  void* GetNativeWindow() const override { return m_pWindow; }
  void ShowMainWindow() override;
  void SetWindowTitle(const std::string& sTitle) override;
  void PlaceWindow(const tWindowPlacement& placement) override;
  void MinimizeWindow() override;
  void RaiseWindow() override;
  void GetClientSize(int& iWidth, int& iHeight) const override;
  void GetCursorPos(int& iX, int& iY) const override;
  tRect GetWorkArea() const override;
  tRect GetScreenRect() const override;
  tFrameMetrics GetFrameMetrics() const override;

  bool PollEvent(tPlatformEvent& event) override;
  // Polls and sleeps in turn until an event turns up, then puts it back at the front of the
  // pending queue, so the next PollEvent returns it.
  void WaitForEvent() override;
  void PostQuit() override;
  void FlushEvents() override;
  bool StartTimer(int iMilliseconds) override;
  void KillTimer() override;

  uint64_t GetPerformanceCounter() const override { return SDL_GetPerformanceCounter(); }
  uint64_t GetPerformanceFrequency() const override { return SDL_GetPerformanceFrequency(); }
  bool IsKeyHeld(int iKey) const override;

  void ShowMessageBox(const std::string& sCaption, const std::string& sText, bool bError) override;
  bool OpenUrl(const std::string& sUrl) override;

 private:
  int DisplayIndex() const;
  bool IsTimerDue() const;

  bool m_bVideo = false;
  SDL_Window* m_pWindow = nullptr;
  cSdlEventTranslator m_Translator;
  std::deque<tPlatformEvent> m_vPending;
  cInstanceLock m_Lock;
  uint64_t m_uTimerPeriod = 0;  // performance counts; 0 while no timer runs
  // Counter value at which the next tick falls due, read only while the period is non-zero; a
  // delivered tick sets it afresh from the current time.
  uint64_t m_uTimerDue = 0;
};

}  // namespace qel
