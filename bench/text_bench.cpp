/*
 * Times text at three scales: the distance map of a single glyph, the shaping and fitting of one
 * paragraph, and whole frames filled with paragraphs. The last two set the same kParagraph, whose
 * tags make the markup part of the work.
 */
#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "engine/text/font_library.h"
#include "engine/text/text.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

constexpr const char* kParagraph =
    "<b>The essentials</b><br>Each year he kept less: first the trees went, then the curves, then "
    "all but <i>three</i> of the colours.";

// What a glyph costs when it is first drawn, by its size in pixels.
void GlyphDistanceMap(benchmark::State& state) {
  FontLibrary library;
  const FontFace& face = *library.Choose(Font::Label, false, false).face;
  const std::uint32_t glyph = face.Shape(U"g").front().id;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DistanceMap::Of(face.Outline(glyph, static_cast<int>(state.range()))));
  }
}
BENCHMARK(GlyphDistanceMap)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

void ShapeAndAutoSizeParagraph(benchmark::State& state) {
  const Engine engine({});
  TextLayout layout;
  for (auto _ : state) {
    // A new Typesetter each time repeats the work from the markup on, while the layout object is
    // reused between iterations.
    Typesetter(kParagraph, {.size = 60, .minSize = 10}).Arrange({0, 0, 240, 160}, layout);
  }
}
BENCHMARK(ShapeAndAutoSizeParagraph)->Unit(benchmark::kMicrosecond);

// About 2,000 glyphs.
void ScreenOfText(benchmark::State& state) {
  GameDriver game({.rasterise = true});
  SceneObject& canvas = AddCanvas("Canvas").Object();
  for (int i = 0; i < 20; ++i) {
    // Five columns 256 apart and four rows 180 apart cover 1280 by 720. Paragraph 7 has its corner
    // at (512, 180).
    const Vec2 corner(i % 5 * 256, i / 5 * 180);
    AddText(canvas, "Text", kParagraph, {.size = 19},
            Anchored(anchor::kBottomLeft, corner, {240, 170}));
  }
  // Two frames run before the timing starts, to keep first-use work out of the result.
  game.RunFrames(2);
  Graphics& graphics = Service<Graphics>();
  double cpuSeconds = 0;
  for (auto _ : state) {
    game.RunFrames();
    graphics.Finish();
    cpuSeconds += graphics.Stats().cpuSeconds;
  }
  // The sum is divided by the number of iterations, giving milliseconds per frame; draw_calls
  // describes the last frame alone.
  state.counters["our_ms"] = {cpuSeconds * 1000, benchmark::Counter::kAvgIterations};
  state.counters["draw_calls"] = graphics.Stats().drawCalls;
}
BENCHMARK(ScreenOfText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vlmr
