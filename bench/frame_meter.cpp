/*
 * Meters frames by adding up stretches of CPU time between signals. Begin starts the count, the
 * signals around submitting pause and resume it, and End closes it and keeps the frame's figures.
 * Report turns these into counters and needs at least one metered frame. MeasureFrames warms up
 * first, then runs one frame an iteration.
 */
#include "bench/frame_meter.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

namespace vlmr {
namespace {

double Milliseconds(clockid_t clock) {
  timespec used{};
  clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double ProcessMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace

FrameMeter::FrameMeter() : _processStart(ProcessMilliseconds()) {
  Graphics& graphics = Service<Graphics>();
  Engine::Current().On(FramePhase::Begin).Connect(*this, &FrameMeter::Begin);
  graphics.submitting.Connect(*this, &FrameMeter::Pause);
  graphics.submitted.Connect(*this, &FrameMeter::Resume);
  Engine::Current().On(FramePhase::End).Connect(*this, &FrameMeter::End);
}

void FrameMeter::Begin() {
  _frameStart = _clock.Steady();
  _own = 0;
  Resume();
}

// Subtracting here and adding in Pause sums the stretches: resumed at 100, paused at 103, resumed
// at 110 and paused at 112, a frame has used -100 + 103 - 110 + 112 = 5 ms. The two must
// alternate.
void FrameMeter::Resume() {
  _own -= ThreadMilliseconds();
  _allocations -= AllocationCount();
}

void FrameMeter::Pause() {
  _own += ThreadMilliseconds();
  _allocations += AllocationCount();
}

void FrameMeter::End() {
  // Comes before Finish, so that neither waiting for the drawing nor the growth of the vectors
  // below counts as the game's own.
  Pause();
  Graphics& graphics = Service<Graphics>();
  graphics.Finish();
  if (!graphics.IsRasterising()) return;
  _ownMs.push_back(_own);
  _wholeMs.push_back((_clock.Steady() - _frameStart) * 1000);
  _most.drawCalls = std::max(_most.drawCalls, graphics.Stats().drawCalls);
  _most.triangles = std::max(_most.triangles, graphics.Stats().triangles);
}

void FrameMeter::Report(benchmark::State& state) const {
  const auto frames = static_cast<double>(_ownMs.size());
  state.counters["own_ms"] = std::accumulate(_ownMs.begin(), _ownMs.end(), 0.0) / frames;
  state.counters["own_p99_ms"] = Percentile(_ownMs, 0.99);
  state.counters["own_worst_ms"] = Percentile(_ownMs, 1);
  state.counters["frame_ms"] = Percentile(_wholeMs, 0.5);
  state.counters["frame_worst_ms"] = Percentile(_wholeMs, 1);
  state.counters["frame_cpu_ms"] = (ProcessMilliseconds() - _processStart) / frames;
  state.counters["allocations"] = static_cast<double>(_allocations) / frames;
  state.counters["draw_calls"] = _most.drawCalls;
  state.counters["triangles"] = _most.triangles;
}

void MeasureFrames(benchmark::State& state, GameDriver& game) {
  constexpr int kWarmUpFrames = 15;
  Service<Graphics>().SetRasterising(true);
  game.RunFrames(kWarmUpFrames);
  Service<Graphics>().Finish();

  // Made once the warm-up is drawn, as its constructor reads the process's CPU clock.
  FrameMeter meter;
  for ([[maybe_unused]] auto iteration : state) game.RunFrames();
  meter.Report(state);
}

double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    double kilobytes = 0;
    if (key == "VmRSS:" && status >> kilobytes) return kilobytes / 1024;
  }
  return 0;
}

// Takes the nearest rank: 0.99 of 200 values is rank 198, at index 197, and a share of 0 gives the
// smallest. An empty vector makes at() throw.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  const double rank = std::ceil(share * static_cast<double>(values.size()));
  return values.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
}

}  // namespace vlmr
