#include "bench/frame_meter.h"

#include <ctime>
#include "engine/render/graphics.h"

namespace vlmr {
namespace {

constexpr int kWarmUpFrames = 30;

struct Reading {
  // In the thread's own CPU time, which other programs on the machine do not add to.
  static Reading Now() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return {static_cast<double>(used.tv_sec) + used.tv_nsec * 1e-9, AllocationCount()};
  }

  double seconds = 0;
  std::int64_t allocations = 0;
};

// Adds up the stretches of a frame in which our own code runs.
class OwnWork : public Trackable {
 public:
  OwnWork() {
    Graphics& graphics = Service<Graphics>();
    Engine::Current().On(FramePhase::Begin).Connect(*this, &OwnWork::Resume);
    graphics.submitting.Connect(*this, &OwnWork::Pause);
    graphics.submitted.Connect(*this, &OwnWork::Resume);
    Engine::Current().On(FramePhase::End).Connect(*this, &OwnWork::Pause);
  }

  Reading total;

 private:
  void Resume() { _start = Reading::Now(); }
  void Pause() {
    const Reading now = Reading::Now();
    total.seconds += now.seconds - _start.seconds;
    total.allocations += now.allocations - _start.allocations;
  }

  Reading _start;
};

benchmark::Counter PerFrame(double total) { return {total, benchmark::Counter::kAvgIterations}; }

}  // namespace

void MeasureFrames(benchmark::State& state, GameDriver& game) {
  Graphics& graphics = Service<Graphics>();
  graphics.SetRasterising(true);
  game.RunFrames(kWarmUpFrames);
  graphics.Finish();

  OwnWork work;
  FrameStats most;
  for ([[maybe_unused]] auto iteration : state) {
    game.RunFrames();
    graphics.Finish();
    most.drawCalls = std::max(most.drawCalls, graphics.Stats().drawCalls);
    most.triangles = std::max(most.triangles, graphics.Stats().triangles);
  }
  state.counters["own_ms"] = PerFrame(work.total.seconds * 1000);
  state.counters["allocations"] = PerFrame(static_cast<double>(work.total.allocations));
  state.counters["draw_calls"] = most.drawCalls;
  state.counters["triangles"] = most.triangles;
  state.counters["textures"] = graphics.LiveTextures();
}

}  // namespace vlmr
