// A playing level of 400 objects: the cost of a full fixed step (the objects with their walking
// workers, the clock, the production cycle, the fades and the dispatch of units, which searches the
// road for every open order) and of a draw of its layers onto the recording device. The workers walk
// home empty-handed, free for orders, back and forth along one road, and the open orders' targets
// stand on another, so every step searches again for every order; the 4x variant has four times the
// workers and orders, and its step should cost at most about four times as much.
// A level on fire: 20 people and 10 firefighters walking, and a fire that spreads on every step over
// a wood of 200 trees, each touching its neighbours, until every tree burns; the 2x variant has twice
// the people, firefighters and trees, and its step should cost about twice as much.
// Then the busiest level of the hazards from the bundled data, with its workers at the scripted
// player's orders, by day and at night in the rain under a meteor shower: a step should stay under
// half a millisecond.
// And the busiest level of the transport, the evacuation by train, with its train made eight cars
// long and running, two planes in the air and 60 people walking or gathering: a step should stay
// under half a millisecond too.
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
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/people/Person.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/transport/Train.h"
#include "game/objects/units/Firefighter.h"
#include "game/objects/units/Worker.h"
#include "game/scene/GameObject.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/scene/road/Road.h"
#include "game/shell/LevelSetup.h"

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
  return {fLeft + kNodeStep * static_cast<float>(i % kRoadColumns),
          100.0f + kNodeStep * static_cast<float>(i / kRoadColumns)};
}

// Units that walk along their road row, right, left and back, with nothing to do: each is sent
// again at the end of its walk.
class cWalkers {
 public:
  void Add(cMagicWidget& level, cMan* pUnit, vec2 start) {
    pUnit->SetKind("");
    pUnit->SetPosition(start.x, start.y);
    level.AttachToRoad(pUnit);
    const float fRight = 100.0f + kNodeStep * static_cast<float>(kRoadColumns - 1);
    m_vRoutes.push_back({start, {fRight, start.y}, {100.0f, start.y}, start});
    m_vUnits.push_back(pUnit);
    Send(m_vUnits.size() - 1);
  }
  // Units at the end of their walk set off along it again.
  void Resend() {
    for (size_t i = 0; i < m_vUnits.size(); ++i)
      if (m_vUnits[i]->GetState() != kUnitToBase) Send(i);
  }

 private:
  // Walking home (a worker with nothing carried): free for an order all the way.
  void Send(size_t i) {
    m_vUnits[i]->SetPath(m_vRoutes[i]);
    m_vUnits[i]->SetState(kUnitToBase);
  }

  std::vector<std::vector<vec2>> m_vRoutes;
  std::vector<cMan*> m_vUnits;
};

// The level's fixed steps, the walkers sent again between them off the clock.
template <class tLevel>
void StepLevel(benchmark::State& state, tLevel& level) {
  cAllocationCounter counter(state);
  for (auto _ : state) {
    level.m_Level.Tick();
    state.PauseTiming();
    level.m_Walkers.Resend();
    state.ResumeTiming();
  }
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
        m_Walkers.Add(m_Level, pWorker, GridPoint(i % kGridNodes, 100.0f));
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
  cMagicWidget m_Level;
  qel::cSpriteBatch m_Batch;
  cWalkers m_Walkers;
};

void BM_LevelStep(benchmark::State& state) {
  DefineArea();
  {
    cBenchLevel level(static_cast<int>(state.range(0)));
    StepLevel(state, level);
    state.counters["orders"] = static_cast<double>(level.m_Level.GetWorkOrders().size());
  }
  GetSpriteAreas().Clear();
  qel::ClearTextureMap();
}
BENCHMARK(BM_LevelStep)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

constexpr int kPeople = 20;          // walking people in danger
constexpr int kFirefighters = 10;    // walking firefighters
constexpr int kTrees = 200;          // burnable trees
constexpr int kWoodColumns = 20;     // trees across the wood
constexpr float kTreeStep = 100.0f;  // units between neighbouring trees: within the fire's reach
constexpr float kTreeSide = 90.0f;   // units: fire radius 45

