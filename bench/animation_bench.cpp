// The cost of animation alone: the engine runs without a window.
#include <benchmark/benchmark.h>

#include "engine/animation/tweens.h"
#include "engine/scene/world.h"

namespace vlmr {
namespace {

constexpr int kObjects = 5000;

void FrameOfRunningTweens(benchmark::State& state) {
  ManualTimeSource time;
  Engine engine({.time = &time, .headless = true});
  for (int i = 0; i < kObjects; ++i) {
    TweenLocalPosition(CreateObject("Dot"), {1, 2, 0}, 1)
        .SetEase(Ease::InOutSine)
        .SetLoops(kEndless, LoopType::Yoyo);
  }
  for (auto _ : state) {
    time.Advance(1.0 / 60);
    engine.RunFrame();
  }
}
BENCHMARK(FrameOfRunningTweens)->Unit(benchmark::kMicrosecond);

// As when every cell of a board is recoloured at once.
void MakeAndFinishTweens(benchmark::State& state) {
  ManualTimeSource time;
  Engine engine({.time = &time, .headless = true});
  SceneObject& object = CreateObject("Board");
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) TweenScale(object, Vec3(2), 0);
    engine.RunFrame();
  }
}
BENCHMARK(MakeAndFinishTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vlmr
