// Measures the frames of whatever scene a driver is running.
//
//   GameDriver game({.scenes = MuseumScenes()});
//   game.LoadScene("Title");
//   MeasureFrames(state, game);
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "tests/support/game_driver.h"

namespace vlmr {

// Warms up, then runs one rasterised frame an iteration, and waits for its last pixel. The time is
// the whole frame's. The counters, per frame:
//   own_ms       CPU time of the game and the engine, without the graphics driver's
//   allocations  uses of operator new in that same time
//   draw_calls, triangles, textures
void MeasureFrames(benchmark::State& state, GameDriver& game);

// Uses of operator new on this thread so far.
std::int64_t AllocationCount();

}  // namespace vlmr

#define VLMR_FRAME_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()
