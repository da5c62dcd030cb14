#include "engine/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/Paths.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/UserFolders.h"
#include "engine/platform/sdl/SdlKeys.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/sound/sdl/SdlAudioDevice.h"

namespace qel {

namespace {

constexpr int kMinClientWidth = 320;   // smallest client width the player can drag the window to, pixels
constexpr int kMinClientHeight = 240;  // smallest client height, pixels
constexpr int kIdleWait = 500;         // longest single wait for an event without a timer, ms
constexpr tRect kFallbackScreen{0, 0, 1366, 768};  // when SDL reports no display

tRect RectOf(const SDL_Rect& rect) { return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}; }

}  // namespace

cSdlPlatform::cSdlPlatform() { InstallQuitSignals(); }

cSdlPlatform::~cSdlPlatform() { Shutdown(); }

tInstanceResult cSdlPlatform::AcquireSingleInstance() {
  const std::string sFolder = AppFolderOf(GetUserFolders());
  if (sFolder.empty()) return kInstanceUnavailable;
  return m_Lock.Acquire(sFolder);
}

tUserFolders cSdlPlatform::GetUserFolders() { return ResolveUserFolders(ReadFolderEnvironment()); }

bool cSdlPlatform::Init() {
  if (m_bVideo) return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the shell catches SIGINT and SIGTERM itself
  SDL_SetHint(SDL_HINT_APP_NAME, "Brimwald");
  // Mesa's software rasteriser starts a thread per processor, and together they take several cores
  // for the frames that one thread draws within a single core. A count the player set stays.
  setenv("LP_NUM_THREADS", "1", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "Brimwald: the video system did not start: %s\n", SDL_GetError());
    return false;
  }
  m_bVideo = true;
  SetAudioDeviceFactory(&CreateSdlAudioDevice);  // the sound manager's output
  SDL_DisableScreenSaver();
  SDL_StartTextInput();
  return true;
}

