// Thirty workers walking a winding road in a scene in play mode: the cost of a fixed step of the
// scene with its units (their walk along the path curve, the turns of their animation by heading,
// the trail of the speed bonus), with the allocations of each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/objects/units/Worker.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/SpriteAreas.h"

namespace {

constexpr int kUnits = 30;
constexpr int kRoadPoints = 64;
constexpr float kFrameSide = 32.0f;

void DefineWorkerAreas() {
  qel::cImage image(qel::kFormatR8G8B8A8, 64, 64, 1);
  std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
  tSpriteFrames frames;
  frames.m_pTexture = qel::cTexture::CreateFromImage("bench_worker", image);
  frames.m_fFrameRate = 12.0f;
  for (int i = 0; i < 8; ++i) {
    frames.m_vRects.push_back({0.0f, 0.0f, 0.5f, 0.5f});
    frames.m_vOffsets.push_back({kFrameSide / 2, 0.0f});
    frames.m_vSizes.push_back({kFrameSide, kFrameSide});
  }
  for (const char* pSeries : {"worker_run", "worker_bag"}) {
    for (int i = 0; i < 8; ++i) GetSpriteAreas().Create(pSeries + std::to_string(i))->SetFrames(frames);
  }
}

// A winding road across the screen, and back.
std::vector<vec2> WindingRoad(float fPhase) {
  std::vector<vec2> vPoints;
  for (int i = 0; i < kRoadPoints; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kRoadPoints - 1);
    vPoints.push_back({100.0f + 1100.0f * t, 380.0f + 250.0f * std::sin(6.0f * t + fPhase)});
  }
  for (int i = kRoadPoints - 2; i >= 0; --i) vPoints.push_back(vPoints[static_cast<size_t>(i)]);
  return vPoints;
}

class cWalkScene : public cBaseWidget {
 public:
  cWalkScene() : cBaseWidget("bench_units") {
    for (int i = 0; i < kUnits; ++i) {
      auto* pWorker = new cWorker(this);
      AddObject(pWorker, 0);
      pWorker->SetKind("");
      pWorker->SetTrail(i % 2 == 0);
      m_vRoads.push_back(WindingRoad(0.2f * static_cast<float>(i)));
      m_vWorkers.push_back(pWorker);
      Send(i);
    }
    SetMode(kModePlay);
  }
  // Units at the end of their road set off along it again, as new orders would send them.
  void Resend() {
    for (int i = 0; i < kUnits; ++i) {
      if (m_vWorkers[static_cast<size_t>(i)]->GetState() != kUnitToTarget) Send(i);
    }
  }

 private:
  void Send(int i) { m_vWorkers[static_cast<size_t>(i)]->GoToTarget(m_vRoads[static_cast<size_t>(i)], nullptr); }

  std::vector<std::vector<vec2>> m_vRoads;
  std::vector<cWorker*> m_vWorkers;
};

void BM_UnitsWalk(benchmark::State& state) {
  DefineWorkerAreas();
  {
    cWalkScene scene;
    for (int i = 0; i < 30; ++i) scene.Tick();  // the trails are laid
    cAllocationCounter counter(state);
    for (auto _ : state) {
      scene.Tick();
      state.PauseTiming();
      scene.Resend();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kUnits);
  GetSpriteAreas().Clear();
  qel::ClearTextureMap();
}
BENCHMARK(BM_UnitsWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
