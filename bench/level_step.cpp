// A playing level of 400 objects: the cost of a full fixed step (the objects with their walking
// workers, the clock, the production cycle, the fades and the dispatch of units, which searches the
// road for every open order) and of a draw of its layers onto the recording device. The workers walk
// home empty-handed, free for orders, back and forth along one road, and the open orders' targets
// stand on another, so every step searches again for every order; the 4x variant has four times the
// workers and orders, and its step should cost at most about four times as much. Then the busiest
// level of the hazards from the bundled data, with its workers at the scripted player's orders, by day
// and at night in the rain under a meteor shower: a step should stay under half a millisecond.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BundledLevel.h"
#include "bench/RecordingRender.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/objects/units/Worker.h"
#include "game/level/MagicWidget.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/GameObject.h"
#include "game/scene/road/Road.h"
#include "game/scene/SpriteAreas.h"

namespace {

constexpr int kObjects = 400;        // objects of the level
constexpr int kUnits = 30;           // free walking workers
constexpr int kOrders = 40;          // open orders nobody can reach
constexpr int kRoadColumns = 12;     // nodes of each road grid across
constexpr int kRoadRows = 5;         // and up
constexpr float kNodeStep = 40.0f;   // units between neighbours (linked below 48)
constexpr float kRoadGap = 600.0f;   // units between the units' road and the targets' road
constexpr int kFrames = 8;           // frames of the objects' animation
constexpr float kFrameSide = 32.0f;  // units
constexpr int kAtlasSide = 256;      // texels
constexpr int kWidth = 1366;         // back buffer, pixels
constexpr int kHeight = 768;
constexpr const char* kArea = "bench_level";

void DefineArea() {
  qel::cImage image(qel::kFormatR8G8B8A8, kAtlasSide, kAtlasSide, 1);
  std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
  tSpriteFrames frames;
  frames.m_pTexture = qel::cTexture::CreateFromImage("bench_level_atlas", image);
  frames.m_fFrameRate = 12.0f;
  const float fCell = kFrameSide / static_cast<float>(kAtlasSide);
  for (int i = 0; i < kFrames; ++i) {
    frames.m_vRects.push_back({static_cast<float>(i) * fCell, 0.0f, fCell, fCell});
    frames.m_vOffsets.push_back({kFrameSide / 2, 0.0f});
    frames.m_vSizes.push_back({kFrameSide, kFrameSide});
  }
  GetSpriteAreas().Create(kArea)->SetFrames(frames);
  for (const char* pSeries : {"worker_run", "worker_bag"}) {
    for (int i = 0; i < 8; ++i) GetSpriteAreas().Create(pSeries + std::to_string(i))->SetFrames(frames);
  }
}

// A game object served by units of a type (0: none).
class cBenchObject : public cGameObject {
 public:
  cBenchObject(cBaseWidget* pScene, int iServiceType) : cGameObject(pScene), m_iServiceType(iServiceType) {}
  int GetServiceType() const override { return m_iServiceType; }