void DefineFireAreas() {
  DefineArea();
  qel::cImage image(qel::kFormatR8G8B8A8, kAtlasSide, kAtlasSide, 1);
  std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
  tSpriteFrames frames;
  frames.m_pTexture = qel::cTexture::CreateFromImage("bench_fire_atlas", image);
  frames.m_fFrameRate = 12.0f;
  frames.m_vRects.push_back({0.0f, 0.0f, 1.0f, 1.0f});
  frames.m_vOffsets.push_back({kTreeSide / 2, 0.0f});
  frames.m_vSizes.push_back({kTreeSide, kTreeSide / 2});
  GetSpriteAreas().Create("bar_tree00")->SetFrames(frames);
  for (const char* pSeries : {"man_run", "man1_run", "wman_run", "wman1_run", "firefighter_run"}) {
    for (int i = 0; i < 8; ++i) GetSpriteAreas().Create(pSeries + std::to_string(i))->SetFrames(frames);
  }
  // The flames of the bundled "fire" preset: a burning tree's particles cost their share.
  cParticlesInfo fire;
  fire.m_iMax = 80;
  fire.m_fEmmit = 40.0f;
  fire.m_fRadius = 12.0f;
  fire.m_fTimeStart = 0.6f;
  fire.m_fTimeEnd = 1.1f;
  fire.m_fSizeStart = 14.0f;
  fire.m_fSizeEnd = 20.0f;
  fire.m_SpeedStart = qel::vec3(-8.0f, 30.0f, 0.0f);
  fire.m_SpeedEnd = qel::vec3(8.0f, 65.0f, 0.0f);
  GetParticlePresets().Set("fire", fire);
}

class cFireLevel {
 public:
  explicit cFireLevel(int iScale) {
    m_Level.SetSpriteBatch(&m_Batch);
    auto* pRoad = static_cast<cRoad*>(m_Level.CreateObject(kTypeRoad, 0));
    constexpr int kGridNodes = kRoadColumns * kRoadRows;
    for (int i = 0; i < kGridNodes; ++i) pRoad->AddNode(GridPoint(i, 100.0f));
    pRoad->BuildGraph();
    for (int i = 0; i < kTrees * iScale; ++i) {
      auto* pTree = static_cast<cBarrier*>(m_Level.CreateObject(kTypeBarrier, 0));
      pTree->SetName(i == 0 ? "fire1" : "");
      pTree->SetKind("tree00");
      pTree->SetPosition(100.0f + kTreeStep * static_cast<float>(i % kWoodColumns),
                         800.0f + kTreeStep * static_cast<float>(i / kWoodColumns));
    }
    for (int i = 0; i < (kPeople + kFirefighters) * iScale; ++i) {
      const int iType = i < kPeople * iScale ? kTypePerson : kTypeFirefighter;
      auto* pUnit = static_cast<cMan*>(m_Level.CreateObject(iType, 0));
      m_Walkers.Add(m_Level, pUnit, GridPoint(i % kGridNodes, 100.0f));
    }
    // The fire spreads on every step, never deadly: the level plays on.
    GetLevelSetup().m_FireSpread = {1, kFixedStep, 0, 0};
    m_Level.SetNoAutoFinish(true);
    m_Level.SetMode(kModePlay);
    m_Level.SetNoOrderYet(false);
    m_Level.Tick();  // the first fire and the queued recounts
  }
  ~cFireLevel() { GetLevelSetup().m_FireSpread = tFireSpread(); }
  int CountBurning() const {
    int iBurning = 0;
    for (const cObject* pTree : m_Level.FindObjectsByType(kTypeBarrier, -1))
      iBurning += static_cast<const cBarrier*>(pTree)->IsBurning();
    return iBurning;
  }

  cMagicWidget m_Level;
  qel::cSpriteBatch m_Batch;
  cWalkers m_Walkers;
};

