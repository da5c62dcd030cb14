// The per-step cost of 10,000 live particles, and proof that an update (emission into dead slots
// included) and the copy of its quads into the sprite batch do not allocate.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/render/SpriteBatch.h"
#include "game/scene/particles/ParticleSystem.h"

namespace {

constexpr int kParticles = 10000;           // live particles of a busy screen
constexpr float kFixedStep = 1.0f / 30.0f;  // seconds

// A full pool of turning, coloured particles, refilled as fast as they die.
void FillSystem(cParticleSystem& system) {
  system.SetAxes(qel::Matrix4());
  cParticlesInfo info;
  info.m_fEmmit = 30000.0f;  // refills the pool as fast as particles die
  info.m_fTimeStart = 2.0f;
  info.m_fTimeEnd = 4.0f;
  info.m_fRadius = 50.0f;
  info.m_SpeedEnd = qel::vec3(20.0f, 40.0f, 0.0f);
  info.m_fAngleSpeedEnd = 2.0f;
  info.m_bAlphaOnly = false;
  auto pEmitter = std::make_unique<cParticleEmitterInfo>();
  pEmitter->LoadPreset(info);
  system.AddEmitter(std::move(pEmitter));
  for (int i = 0; i < 30; ++i) system.Update(kFixedStep);  // fill the pool
}

void BM_ParticleUpdate(benchmark::State& state) {
  cParticleSystem system(kParticles);
  FillSystem(system);
  {
    cAllocationCounter counter(state);
    for (auto _ : state) {
      system.Update(kFixedStep);
      benchmark::DoNotOptimize(system.GetVertices());
    }
  }
  state.counters["live"] = system.CountAlive();
  state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_ParticleUpdate);

// A step as the game draws it: the update, then the quads copied into an emptied sprite batch.
void BM_ParticleUpdateAndDraw(benchmark::State& state) {
  cParticleSystem system(kParticles);
  qel::cSpriteBatch batch;
  system.SetOwner(&batch);
  FillSystem(system);
  const qel::Matrix4 identity;
  {
    cAllocationCounter counter(state);
    for (auto _ : state) {
      system.Update(kFixedStep);
      batch.Clear();
      system.Draw(identity);
      benchmark::DoNotOptimize(batch.GetVertices());
    }
  }
  state.counters["live"] = system.CountAlive();
  state.counters["vertices"] = batch.GetVertexCount();
  state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_ParticleUpdateAndDraw);

}  // namespace

BENCHMARK_MAIN();
