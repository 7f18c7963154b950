#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"
#include "engine/render/camera.h"
#include "galleries/city_grid/play/game_manager.h"
#include "tests/support/museum_driver.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr int kLargestLevel = 25;

NYCGameManager& OpenLevel(MuseumDriver& game, int level) {
  game.Enter(GalleryType::DarIrovUved);
  auto& manager = game.Find<NYCGameManager>();
  manager.GoToLevel(level);
  game.RunFor(1);
  return manager;
}

// The model, the view with its walls, the letters and the traffic.
void CityGenerateLargestLevel(benchmark::State& state) {
  MuseumDriver game;
  NYCGameManager& manager = OpenLevel(game, kLargestLevel);
  for ([[maybe_unused]] auto iteration : state) {
    manager.SetGameSeed(manager.GameSeed() + 1);
    manager.GoToLevelAndRegenerate(kLargestLevel);
    state.PauseTiming();
    game.RunFrames();
    state.ResumeTiming();
  }
}
BENCHMARK(CityGenerateLargestLevel)->Unit(benchmark::kMillisecond);

// The largest level has traffic, rain and night; the one before it shows three levels at a tilt.
void CityFrame(benchmark::State& state) {
  MuseumDriver game;
  OpenLevel(game, static_cast<int>(state.range(0)));
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(CityFrame)->Arg(kLargestLevel)->Arg(kLargestLevel - 1);

// The largest level, its picture shrunk to the zoom in thousandths that the argument gives: each
// pixel of the window takes in all of its share of the picture.
void CityShrunkFrame(benchmark::State& state) {
  MuseumDriver game;
  OpenLevel(game, kLargestLevel);
  Camera::Main()->post.distortion.scale = static_cast<float>(state.range(0)) / 1000;
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(CityShrunkFrame)->ArgName("zoom")->Arg(990)->Arg(200)->Arg(50)->Arg(10);

void FillWall(MuseumDriver& game) {
  auto& manager = game.Find<NYCGameManager>();
  for (int level = 0; level <= kLargestLevel; ++level) {
    manager.GoToLevel(level);
    manager.TakePaintingSnapshot(level);
    game.RunFrames();
  }
}

void CityDoorway(benchmark::State& state) {
  MeasureDoorway(state, {GalleryType::DarIrovUved, FillWall});
}
VLMR_DOORWAY_BENCHMARK(CityDoorway);

}  // namespace
}  // namespace vlmr::DarIrovUved
