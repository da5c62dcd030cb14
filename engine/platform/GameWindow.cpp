// cGame's main-window operations. The window lives before and after the engine core, so these keep
// their state in the shell; their log lines only reach the log while the core exists.
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr const char* kSender = "cGame";

tWindowPlacement PlacementFor(const cPlatform& platform, bool bFullscreen) {
  return ComputeWindowPlacement(bFullscreen, platform.GetWorkArea(), platform.GetScreenRect(),
                                platform.GetFrameMetrics());
}

}  // namespace

bool cGame::CreateWindow() {
  LogInfo(kSender, "CreateWindow Started...");
  if (!g_pShell) return false;
  cPlatform& platform = g_pShell->GetPlatform();
  const tFrameMetrics frame = platform.GetFrameMetrics();
  if (!platform.CreateMainWindow(g_pShell->GetTitle(), PlacementFor(platform, false))) {
    LogError(kSender, "CreateWindowEx failed!");
    return false;
  }
  LogInfo(kSender, "CreateWindowEx... Ok");
  platform.ShowMainWindow();
  // The desktop's frame is known once the window is shown: place it again when it differs from
  // the frame the first placement assumed.
  if (!g_pShell->IsFullscreen() && !(platform.GetFrameMetrics() == frame))
    platform.PlaceWindow(PlacementFor(platform, false));
  LogInfo(kSender, "Resizing and Updating Window... Ok");
  return true;
}

void cGame::DestroyWindow() {
  if (!g_pShell) return;
  cPlatform& platform = g_pShell->GetPlatform();
  platform.DestroyMainWindow();
  LogInfo(kSender, "DestroyWindow... Ok");
  platform.FlushEvents();
  LogInfo(kSender, "Clear message's queue... Ok");
}

void cGame::SetFullscreen(bool bFullscreen) {
  if (!g_pShell || g_pShell->IsFullscreen() == bFullscreen) return;
  g_pShell->SetFullscreenFlag(bFullscreen);
  cPlatform& platform = g_pShell->GetPlatform();
  platform.PlaceWindow(PlacementFor(platform, bFullscreen));
}

}  // namespace qel
