#pragma once
// Counts the allocations that a benchmark's timed loop makes. Include it in exactly one source of a
// benchmark executable: it replaces the global operator new and delete of that executable.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

inline long g_iAllocations = 0;

// Reports the allocations made during its lifetime as the counter "allocations", per iteration.
class cAllocationCounter {
 public:
  explicit cAllocationCounter(benchmark::State& state) : m_State(state), m_iStart(g_iAllocations) {}
  ~cAllocationCounter() {
    m_State.counters["allocations"] = benchmark::Counter(static_cast<double>(g_iAllocations - m_iStart),
                                                         benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& m_State;
  long m_iStart;
};

void* operator new(std::size_t iSize) {
  ++g_iAllocations;
  if (void* p = std::malloc(iSize ? iSize : 1)) return p;
  std::abort();  // out of memory in a benchmark: nothing to measure
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
