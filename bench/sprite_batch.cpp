// Frames of 2,000 and 10,000 blended 32 x 32 sprites from one atlas over a full-screen background,
// 1366 x 768, on one driver (SDL's offscreen video driver; Mesa's software OpenGL unless told
// otherwise), drawn through the sprite batch and the OpenGL device, by a minimal raw OpenGL program
// (through a framebuffer of its own copied to the window, and straight into the window) and by
// SDL2's renderer (SpriteBenchPaths.h). Each iteration draws one frame of every way in turn, so a
// busy machine slows them alike; the counters give each way's milliseconds per frame, the ratios and
// the allocations of the batch's frames. The batch's frame is set against the raw program drawing
// straight into the window, the way the device draws when its back buffer has the window's size.
// BatchBuild times the batch's adds alone. The ratios are printed again at the end.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "bench/AllocationCounter.h"
#include "bench/SpriteBenchPaths.h"

namespace qel::bench {
namespace {

constexpr int kWarmUpFrames = 5;  // frames of each way before timing: the driver compiles its shaders

enum tWay : int { kWayBatch, kWayRawGl, kWayRawGlDirect, kWaySdl, kWayCount };
constexpr const char* kWayCounters[kWayCount] = {"batch_ms", "rawgl_ms", "rawgl_direct_ms", "sdl_ms"};

using tClock = std::chrono::steady_clock;

// Ratios by sprite count of the last measured run, for the closing table.
struct tRatios {
  double m_adMs[kWayCount] = {};
};
std::map<int, tRatios> g_Ratios;

void BM_Frames(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no SDL video");
    return;
  }
  const std::vector<tBenchSprite> vSprites = MakeSprites(static_cast<int>(state.range(0)));
  {
    std::unique_ptr<cPath> apWays[kWayCount] = {
        std::make_unique<cBatchPath>(), std::make_unique<cRawGlPath>(true),
        std::make_unique<cRawGlPath>(false), std::make_unique<cSdlPath>()};
    bool bReady = true;
    for (auto& pWay : apWays) bReady = bReady && pWay->Init(&vSprites);
    if (!bReady) {
      state.SkipWithError("a way of drawing cannot run here");
    } else {
      state.SetLabel(apWays[kWayBatch]->Describe() + "; SDL: " + apWays[kWaySdl]->Describe());
      for (int i = 0; i < kWarmUpFrames; ++i)
        for (auto& pWay : apWays) pWay->DrawFrame(i);
      double adSeconds[kWayCount] = {};
      long iBatchAllocations = 0;
      int iFrame = kWarmUpFrames;
      for (auto _ : state) {
        for (int iWay = 0; iWay < kWayCount; ++iWay) {
          const long iAllocations = g_iAllocations;
          const tClock::time_point start = tClock::now();
          apWays[iWay]->DrawFrame(iFrame);
          adSeconds[iWay] += std::chrono::duration<double>(tClock::now() - start).count();
          if (iWay == kWayBatch) iBatchAllocations += g_iAllocations - iAllocations;
        }
        ++iFrame;
      }
      tRatios& ratios = g_Ratios[static_cast<int>(state.range(0))];
      const double dFrames = static_cast<double>(state.iterations());
      for (int iWay = 0; iWay < kWayCount; ++iWay) {
        ratios.m_adMs[iWay] = adSeconds[iWay] * 1000.0 / dFrames;
        state.counters[kWayCounters[iWay]] = ratios.m_adMs[iWay];
      }
      state.counters["batch/rawgl_direct"] = ratios.m_adMs[kWayBatch] / ratios.m_adMs[kWayRawGlDirect];
      state.counters["batch/rawgl"] = ratios.m_adMs[kWayBatch] / ratios.m_adMs[kWayRawGl];
      state.counters["sdl/batch"] = ratios.m_adMs[kWaySdl] / ratios.m_adMs[kWayBatch];
      state.counters["batch_allocations"] = static_cast<double>(iBatchAllocations) / dFrames;
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The batch's adds alone, without a device: the CPU side of a frame.
void BM_BatchBuild(benchmark::State& state) {
  const std::vector<tBenchSprite> vSprites = MakeSprites(static_cast<int>(state.range(0)));
  auto pBatch = std::make_unique<cSpriteBatch>();
  const cTexture* pAtlas = reinterpret_cast<const cTexture*>(&vSprites);  // stands for the atlas
  int iFrame = 0;
  {
    cAllocationCounter allocations(state);
    for (auto _ : state) {
      pBatch->Clear();
      ForEachQuad(vSprites, iFrame++, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
        pBatch->AddQuad(pAtlas, uv, rect, uColour);
      });
      benchmark::DoNotOptimize(pBatch->GetVertices());
    }
  }
}

BENCHMARK(BM_BatchBuild)->Arg(2000)->Arg(10000);
BENCHMARK(BM_Frames)->Arg(2000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

void PrintRatios() {
  std::printf("\nmilliseconds per frame, each way in turn (raw GL direct draws straight into the window):\n");
  std::printf(
      "sprites    batch   raw GL   raw GL direct      SDL   batch / raw GL direct   batch / raw GL"
      "   SDL / batch\n");
  for (const auto& [iSprites, ratios] : g_Ratios) {
    const double* ad = ratios.m_adMs;
    std::printf("%7d   %6.2f   %6.2f   %13.2f   %6.2f   %21.3f   %14.3f   %11.3f\n", iSprites, ad[kWayBatch],
                ad[kWayRawGl], ad[kWayRawGlDirect], ad[kWaySdl], ad[kWayBatch] / ad[kWayRawGlDirect],
                ad[kWayBatch] / ad[kWayRawGl], ad[kWaySdl] / ad[kWayBatch]);
  }
}

}  // namespace
}  // namespace qel::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  qel::bench::PrintRatios();
  return 0;
}
