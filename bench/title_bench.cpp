#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"

namespace vlmr {
namespace {

// From the first word to the last, with two rooms and their visitors in view most of the time.
void TitlePanning(benchmark::State& state) {
  MuseumDriver game({.rasterise = true});
  game.RunFor(0.5);
  FrameMeter meter;
  for ([[maybe_unused]] auto iteration : state) {
    game.Tap({640, 360});
    game.RunFor(1.3);
  }
  meter.Report(state);
}
VLMR_FRAME_BENCHMARK(TitlePanning)->Iterations(3);

void TitleDoorway(benchmark::State& state) { MeasureDoorway(state, {GalleryType::Title}); }
VLMR_DOORWAY_BENCHMARK(TitleDoorway);

}  // namespace
}  // namespace vlmr
