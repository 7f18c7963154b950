/*
 * Measures a gallery's wall of 56 levels in two ways: the frames drawn after its menu is opened,
 * and the loading of its save. Both start from FillWall.
 */
#include <benchmark/benchmark.h>

#include "bench/frame_meter.h"
#include "tests/shell/menus/stand_in_gallery.h"

namespace vlmr {
namespace {

// The longest wall in the museum, with every level photographed.
StandInGallery& FillWall(GameDriver& game) {
  auto& gallery = game.Find<StandInGallery>();
  gallery.levels = 56;
  gallery.RestartGallery();
  // Levels count from zero, so the last of 56 is 55.
  gallery.Reach(game, gallery.levels - 1);
  return gallery;
}

void OpenWallFrame(benchmark::State& state) {
  GameDriver game(StandInMuseum());
  FillWall(game);
  game.Tap("ShowMenuButton");
  game.RunFor(1.5);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(OpenWallFrame);

void LoadFullWall(benchmark::State& state) {
  GameDriver game(StandInMuseum());
  StandInGallery& gallery = FillWall(game);
  // Saved once before the loop, so that every iteration loads the same state.
  gallery.Save();
  for ([[maybe_unused]] auto iteration : state) {
    gallery.Load();
    game.RunFrames();
  }
}
BENCHMARK(LoadFullWall)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlmr
