// Measures the frames of whatever scene a driver is running. docs/performance.md has the budgets.
//
//   MuseumDriver game;
//   game.Enter(GalleryType::Suprematism);
//   MeasureFrames(state, game);
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/base/signal.h"
#include "engine/render/graphics.h"
#include "tests/support/game_driver.h"

namespace vlmr {

// Notes the cost of every frame while it lives, and has each one drawn to its last pixel.
class FrameMeter : public Trackable {
 public:
  FrameMeter();

  // Sets these counters:
  //   own_ms, own_p99_ms, own_worst_ms   a frame's CPU time in the game and the engine, without
  //                                      the graphics driver's: mean, 99th percentile and most
  //   frame_ms, frame_worst_ms           a whole frame by the clock: median and most
  //   frame_cpu_ms                       its CPU time on all threads, the rasteriser's too: mean
  //   allocations                        uses of operator new in our own time, a frame
  //   draw_calls, triangles              the most in any frame
  void Report(benchmark::State& state) const;

 private:
  void Begin();
  void Pause();
  void Resume();
  void End();

  SystemTimeSource _clock;
  double _processStart;
  double _frameStart = 0;
  double _own = 0;  // Of this frame; less the reading at which it resumed, while it runs.
  std::int64_t _allocations = 0;  // Of all frames, likewise.
  std::vector<double> _ownMs, _wholeMs;
  FrameStats _most;
};

// Warms up, then meters one frame an iteration.
void MeasureFrames(benchmark::State& state, GameDriver& game);

// The CPU time of this thread so far, which other programs on the machine do not add to.
double ThreadMilliseconds();
// The value that this share of them, from 0 to 1, does not exceed.
double Percentile(std::vector<double> values, double share);
// Uses of operator new on this thread so far.
std::int64_t AllocationCount();
// What the process keeps in memory now, in megabytes (2^20 bytes).
double ResidentMegabytes();

}  // namespace vlmr

// Enough frames for a 99th percentile, unless Iterations says otherwise.
#define VLMR_FRAME_BENCHMARK(name) \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200)
