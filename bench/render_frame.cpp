// Frames per second of the renderer's frame path: an empty frame and a frame cleared over the whole
// 1366 x 768 back buffer, on the recording device and on the OpenGL device (SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise), and the frame of a shipped level by day, at night and in a
// storm of rain and meteors at night.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench/BundledLevel.h"
#include "engine/render/Render.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/recording/RecordingDevice.h"

namespace qel {
namespace {

constexpr int kWidth = 1366;  // back-buffer size in pixels
constexpr int kHeight = 768;

// One frame as the main loop and cGame::Draw run it.
void RunFrame(bool bClear) {
  if (!g_pRender->Begin()) return;
  g_pRender->ResetFrameCounters();
  if (bClear) {
    g_pRender->SetClearColor(0xFF003F3F);
    g_pRender->Clear();
  }
  g_pRender->SnapshotFrameCounters();
  g_pRender->End();
  g_pRender->SwapBuffers();
}

void FinishDevice() {
  g_pRender->SetFullViewport(0, 0, kWidth, kHeight);
  g_pRender->SetHardwareDefaults();
  g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
}

void ShutDown() {
  g_pRender->ReleaseDevice();
  DestroyDeviceSystem();
  DestroyRender();
}

void RecordingFrames(benchmark::State& state, bool bClear) {
  CreateRender();
  auto* pSystem = new cRecordingDeviceSystem;
  LoadDeviceSystem(pSystem);
  int iWindow = 0;
  if (!CreateDevice(&iWindow)) {
    state.SkipWithError("no recording device");
    ShutDown();
    return;
  }
  FinishDevice();
  const auto pLog = pSystem->GetLog();
  for (auto _ : state) {
    RunFrame(bClear);
    pLog->clear();  // the log would grow without end
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  ShutDown();
}

// The body on the OpenGL device of a hidden window of the back buffer's size.
template <class tBody>
void OnGlDevice(benchmark::State& state, tBody body) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no SDL video");
    return;
  }
  CreateRender();
  g_pRender->SetSwapInterval(0);
  SDL_Window* pWindow = nullptr;
  if (LoadDeviceSystem(CreateGlDeviceSystem()))
    pWindow = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!pWindow || !CreateDevice(pWindow)) {
    state.SkipWithError("no OpenGL device");
  } else {
    FinishDevice();
    body();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  // The game's engine core takes the renderer with it.
  if (g_pRender) ShutDown();
  if (pWindow) SDL_DestroyWindow(pWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlFrames(benchmark::State& state, bool bClear) {
  OnGlDevice(state, [&] {
    for (auto _ : state) RunFrame(bClear);
  });
}

constexpr int kHazardLevel = 27;  // "627", the busiest level of the hazards

// The level's frame as the main loop draws it, its scene stepped between frames: arg 0 by day, 1 at
// night, 2 at night in the rain with meteors falling. The night's tint and the glow of its fires
// should cost little, and so should the storm: at most a tenth more than the day's frame. A fixed
// count of frames makes every run draw the same frames of the level.
enum tLevelFrame : int64_t { kDayFrame = 0, kNightFrame = 1, kStormFrame = 2 };
constexpr int kLevelFrames = 600;  // frames of each run

void BM_GlLevelFrame(benchmark::State& state) {
  OnGlDevice(state, [&] {
    cBundledLevel level(kHazardLevel);
    const int64_t iFrame = state.range(0);
    if (iFrame == kNightFrame) level.ForceNight();
    if (iFrame == kStormFrame) level.ForceHazards();
    double fTriangles = 0.0;
    double fDrawCalls = 0.0;
    for (auto _ : state) {
      if (!g_pRender->Begin()) continue;
      g_pRender->ResetFrameCounters();
      level.Game().Draw();
      fTriangles += g_pRender->GetFrameCounters().m_iPrimitives;
      fDrawCalls += g_pRender->GetFrameCounters().m_iDrawCalls;
      g_pRender->End();
      g_pRender->SwapBuffers();
      state.PauseTiming();
      level.Game().Update(kFixedStep);
      level.PlaceOrders();
      if (iFrame == kStormFrame) level.KeepMeteorsFalling();
      state.ResumeTiming();
    }
    // What the frame asks of the device, a frame on average.
    state.counters["triangles"] = benchmark::Counter(fTriangles, benchmark::Counter::kAvgIterations);
    state.counters["draws"] = benchmark::Counter(fDrawCalls, benchmark::Counter::kAvgIterations);
  });
}

void BM_RecordingEmptyFrame(benchmark::State& state) { RecordingFrames(state, false); }
void BM_RecordingClearFrame(benchmark::State& state) { RecordingFrames(state, true); }
void BM_GlEmptyFrame(benchmark::State& state) { GlFrames(state, false); }
void BM_GlClearFrame(benchmark::State& state) { GlFrames(state, true); }

BENCHMARK(BM_RecordingEmptyFrame);
BENCHMARK(BM_RecordingClearFrame);
BENCHMARK(BM_GlEmptyFrame)->UseRealTime();
BENCHMARK(BM_GlClearFrame)->UseRealTime();
BENCHMARK(BM_GlLevelFrame)
    ->Arg(kDayFrame)
    ->Arg(kNightFrame)
    ->Arg(kStormFrame)
    ->Iterations(kLevelFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel

BENCHMARK_MAIN();
