#include <ctime>

#include "bench/frame_meter.h"
#include "engine/storage/data_file.h"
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
    const int count = static_cast<int>(milliseconds.size());
    const int level = count % static_cast<int>(levels.size());
    const std::clock_t start = std::clock();  // Processor time: a busy machine must not count.
    benchmark::DoNotOptimize(generator.Generate(
        levels[level], levels[level].SeedFor(WrappingMultiply(count, 104'729), level), level));
    milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["worst_ms"] = milliseconds.back();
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
  for (std::size_t i = 0; i + 1 < solution.size(); ++i) player.Send(solution[i]);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(BoogieWoogieFrame)->Arg(22)->Arg(30);

void BoogieWoogieSceneSwitch(benchmark::State& state) {
  MuseumDriver game;
  for (auto _ : state) game.LoadScene("ZeduzeDuraru");
}
BENCHMARK(BoogieWoogieSceneSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
