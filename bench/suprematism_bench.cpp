#include "bench/frame_meter.h"
#include "tests/galleries/suprematism/suprematism_player.h"
#include "tests/support/museum_driver.h"

namespace vlmr::ORMSK {
namespace {

constexpr int kFullestLevel = 15;

void SuprematismFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  SuprematismPlayer player(game);
  player.Manager().GoToLevel(kFullestLevel);
  player.WaitForPainting();
  player.FindGroup(0);
  // The others never stop turning.
  for (const auto& shape : player.Shapes()) {
    if (!shape->Flipped) shape->TurnTo(SprShape::kOpen, 0.4f).SetLoops(kEndless, LoopType::Yoyo);
  }
  game.RunFor(1);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(SuprematismFrame);

void SuprematismSceneSwitch(benchmark::State& state) {
  MuseumDriver game;
  for (auto _ : state) game.Enter(GalleryType::Suprematism);
}
BENCHMARK(SuprematismSceneSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlmr::ORMSK
