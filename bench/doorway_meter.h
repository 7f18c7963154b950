// Measures the way into a place and out of it: the change of scene, and the save.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "tests/support/museum_driver.h"

namespace vlmr {

struct Doorway {
  GalleryType place;
  // Leaves the gallery with a picture in every place of its wall.
  std::function<void(MuseumDriver&)> fillWall;
  // For a gallery that goes on loading after its first frame.
  std::function<bool()> hasLoaded;
};

// Each iteration is a new run of the game, in which nothing of the place has been read before. A
// switch lasts from its request until the place has been drawn. The counters are medians:
//   cold_ms, full_wall_ms   the switch, without a save and with a full wall
//   save_ms                 a save with the full wall and no new picture
// These are by the clock; each has a twin, such as cold_cpu_ms, in CPU time of the game's thread.
void MeasureDoorway(benchmark::State& state, const Doorway& doorway);

}  // namespace vlmr

#define VLMR_DOORWAY_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(3)
