#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/base/log.h"
#include "galleries/composition/rules/puzzle.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// The best of three, so that the scheduler's pauses are not taken for slow seeds.
double MillisecondsToCreate(const CompRGBPuzzleSetupData& row, int seed) {
  using Steady = std::chrono::steady_clock;
  std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
  for (int run = 0; run < 3; ++run) {
    Random random;
    const auto start = Steady::now();
    benchmark::DoNotOptimize(Puzzle::Create(row, seed, random));
    best = std::min<decltype(best)>(best, Steady::now() - start);
  }
  return best.count();
}

// All three paintings of every level, for 200 seeds. The budget: 1 ms at the median, 8 at worst.
void CompositionGeneration(benchmark::State& state) {
  Engine engine({.headless = true});
  SetLogEnabled(false);
  std::vector<double> times;
  for ([[maybe_unused]] auto pass : state) {
    for (const CompRGBPuzzleSetupData& row : CompRGBLevelData::Instance().Levels) {
      for (int i = 0; i < 200; ++i) {
        times.push_back(MillisecondsToCreate(row, WrappingMultiply(i, 21'474'833)));
      }
      engine.RunFrame();
    }
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
}
BENCHMARK(CompositionGeneration)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
