/*
 * Builds the plate and keeps its text up to date. The label counts its own updates and, each time
 * at least half a second has gone by, writes the average rate and starts a new sample.
 */
#include "shell/game/frame_counter.h"

#include <fmt/core.h>

#include "engine/base/build_info.h"
#include "engine/scene/engine.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace vlmr {
namespace {

constexpr int kSortingOrder = 30000;
constexpr double kSampleSeconds = 0.5;

class FrameRateLabel final : public Component {
 public:
  // The version stands alone until the first sample is complete, and the time spent disabled is
  // not counted.
  void OnEnable() override {
    Object().Get<Text>()->SetText(VersionLabel());
    StartSample();
  }

  void Update() override {
    ++_frames;
    const double seconds = Time().RealSinceStart() - _sampleStart;
    if (seconds < kSampleSeconds) return;
    // Divided by the time that really passed: 31 frames in 0.51 seconds give 61 fps.
    Object().Get<Text>()->SetText(fmt::format("{:.0f} fps  {}", _frames / seconds, VersionLabel()));
    StartSample();
  }

 private:
  void StartSample() {
    _sampleStart = Time().RealSinceStart();
    _frames = 0;
  }

  double _sampleStart = 0;
  int _frames = 0;
};

}  // namespace

std::string VersionLabel() { return fmt::format("v.{}", Version()); }

SceneObject& AddFrameCounter(SceneObject& parent) {
  SceneObject& canvas =
      AddCanvas("FrameCounter", kSortingOrder, CanvasMode::Overlay, &parent).Object();
  canvas.SetActive(false);
  Image& plate =
      AddImage(canvas, "Plate", Anchored(anchor::kBottomRight, {0, 0}, {170, 28}), palette::kInk);
  // Leaves the pointer to whatever lies under the plate.
  plate.raycastTarget = false;
  Text& label = AddText(plate.Object(), "FrameRate", "", {.size = 16}, Stretched());
  label.SetColor(palette::kCanvas);
  label.Object().Add<FrameRateLabel>();
  return canvas;
}

}  // namespace vlmr
