#include <benchmark/benchmark.h>

#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"
#include "engine/base/log.h"
#include "galleries/composition/play/debug_tools.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/composition/composition_player.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

double MillisecondsToCreate(const CompRGBPuzzleSetupData& row, int seed) {
  Random random;
  const double start = ThreadMilliseconds();
  benchmark::DoNotOptimize(Puzzle::Create(row, seed, random));
  return ThreadMilliseconds() - start;
}

// All three paintings of every level, for 200 seeds. The budget: 1 ms at the median, 8 at worst.
void CompositionGeneration(benchmark::State& state) {
  Engine engine({.headless = true});
  const LogListener quiet([](LogLevel, std::string_view) {});  // Seeds that fail are measured too.
  std::vector<double> times;
  for ([[maybe_unused]] auto pass : state) {
    for (const CompRGBPuzzleSetupData& row : CompRGBLevelData::Instance().Levels) {
      for (int i = 0; i < 200; ++i) {
        times.push_back(MillisecondsToCreate(row, WrappingMultiply(i, 21'474'833)));
      }
      engine.RunFrame();
    }
  }
  state.counters["median_ms"] = Percentile(times, 0.5);
  state.counters["worst_ms"] = Percentile(times, 1);
}
BENCHMARK(CompositionGeneration)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kSeedsAtTheMostMoves = 50;

int SeedAtTheMostMoves(int i) { return WrappingMultiply(i, 85'899'345); }

// The rows of the table on the finest painting, with that many moves before the puzzle and in it.
std::vector<CompRGBPuzzleSetupData> AtTheMostMoves(std::int64_t moves) {
  std::vector<CompRGBPuzzleSetupData> rows = CompRGBLevelData::Instance().Levels;
  for (CompRGBPuzzleSetupData& row : rows) {
    row.Cols = row.Rows = 11;
    row.NrOfMoves = static_cast<int>(moves);
    if (row.NrOfPreMoves > 0) row.NrOfPreMoves = row.NrOfMoves;
  }
  return rows;
}

// Generates each of those rows for each seed, and lets a frame pass after each row.
template <typename Generate>
void OverTheMostMoves(Engine& engine, std::int64_t moves, Generate generate) {
  for (const CompRGBPuzzleSetupData& row : AtTheMostMoves(moves)) {
    for (int i = 0; i < kSeedsAtTheMostMoves; ++i) generate(row, SeedAtTheMostMoves(i));
    engine.RunFrame();
  }
}

// The move sets of the table on the finest painting, with as many moves as the argument, before the
// puzzle and in it, for 50 seeds; 30 is the most that a row may ask for. The budget of generation
// is measured on the targets that are generated; a move set that cannot make so many moves on it is
// given up, measured apart.
void CompositionGenerationAtTheMostMoves(benchmark::State& state) {
  Engine engine({.headless = true});
  const LogListener quiet([](LogLevel, std::string_view) {});
  std::vector<double> generated, givenUp;
  for ([[maybe_unused]] auto pass : state) {
    OverTheMostMoves(engine, state.range(0), [&](const CompRGBPuzzleSetupData& row, int seed) {
      Random random;
      const double start = ThreadMilliseconds();
      const bool built = Puzzle::Create(row, seed, random) != nullptr;
      (built ? generated : givenUp).push_back(ThreadMilliseconds() - start);
    });
  }
  state.counters["median_ms"] = Percentile(generated, 0.5);
  state.counters["worst_ms"] = Percentile(generated, 1);
  state.counters["given_up"] = static_cast<double>(givenUp.size());
  if (!givenUp.empty()) state.counters["given_up_worst_ms"] = Percentile(givenUp, 1);
}
BENCHMARK(CompositionGenerationAtTheMostMoves)
    ->ArgName("moves")
    ->Arg(8)
    ->Arg(12)
    ->Arg(30)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

Task<> Into(Task<std::unique_ptr<Puzzle>> task, std::unique_ptr<Puzzle>* puzzle) {
  *puzzle = co_await task;
}

// The same rows and seeds, generated as a level is: divided over frames. What counts is the longest
// slice of generation in one frame, the frame's other work included; and how many frames a level
// waits for, at the median and at most.
void CompositionGenerationSlices(benchmark::State& state) {
  Engine engine({.headless = true});
  const LogListener quiet([](LogLevel, std::string_view) {});
  std::vector<double> slices, frames;
  for ([[maybe_unused]] auto pass : state) {
    OverTheMostMoves(engine, state.range(0), [&](const CompRGBPuzzleSetupData& row, int seed) {
      Random random;
      std::unique_ptr<Puzzle> puzzle;
      const Trackable owner;
      double start = ThreadMilliseconds();
      const Routine routine = StartRoutine(
          owner,
          Into(Puzzle::CreateInSlices(row, seed, &random, {}, 1, Puzzle::kMillisecondsBeforeYield),
               &puzzle));
      int count = 1;
      for (; routine.IsRunning(); ++count) {
        slices.push_back(ThreadMilliseconds() - start);
        start = ThreadMilliseconds();
        engine.RunFrame();
      }
      slices.push_back(ThreadMilliseconds() - start);
      frames.push_back(count);
    });
  }
  state.counters["slice_median_ms"] = Percentile(slices, 0.5);
  state.counters["slice_worst_ms"] = Percentile(slices, 1);
  state.counters["frames_median"] = Percentile(frames, 0.5);
  state.counters["frames_most"] = Percentile(frames, 1);
}
BENCHMARK(CompositionGenerationSlices)
    ->ArgName("moves")
    ->Arg(8)
    ->Arg(12)
    ->Arg(30)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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

void FillWall(MuseumDriver& game) {
  game.Find<CompositionDebugTools>().CompleteGameSecretButtonPressed();
  game.RunFor(20);
}

// Open, with all of its pictures, captions and visitors.
void CompositionWallFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::TheStyle);
  FillWall(game);
  game.DismissTutorial();
  game.OpenWall();
  game.RunFor(3);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(CompositionWallFrame);

void CompositionDoorway(benchmark::State& state) {
  MeasureDoorway(state, {GalleryType::TheStyle, FillWall});
}
VLMR_DOORWAY_BENCHMARK(CompositionDoorway);

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
