#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"
#include "tests/galleries/suprematism/suprematism_player.h"
#include "tests/support/museum_driver.h"

namespace vlmr::ORMSK {
namespace {

constexpr int kFullestLevel = 15;

Task<> KeepChangingPaintings(Handle<SuprematismManager> manager) {
  while (true) {
    co_await WaitSeconds(0.5f);
    manager->GoToNextLevel();
  }
}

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

void SuprematismQuietFrame(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  SuprematismPlayer player(game);
  player.Manager().GoToLevel(kFullestLevel);
  player.WaitForPainting();
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(SuprematismQuietFrame);

// A new painting every half second: old and new shapes and rows are on screen together.
void SuprematismChangingPaintings(benchmark::State& state) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  SuprematismManager& manager = SuprematismPlayer::Manager();
  manager.GoToLevel(kFullestLevel);
  manager.StartRoutine(KeepChangingPaintings(manager));
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(SuprematismChangingPaintings);

void SuprematismDoorway(benchmark::State& state) {
  MeasureDoorway(state, {GalleryType::Suprematism});
}
VLMR_DOORWAY_BENCHMARK(SuprematismDoorway);

}  // namespace
}  // namespace vlmr::ORMSK
