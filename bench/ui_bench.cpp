// What a long wall of framed pictures costs the pointer and the layout pass.
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace vlmr {
namespace {

// 150 pictures of eight objects each, in a row.
struct Wall {
  Wall() {
    for (int i = 0; i < 150; ++i) {
      SceneObject& picture = AddRect(row.Object(), "Picture", Centered({300, 300})).Object();
      for (int part = 0; part < 7; ++part) AddImage(picture, "Part", Stretched(), kWhite);
    }
    UpdateLayout();
  }

  Engine engine{{}};
  Canvas& canvas = AddCanvas("Menu");
  Row& row = AddRect(canvas.Object(), "Wall").Object().Add<Row>();
};

void UiRaycastMiss(benchmark::State& state) {
  const Wall wall;
  for (auto _ : state) benchmark::DoNotOptimize(wall.canvas.Raycast({1, 1}));
}
BENCHMARK(UiRaycastMiss)->Unit(benchmark::kMicrosecond);

void UiLayoutPass(benchmark::State& state) {
  const Wall wall;
  for (auto _ : state) {
    wall.row.SetDirty();
    UpdateLayout();
  }
}
BENCHMARK(UiLayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vlmr