void BM_LevelFireStep(benchmark::State& state) {
  DefineFireAreas();
  {
    cFireLevel level(static_cast<int>(state.range(0)));
    StepLevel(state, level);
    state.counters["burning"] = static_cast<double>(level.CountBurning());
  }
  GetSpriteAreas().Clear();
  GetParticlePresets().Clear();
  qel::ClearTextureMap();
}
BENCHMARK(BM_LevelFireStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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

constexpr int kTransportLevel = 46;             // "646": the evacuation by train
constexpr const char* kLongTrain = "lppppppp";  // the locomotive and seven coaches
constexpr int kPlanes = 2;
constexpr int kTransportPeople = 60;  // walking along the road or standing in the crowd
constexpr int kCrowdSteps = 30 * 30;  // steps of play that fill the crowd before the measure

void BM_TransportLevelStep(benchmark::State& state) {
  cBundledLevel level(kTransportLevel);
  for (int i = 0; i < kCrowdSteps; ++i) g_pLevel->Tick();
  cTrain* pTrain = g_pLevel->GetTrain();
  if (!pTrain) {
    state.SkipWithError("no train");
    return;
  }
  pTrain->SetTag(kLongTrain);
  pTrain->SetKind(pTrain->GetKind());
  pTrain->BuildTrack();
  pTrain->Depart(true);
  tObjectList vTargets = g_pLevel->FindObjectsByType(kTypeItem, -1);
  for (int i = 0; i < kPlanes; ++i) {
    auto* pPlane = static_cast<cPlane*>(g_pLevel->CreateObject(kTypePlane, 0));
    pPlane->SetKind("");
    pPlane->FlyOver(static_cast<cGameObject*>(vTargets[static_cast<size_t>(i) % vTargets.size()]));
  }
  // The people walk to and fro between the ends of the road.
  const vec2 west{160.0f, 200.0f};
  const vec2 east{1080.0f, 200.0f};
  int iPeople = static_cast<int>(g_pLevel->FindObjectsByType(kTypePerson, -1).size());
  for (int i = 0; iPeople < kTransportPeople; ++i, ++iPeople) {
    auto* pPerson = static_cast<cMan*>(g_pLevel->CreateObject(kTypePerson, 0));
    pPerson->SetPositionV(i % 2 ? west : east);
    pPerson->SetKind("evacuate");
    pPerson->GoToTarget({pPerson->GetPosition(), i % 2 ? east : west}, nullptr);
  }
  for (auto _ : state) {
    g_pLevel->Tick();
    state.PauseTiming();
    // A train that has left comes again, the planes that have left fly again.
    if (pTrain->GetState() == cTrain::kTrainOff) pTrain->Depart(true);
    for (cObject* pObject : g_pLevel->FindObjectsByType(kTypePlane, -1)) {
      auto* pPlane = static_cast<cPlane*>(pObject);
      if (pPlane->GetState() == cPlane::kPlaneAway)
        pPlane->FlyOver(static_cast<cGameObject*>(vTargets.front()));
      pPlane->UpdateBlend(qel::kFixedStep);  // the flight runs in the per-frame update
    }
    for (cObject* pObject : g_pLevel->FindObjectsByType(kTypePerson, -1)) {
      auto* pPerson = static_cast<cMan*>(pObject);
      if (pPerson->GetState() == kUnitIdle && pPerson->GetGroup() == 0 &&
          !g_pLevel->GetCrowd()->IsMember(pPerson))
        pPerson->GoToTarget({pPerson->GetPosition(), pPerson->GetPosition().x < 600.0f ? east : west},
                            nullptr);
    }
    state.ResumeTiming();
  }
  state.counters["people"] = static_cast<double>(g_pLevel->FindObjectsByType(kTypePerson, -1).size());
  state.counters["cars"] = static_cast<double>(pTrain->GetCars().size());
}
BENCHMARK(BM_TransportLevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
