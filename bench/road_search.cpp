// Route searches over a full road graph of 256 nodes, the kind that dispatch, route checks and
// wandering animals run many times a step, and proof that a search does not allocate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.h"
#include "game/scene/road/RoadGameData.h"

namespace {

constexpr int kGridSide = 16;          // nodes per side of the road grid: 256 nodes in all
constexpr float kNodeSpacing = 40.0f;  // units between grid neighbours: linked, diagonals are not
constexpr int kRoutePoints = 256;      // room for the longest route

int GridNode(int iColumn, int iRow) { return iRow * kGridSide + iColumn; }

// A square grid of roads: every node is linked to its four neighbours.
void BuildGrid(cRoadGameData& road) {
  for (int iRow = 0; iRow < kGridSide; ++iRow) {
    for (int iColumn = 0; iColumn < kGridSide; ++iColumn) {
      road.AddNode({kNodeSpacing * static_cast<float>(iColumn), kNodeSpacing * static_cast<float>(iRow)});
    }
  }
  road.BuildGraph();
}

// Blocks a column of the grid but its last node, so the way round is long.
void BlockColumn(cRoadGameData& road, int iColumn, const cObject* pBarrier) {
  for (int iRow = 0; iRow < kGridSide - 1; ++iRow)
    road.AddBlocker(pBarrier, road.GetNodeRect(GridNode(iColumn, iRow)));
}

const cObject* Barrier() {
  static char cBarrier;
  return reinterpret_cast<const cObject*>(&cBarrier);
}

// Searches the route again and again, counting allocations. Other counters are set after the
// counted scope, since adding one allocates.
void TimeFindRoute(benchmark::State& state, cRoadGameData& road, int iFrom, int iTo, int* pBlockingNode) {
  const std::vector<int> vFrom{iFrom}, vTo{iTo};
  std::vector<vec2> vPoints;
  vPoints.reserve(kRoutePoints);
  {
    cAllocationCounter counter(state);
    for (auto _ : state) benchmark::DoNotOptimize(road.FindRoute(vPoints, vFrom, vTo, 0, pBlockingNode));
  }
  state.counters["route points"] = static_cast<double>(vPoints.size());
}

// Corner to corner: the search visits the whole graph.
void BM_FindRouteAcrossTheGrid(benchmark::State& state) {
  cRoadGameData road;
  BuildGrid(road);
  TimeFindRoute(state, road, GridNode(0, 0), GridNode(kGridSide - 1, kGridSide - 1), nullptr);
}
BENCHMARK(BM_FindRouteAcrossTheGrid)->Unit(benchmark::kMicrosecond);

// Around a barrier wall: the route winds through the gap.
void BM_FindRouteAroundABarrier(benchmark::State& state) {
  cRoadGameData road;
  BuildGrid(road);
  BlockColumn(road, kGridSide / 2, Barrier());
  TimeFindRoute(state, road, GridNode(0, 0), GridNode(kGridSide - 1, 0), nullptr);
}
BENCHMARK(BM_FindRouteAroundABarrier)->Unit(benchmark::kMicrosecond);

// A closed wall with the blocking node asked for: two searches, the second ignoring the blockers.
void BM_FindRouteReportingTheBlockingNode(benchmark::State& state) {
  cRoadGameData road;
  BuildGrid(road);
  BlockColumn(road, kGridSide / 2, Barrier());
  road.AddBlocker(Barrier(), road.GetNodeRect(GridNode(kGridSide / 2, kGridSide - 1)));
  int iBlocking = -1;
  TimeFindRoute(state, road, GridNode(0, 0), GridNode(kGridSide - 1, 0), &iBlocking);
  state.counters["blocking node"] = iBlocking;
}
BENCHMARK(BM_FindRouteReportingTheBlockingNode)->Unit(benchmark::kMicrosecond);

// The nearest-unit question: one target against units standing on many nodes.
void BM_HasRouteToAnyOfManyUnits(benchmark::State& state) {
  cRoadGameData road;
  BuildGrid(road);
  const std::vector<int> vFrom{GridNode(kGridSide / 2, kGridSide / 2)};
  std::vector<int> vUnits;
  for (int i = 0; i < kGridSide; ++i) vUnits.push_back(GridNode(i, kGridSide - 1));
  cAllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(road.HasRoute(vFrom, vUnits, cRoadGameData::kPassTargets));
}
BENCHMARK(BM_HasRouteToAnyOfManyUnits)->Unit(benchmark::kMicrosecond);

// An animal choosing where to wander: a node 2 to 10 hops away.
void BM_FindRandomRoute(benchmark::State& state) {
  cRoadGameData road;
  BuildGrid(road);
  const std::vector<int> vFrom{GridNode(kGridSide / 2, kGridSide / 2)};
  std::vector<vec2> vPoints;
  vPoints.reserve(kRoutePoints);
  std::uint32_t uSeed = 0;
  cAllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(road.FindRandomRoute(vPoints, vFrom, 2, 10, uSeed));
}
BENCHMARK(BM_FindRandomRoute)->Unit(benchmark::kMicrosecond);

// Relinking after an edit or at the level start: every pair of nodes.
void BM_BuildGraph(benchmark::State& state) {
  cRoadGameData road;
  BuildGrid(road);
  cAllocationCounter counter(state);
  for (auto _ : state) road.BuildGraph();
}
BENCHMARK(BM_BuildGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
