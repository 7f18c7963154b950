/*
 * Measures generating levels, drawing frames of a board at rest or in play, and passing through
 * the gallery's doorway. The generation benchmark enters no gallery and reads its rows and colours
 * straight from the data files. The frame benchmarks enter the gallery, go to the level given as
 * argument and wait for it before the metering starts. For the busy board, a routine keeps
 * repainting and playing while the frames are metered.
 */
#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"
#include "engine/storage/data_file.h"
#include "galleries/boogie_woogie/play/bw_debug_keys.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/boogie_woogie/boogie_woogie_player.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// Every row in turn, with a new seed each time. The budget is 1 ms at the median and 8 ms at worst.
void BoogieWoogieGeneration(benchmark::State& state) {
  const LogListener quiet([](LogLevel, std::string_view) {});
  const auto levels = LoadData<BWLevelData>(BWLevelData::kFile).levels;
  const auto colors = LoadData<BlockColors>(BlockColors::kFile);
  Random random;
  LevelGenerator generator(random, colors);
  std::vector<double> milliseconds;
  for (auto _ : state) {
    // The number of samples so far serves as the iteration's own number: 0, 1, 2 and so on, each
    // taking the next row and wrapping to row 0 after the last.
    const int count = static_cast<int>(milliseconds.size());
    const int level = count % static_cast<int>(levels.size());
    const double start = ThreadMilliseconds();
    benchmark::DoNotOptimize(generator.Generate(
        levels[level], levels[level].SeedFor(WrappingMultiply(count, 104'729), level), level));
    milliseconds.push_back(ThreadMilliseconds() - start);
  }
  state.counters["median_ms"] = Percentile(milliseconds, 0.5);
  state.counters["worst_ms"] = Percentile(milliseconds, 1);
}
BENCHMARK(BoogieWoogieGeneration)->Iterations(32 * 200)->Unit(benchmark::kMillisecond);

// The argument is a level, of which all but the last target are filled.
void BoogieWoogieFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::ZeduzeDuraru);
  BoogieWoogiePlayer player(game);
  player.Manager().GoToLevel(static_cast<int>(state.range(0)));
  player.AwaitLevel();
  const std::vector<int> solution = player.Model().TargetsEntrances;
  // Compares i + 1 with the size, because size() - 1 would wrap to a huge number for an empty
  // solution.
  for (std::size_t i = 0; i + 1 < solution.size(); ++i) player.Send(solution[i]);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(BoogieWoogieFrame)->Arg(30);

Task<> PaintAndPlayForEver(Handle<ZeduzeDuraruManager> manager) {
  ZeduzeDuraruPainting& board = manager->Puzzle();
  while (true) {
    manager->RequestReset();
    while (!manager->IsPainted()) co_await NextFrame();
    // Read anew in each round, and copied, so that the loop does not refer into the model while it
    // waits for frames.
    const std::vector<int> solution = board.Model().TargetsEntrances;
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) {
      manager->ShowNextHint();
      board.OnEntranceButtonPressed(solution[i]);
      while (board.IsCubeRunning()) co_await NextFrame();
    }
  }
}

// The heaviest moments: the build-up, tails and flips, with hatching, overlays and hints.
void BoogieWoogieBusyFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::ZeduzeDuraru);
  BoogieWoogiePlayer player(game);
  GlobalGameSettings::Instance().ColorBlindModeEnabled.SetValue(true);
  player.Manager().GoToLevel(static_cast<int>(state.range(0)));
  player.AwaitLevel();
  player.Manager().ToggleOverlays(true);
  // This only starts the play, which goes on in the frames that MeasureFrames runs.
  player.Manager().StartRoutine(PaintAndPlayForEver(player.Manager()));
  MeasureFrames(state, game);
}
// The later Iterations replaces the macro's 200.
VLMR_FRAME_BENCHMARK(BoogieWoogieBusyFrame)->Arg(30)->Iterations(600);

void FillWall(MuseumDriver& game) {
  auto& keys = game.Find<BWDebugKeys>();
  const Routine filling =
      keys.StartRoutine(keys.DebugFastForwardGame(BoogieWoogiePlayer::Manager().NrOfLevels() - 1));
  game.RunUntil([&] { return !filling.IsRunning(); }, 60);
}

void BoogieWoogieDoorway(benchmark::State& state) {
  MeasureDoorway(state, {GalleryType::ZeduzeDuraru, FillWall});
}
VLMR_DOORWAY_BENCHMARK(BoogieWoogieDoorway);

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
