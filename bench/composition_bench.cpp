#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/frame_meter.h"
#include "engine/base/log.h"
#include "galleries/composition/play/debug_tools.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/composition/composition_player.h"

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

// The last level, one move from its end; plain and hatched.
void CompositionFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::TheStyle);
  GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(state.range(0) != 0);
  CompositionPlayer player(game);
  player.Manager().GoToLevel(player.Manager().NrOfLevels() - 1);
  player.ReachLevel();
  const auto steps = player.Solution();
  for (const SolutionStep& step : std::span(steps).first(steps.size() - 1)) player.Play(step);
  game.RunFor(1);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(CompositionFrame)->ArgName("hatched")->Arg(0)->Arg(1);

void EnterAndFillWall(MuseumDriver& game) {
  game.Enter(GalleryType::TheStyle);
  game.Find<CompositionDebugTools>().CompleteGameSecretButtonPressed();
  game.RunFor(20);
}

// Open, with all of its pictures, captions and visitors.
void CompositionWallFrame(benchmark::State& state) {
  MuseumDriver game;
  EnterAndFillWall(game);
  game.DismissTutorial();
  game.OpenWall();
  game.RunFor(3);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(CompositionWallFrame);

// With all of the wall's pictures to load.
void CompositionSceneSwitch(benchmark::State& state) {
  MuseumDriver game;
  EnterAndFillWall(game);
  game.Manager().Save(false);
  for ([[maybe_unused]] auto pass : state) game.Enter(GalleryType::TheStyle);
}
BENCHMARK(CompositionSceneSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
