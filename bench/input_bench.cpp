// What pointer events and triggers cost in a frame of a crowded level.
#include <benchmark/benchmark.h>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace vlmr {
namespace {

// Takes the trigger and does nothing, so that the figure holds the engine's work and not a
// handler's.
struct Collector : Component, ITriggerHandler {
  void OnTriggerEnter(Collider2D& /*other*/) override {}
};

void MouseAndTriggerAmong300Colliders(benchmark::State& state) {
  ManualTimeSource time;
  Engine engine({.time = &time});
  CreateMainCamera(10);
  for (int i = 0; i < 300; ++i) {
    SceneObject& tile = CreateObject("Tile");
    // Integer division lays out 20 columns by 15 rows: tile 0 is at (-10, -7) and tile 299 at (9,
    // 7).
    tile.SetPosition(Vec3(i % 20 - 10, i / 20 - 7, 0));
    tile.Add<BoxCollider2D>();
  }
  SceneObject& player = CreateObject("Player");
  player.Add<BoxCollider2D>().isTrigger = true;
  player.Add<Collector>();

  for ([[maybe_unused]] auto frame : state) {
    // The x follows the frame's number and returns to 0 after 1279, so that the pointer keeps
    // moving across the tiles.
    TheInput().Post(MouseMoved{Vec2(Time().Frame() % 1280, 350)});
    time.Advance(1.0 / 60);
    engine.RunFrame();
  }
}
BENCHMARK(MouseAndTriggerAmong300Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vlmr
