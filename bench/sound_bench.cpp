#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// What every start of the game pays, headless or not.
void ReadSoundBank(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Load());
}
BENCHMARK(ReadSoundBank)->Unit(benchmark::kMillisecond);

// What the mixer's thread spends on one second of the busiest music.
void MixOneSecond(benchmark::State& state) {
  Engine engine({.headless = true});
  const SoundInstance music = SoundInstance::Create("event:/Music/ZeduzeDuraru");
  music.SetParameter("CubeTravel", 1, ParameterChange::Jump);
  music.Start();
  Mix mix;
  Service<Audio>().Stage().Describe(mix);
  std::vector<float> samples;
  const auto output = Service<Audio>().NewOfflineOutput(samples);
  output->Submit(mix, 0);
  for (auto _ : state) {
    samples.clear();
    output->Submit(mix, 1);
  }
}
BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlmr
