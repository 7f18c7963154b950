/*
 * Measures the front desk's frames while its picker spins, after five seconds of running with the
 * picker shown, and the switch into the front desk from where a launch leaves the player.
 */
#include "app/scenes.h"
#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"
#include "shell/front_desk/game_picker_service.h"

namespace vlmr {
namespace {

void FrontDeskWithSpinningPicker(benchmark::State& state) {
  GameDriver game({.scenes = MuseumScenes()});
  game.LoadScene("FrontDesk");
  auto& picker = game.Find<GamePickerService>();
  // Meant to outlast the metered frames.
  picker.InfiniteSpinningDuration = 1e6f;
  picker.ShowGamePicking(true);
  game.RunFor(5);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(FrontDeskWithSpinningPicker);

void FrontDeskDoorway(benchmark::State& state) { MeasureDoorway(state, {GalleryType::FrontDesk}); }
VLMR_DOORWAY_BENCHMARK(FrontDeskDoorway);

}  // namespace
}  // namespace vlmr