void cSdlPlatform::Shutdown() {
  DestroyMainWindow();
  if (m_bVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  m_bVideo = false;
  m_vPending.clear();
  m_Lock.Release();
}

cDeviceSystem* cSdlPlatform::CreateDeviceSystem() { return CreateGlDeviceSystem(); }

bool cSdlPlatform::CreateMainWindow(const std::string& sTitle, const tWindowPlacement& placement) {
  if (!m_bVideo || m_pWindow) return false;
  const tRect& rc = placement.m_rcClient;
  m_pWindow = SDL_CreateWindow(sTitle.c_str(), rc.m_iLeft, rc.m_iTop, rc.Width(), rc.Height(),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!m_pWindow) {
    std::fprintf(stderr, "Brimwald: the window was not created: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(m_pWindow, kMinClientWidth, kMinClientHeight);
  m_Translator.SetClientSize(rc.Width(), rc.Height());
  if (placement.m_bFullscreen) PlaceWindow(placement);
  return true;
}

void cSdlPlatform::DestroyMainWindow() {
  if (m_pWindow) SDL_DestroyWindow(m_pWindow);
  m_pWindow = nullptr;
}

void cSdlPlatform::ShowMainWindow() {
  if (!m_pWindow) return;
  SDL_ShowWindow(m_pWindow);
  SDL_RaiseWindow(m_pWindow);
}

void cSdlPlatform::SetWindowTitle(const std::string& sTitle) {
  if (m_pWindow) SDL_SetWindowTitle(m_pWindow, sTitle.c_str());
}

// Full screen is a borderless window over the screen, also asked of the window manager as its
// full-screen state (which keeps panels off it); the display mode never changes.
void cSdlPlatform::PlaceWindow(const tWindowPlacement& placement) {
  if (!m_pWindow) return;
  const bool bFullscreen = placement.m_bFullscreen;
  if (!bFullscreen) SDL_SetWindowFullscreen(m_pWindow, 0);
  if (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(m_pWindow);
  SDL_SetWindowBordered(m_pWindow, bFullscreen ? SDL_FALSE : SDL_TRUE);
  const tRect& rc = placement.m_rcClient;
  SDL_SetWindowSize(m_pWindow, rc.Width(), rc.Height());
  SDL_SetWindowPosition(m_pWindow, rc.m_iLeft, rc.m_iTop);
  if (bFullscreen) SDL_SetWindowFullscreen(m_pWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(m_pWindow);
}

void cSdlPlatform::MinimizeWindow() {
  if (m_pWindow) SDL_MinimizeWindow(m_pWindow);
}

void cSdlPlatform::RaiseWindow() {
  if (!m_pWindow) return;
  if (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(m_pWindow);
  SDL_RaiseWindow(m_pWindow);
}

void cSdlPlatform::GetClientSize(int& iWidth, int& iHeight) const {
  iWidth = 0;
  iHeight = 0;
  if (m_pWindow) SDL_GetWindowSize(m_pWindow, &iWidth, &iHeight);
}

void cSdlPlatform::GetCursorPos(int& iX, int& iY) const {
  iX = 0;
  iY = 0;
  if (!m_pWindow) return;
  if (SDL_GetMouseFocus() == m_pWindow) {
    SDL_GetMouseState(&iX, &iY);
    return;
  }
  // Outside the window: the desktop position made relative to the client area.
  int iWindowX = 0, iWindowY = 0;
  SDL_GetGlobalMouseState(&iX, &iY);
  SDL_GetWindowPosition(m_pWindow, &iWindowX, &iWindowY);
  iX -= iWindowX;
  iY -= iWindowY;
}

int cSdlPlatform::DisplayIndex() const {
  const int iIndex = m_pWindow ? SDL_GetWindowDisplayIndex(m_pWindow) : 0;
  return iIndex >= 0 ? iIndex : 0;
}

tRect cSdlPlatform::GetWorkArea() const {
  SDL_Rect rect{};
  if (m_bVideo && SDL_GetDisplayUsableBounds(DisplayIndex(), &rect) == 0 && rect.w > 0 && rect.h > 0)
    return RectOf(rect);
  return GetScreenRect();
}

tRect cSdlPlatform::GetScreenRect() const {
  SDL_Rect rect{};
  if (m_bVideo && SDL_GetDisplayBounds(DisplayIndex(), &rect) == 0 && rect.w > 0 && rect.h > 0)
    return RectOf(rect);
  return kFallbackScreen;
}

// Known once the desktop has framed the shown window; zero before and without a window manager.
tFrameMetrics cSdlPlatform::GetFrameMetrics() const {
  int iTop = 0;
  int iLeft = 0;
  int iBottom = 0;
  int iRight = 0;
  if (!m_pWindow || SDL_GetWindowBordersSize(m_pWindow, &iTop, &iLeft, &iBottom, &iRight) != 0) return {};
  tFrameMetrics frame;
  frame.m_iSizeFrameX = std::max(iLeft, iRight);
  frame.m_iSizeFrameY = iBottom;
  frame.m_iCaptionHeight = std::max(iTop - iBottom, 0);
  frame.m_iDialogFrameY = iBottom;
  return frame;
}

bool cSdlPlatform::IsTimerDue() const { return m_uTimerPeriod && SDL_GetPerformanceCounter() >= m_uTimerDue; }

bool cSdlPlatform::PollEvent(tPlatformEvent& event) {
  if (m_vPending.empty()) {
    if (TakeQuitSignal()) m_vPending.push_back({kEventQuit});
    if (m_Lock.TakeFrontRequest()) m_vPending.push_back({kEventBringToFront});
    SDL_Event sdlEvent;
    while (m_vPending.empty() && m_bVideo && SDL_PollEvent(&sdlEvent))
      m_Translator.Translate(sdlEvent, m_vPending);
  }
  if (!m_vPending.empty()) {
    event = m_vPending.front();
    m_vPending.pop_front();
    return true;
  }
  // The timer comes when nothing else waits, and ticks missed while busy are not made up.
  if (!IsTimerDue()) return false;
  m_uTimerDue = SDL_GetPerformanceCounter() + m_uTimerPeriod;
  event = {kEventTimer};
  return true;
}

void cSdlPlatform::WaitForEvent() {
  for (;;) {
    tPlatformEvent event;
    if (PollEvent(event)) {
      m_vPending.push_front(event);
      return;
    }
    int iWait = kIdleWait;
    if (m_uTimerPeriod) {
      const uint64_t uNow = SDL_GetPerformanceCounter();
      const uint64_t uLeft = m_uTimerDue > uNow ? m_uTimerDue - uNow : 0;
      iWait =
          static_cast<int>(std::min<uint64_t>(uLeft * 1000 / SDL_GetPerformanceFrequency() + 1, kIdleWait));
    }
    // A signal ends the wait early; the loop then finds the quit.
    if (m_bVideo)
      SDL_WaitEventTimeout(nullptr, iWait);
    else
      SDL_Delay(static_cast<Uint32>(iWait));
  }
}

void cSdlPlatform::PostQuit() { m_vPending.push_back({kEventQuit}); }

void cSdlPlatform::FlushEvents() {
  m_vPending.clear();
  if (!m_bVideo) return;
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool cSdlPlatform::StartTimer(int iMilliseconds) {
  if (iMilliseconds <= 0) return false;
  m_uTimerPeriod = SDL_GetPerformanceFrequency() * static_cast<uint64_t>(iMilliseconds) / 1000;
  m_uTimerDue = SDL_GetPerformanceCounter() + m_uTimerPeriod;
  return m_uTimerPeriod > 0;
}

void cSdlPlatform::KillTimer() { m_uTimerPeriod = 0; }

bool cSdlPlatform::IsKeyHeld(int iKey) const {
  const SDL_Scancode scancode = ScancodeFromVirtualKey(iKey);
  if (scancode == SDL_SCANCODE_UNKNOWN) return false;
  int iCount = 0;
  const Uint8* pState = SDL_GetKeyboardState(&iCount);
  return pState && scancode < iCount && pState[scancode] != 0;
}

void cSdlPlatform::ShowMessageBox(const std::string& sCaption, const std::string& sText, bool bError) {
  // Without a desktop to show it on, the text goes to standard error.
  const Uint32 uFlags = bError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  if (SDL_ShowSimpleMessageBox(uFlags, sCaption.c_str(), sText.c_str(), m_pWindow) != 0)
    std::fprintf(stderr, "%s: %s\n", sCaption.c_str(), sText.c_str());
}

// SDL starts xdg-open with the address as its only argument, without a shell.
bool cSdlPlatform::OpenUrl(const std::string& sUrl) { return SDL_OpenURL(sUrl.c_str()) == 0; }

}  // namespace qel