 private:
  int m_iServiceType;
};

vec2 GridPoint(int i, float fLeft) {
  return {fLeft + kNodeStep * static_cast<float>(i % kRoadColumns), 100.0f + kNodeStep * static_cast<float>(i / kRoadColumns)};
}

class cBenchLevel {
 public:
  explicit cBenchLevel(int iScale) {
    m_Level.SetSpriteBatch(&m_Batch);
    auto* pRoad = static_cast<cRoad*>(m_Level.CreateObject(kTypeRoad, 0));
    constexpr int kGridNodes = kRoadColumns * kRoadRows;
    for (int i = 0; i < kGridNodes; ++i) pRoad->AddNode(GridPoint(i, 100.0f));
    for (int i = 0; i < kGridNodes; ++i) pRoad->AddNode(GridPoint(i, 100.0f + kRoadGap));
    pRoad->BuildGraph();
    const int iUnits = kUnits * iScale, iOrders = kOrders * iScale;
    for (int i = 0; i < kObjects * iScale; ++i) {
      cGameObject* pObject = nullptr;
      vec2 position;
      if (i < iUnits) {
        auto* pWorker = static_cast<cWorker*>(m_Level.CreateObject(kTypeWorker, 0));
        pWorker->SetKind("");
        const vec2 start = GridPoint(i % kGridNodes, 100.0f);
        pWorker->SetPosition(start.x, start.y);
        m_Level.AttachToRoad(pWorker);
        m_vRoutes.push_back(RowRoute(start));
        m_vWorkers.push_back(pWorker);
        Send(i);
        continue;
      }
      if (i < iUnits + iOrders) {
        pObject = new cBenchObject(&m_Level, kTypeWorker);
        position = GridPoint(i % kGridNodes, 100.0f + kRoadGap);
      } else {
        pObject = new cBenchObject(&m_Level, 0);
        position = GridPoint(i % kGridNodes, 100.0f + (i % 2) * kRoadGap) + vec2{5.0f, 5.0f};
      }
      pObject->AddSprite("idle", kArea);
      pObject->SetAnimation("idle", cFrameAnim::kLoop);
      pObject->SetPosition(position.x, position.y);
      m_Level.AddObject(pObject, 0);
      m_Level.AttachToRoad(pObject);
      pObject->SetState(kUnitInBase);
      if (i < iUnits + iOrders) m_Level.AddWorkOrder(pObject, 1, kTypeWorker, true);
    }
    m_Level.SetNoAutoFinish(true);
    m_Level.SetMode(kModePlay);
    m_Level.Tick();  // the queued recounts
  }
  // Workers at the end of their walk set off along it again.
  void Resend() {
    for (size_t i = 0; i < m_vWorkers.size(); ++i)
      if (m_vWorkers[i]->GetState() != kUnitToBase) Send(i);
  }

  cMagicWidget m_Level;
  qel::cSpriteBatch m_Batch;

 private:
  // From the point to the right end of its road row, to the left end and back.
  static std::vector<vec2> RowRoute(vec2 start) {
    const float fRight = 100.0f + kNodeStep * static_cast<float>(kRoadColumns - 1);
    return {start, {fRight, start.y}, {100.0f, start.y}, start};
  }
  // Walking home with nothing carried: free for an order all the way.
  void Send(size_t i) {
    m_vWorkers[i]->SetPath(m_vRoutes[i]);
    m_vWorkers[i]->SetState(kUnitToBase);
  }

  std::vector<std::vector<vec2>> m_vRoutes;
  std::vector<cWorker*> m_vWorkers;
};

void BM_LevelStep(benchmark::State& state) {
  DefineArea();
  {
    cBenchLevel level(static_cast<int>(state.range(0)));
    {
      cAllocationCounter counter(state);
      for (auto _ : state) {
        level.m_Level.Tick();
        state.PauseTiming();
        level.Resend();
        state.ResumeTiming();
      }
    }
    state.counters["orders"] = static_cast<double>(level.m_Level.GetWorkOrders().size());
  }
  GetSpriteAreas().Clear();
  qel::ClearTextureMap();
}
BENCHMARK(BM_LevelStep)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_LevelDraw(benchmark::State& state) {
  cRecordingRender render(kWidth, kHeight);
  if (!render.IsReady()) {
    state.SkipWithError("no recording device");
    return;
  }
  DefineArea();
  {
    cBenchLevel level(1);
    {
      cAllocationCounter counter(state);
      for (auto _ : state) {
        if (!qel::g_pRender->Begin()) continue;
        qel::g_pRender->Begin2D(qel::kVirtualWidth, qel::kVirtualHeight, true);
        level.m_Level.Draw();
        level.m_Batch.Flush();
        level.m_Batch.Clear();
        qel::g_pRender->End();
        render.ClearLog();
      }
    }
  }
  GetSpriteAreas().Clear();
}
BENCHMARK(BM_LevelDraw)->Unit(benchmark::kMicrosecond);

constexpr int kHazardLevel = 27;  // "627": meteor showers on its roads

// Arg 0 by day, 1 at night in the rain with meteors falling.
void BM_HazardLevelStep(benchmark::State& state) {
  const bool bHazards = state.range(0) != 0;
  cBundledLevel level(kHazardLevel);
  if (bHazards) level.ForceHazards();
  for (auto _ : state) {
    g_pLevel->Tick();
    state.PauseTiming();
    level.PlaceOrders();
    if (bHazards) level.KeepMeteorsFalling();
    state.ResumeTiming();
  }
  state.counters["meteors"] = static_cast<double>(g_pLevel->GetMeteorShower().GetCount());
}
BENCHMARK(BM_HazardLevelStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
