// The per-step cost of the scene's value types for a level's worth of objects, and proof that
// stepping and evaluating them does not allocate.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/anim/Spline.h"
#include "game/scene/anim/Tween.h"

namespace {

constexpr int kObjects = 2000;              // animated objects on a busy level
constexpr float kFixedStep = 1.0f / 30.0f;  // seconds
constexpr int kPathPoints = 40;             // points of a long road path

void BM_FrameAnimUpdate(benchmark::State& state) {
  std::vector<cFrameAnim> vAnims(kObjects);
  for (int i = 0; i < kObjects; ++i) vAnims[i].Init(8 + i % 5, 10.0f + static_cast<float>(i % 20), 1 + i % 5);
  {
    cAllocationCounter counter(state);
    for (auto _ : state) {
      int iFrames = 0;
      for (cFrameAnim& anim : vAnims) {
        iFrames += anim.Update(kFixedStep);
        if (anim.GetMode() == 0) anim.SetMode(cFrameAnim::kOnce, true);
      }
      benchmark::DoNotOptimize(iFrames);
    }
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameAnimUpdate);

template <typename tCurve>
tCurve MakePath() {
  tCurve path;
  float fLength = 0.0f;
  vec2 last{};
  for (int i = 0; i < kPathPoints; ++i) {
    const vec2 point{static_cast<float>(i) * 30.0f, static_cast<float>((i * 37) % 11) * 20.0f};
    if (i > 0) fLength += (point - last).Length();
    path.AddKey(point, fLength);
    last = point;
  }
  return path;
}

// A unit walking its path: one evaluation and one heading a step, forward in small steps.
template <typename tCurve>
void BM_CurveWalk(benchmark::State& state) {
  const tCurve path = MakePath<tCurve>();
  float t = 0.0f;
  cAllocationCounter counter(state);
  for (auto _ : state) {
    t += 3.0f;
    if (path.IsPastEnd(t)) t = 0.0f;
    benchmark::DoNotOptimize(path.Evaluate(t));
    benchmark::DoNotOptimize(path.GetDirection(t));
  }
}
BENCHMARK(BM_CurveWalk<curve>);
BENCHMARK(BM_CurveWalk<curve_CatmullRomSpline>);

void BM_TweenStep(benchmark::State& state) {
  std::vector<tweenInt> vTweens(kObjects);
  for (tweenInt& t : vTweens) t.SetSpeed(15.0f);
  int iTarget = 0;
  {
    cAllocationCounter counter(state);
    for (auto _ : state) {
      iTarget = (iTarget + 7) % 64;
      for (tweenInt& t : vTweens) {
        if (t.Step(kFixedStep) == tweenInt::kIdle) t.SetTarget(iTarget);
      }
      benchmark::DoNotOptimize(vTweens.front().GetCurrent());
    }
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TweenStep);

}  // namespace

BENCHMARK_MAIN();
