#include <chrono>
#include <limits>

#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"
#include "galleries/suprematism/scene/memory_sub_game.h"
#include "tests/galleries/suprematism/suprematism_player.h"
#include "tests/support/museum_driver.h"

namespace vlmr::ORMSK {
namespace {

constexpr int kFullestLevel = 15;

Task<> KeepChangingPaintings(Handle<SuprematismManager> manager) {
  while (true) {
    co_await WaitSeconds(0.5f);
    manager->GoToNextLevel();
  }
}

void SuprematismFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  SuprematismPlayer player(game);
  player.Manager().GoToLevel(kFullestLevel);
  player.WaitForPainting();
  player.FindGroup(0);
  // The others never stop turning.
  for (const auto& shape : player.Shapes()) {
    if (!shape->Flipped) shape->TurnTo(SprShape::kOpen, 0.4f).SetLoops(kEndless, LoopType::Yoyo);
  }
  game.RunFor(1);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(SuprematismFrame);

void SuprematismQuietFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  SuprematismPlayer player(game);
  player.Manager().GoToLevel(kFullestLevel);
  player.WaitForPainting();
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(SuprematismQuietFrame);

// A new painting every half second: old and new shapes and rows are on screen together.
void SuprematismChangingPaintings(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  SuprematismManager& manager = SuprematismPlayer::Manager();
  manager.GoToLevel(kFullestLevel);
  manager.StartRoutine(KeepChangingPaintings(manager));
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(SuprematismChangingPaintings);

void SuprematismDoorway(benchmark::State& state) {
  MeasureDoorway(state, {GalleryType::Suprematism});
}
VLMR_DOORWAY_BENCHMARK(SuprematismDoorway);

// Paints the sub-game's levels with these settings, one an iteration; also the longest, worst_ms.
void MeasureGeneration(benchmark::State& state, GameDriver& game, const SubGameSettings& settings) {
  const auto generator = CreateLevelGenerator(settings);
  Random random(7);
  double worst = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    generator->Generate(random, settings.Level, nullptr);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    worst = std::max(worst, took.count());
    state.PauseTiming();
    game.RunFrames();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worst;
}

// The sub-game's largest level, all circles: at the most segments and shapes, and beyond each.
// The arguments are the segments of a circle and the shapes of the level.
void SuprematismSubGameCircles(benchmark::State& state) {
  GameDriver game;
  SubGameSettings settings = TryLoadData<SubGameSettings>(SubGameSettings::kFile).value();
  settings.Trapezoids.clear();
  settings.Crosses.clear();
  settings.Polygons.clear();
  settings.Circles.at(0).CircleSegments = static_cast<int>(state.range(0));
  settings.Level.NrOfShapes = static_cast<int>(state.range(1));
  settings.Level.LevelWidth = settings.Level.LevelHeight = 20;
  MeasureGeneration(state, game, settings);
}
BENCHMARK(SuprematismSubGameCircles)
    ->Args({1024, 100})
    ->Args({2048, 100})
    ->Args({1024, 200})
    ->Unit(benchmark::kMillisecond);

// The sub-game's largest level, all trapezoids and polygons, each frame cut into so many parts,
// none narrower than the least tile. The arguments are the least tile, 0.05, 0 or the lowest float,
// and the parts of a frame.
void SuprematismSubGameTiles(benchmark::State& state) {
  constexpr float kLeastTiles[] = {0.05f, 0, std::numeric_limits<float>::lowest()};
  GameDriver game;
  SubGameSettings settings = TryLoadData<SubGameSettings>(SubGameSettings::kFile).value();
  settings.Crosses.clear();
  settings.Circles.clear();
  settings.MinTileSize = kLeastTiles[state.range(0)];
  const Vec2i parts(static_cast<int>(state.range(1)));
  for (auto& trapezoids : settings.Trapezoids) trapezoids.MinMaxGridTiles = parts;
  for (auto& polygons : settings.Polygons) polygons.MinMaxGridTiles = parts;
  settings.Level.NrOfShapes = 100;
  settings.Level.LevelWidth = settings.Level.LevelHeight = 20;
  MeasureGeneration(state, game, settings);
}
BENCHMARK(SuprematismSubGameTiles)
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({2, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlmr::ORMSK
