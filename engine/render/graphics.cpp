/*
 * Every picture is made in two steps: the builder turns the scene into draw data, timed by
 * Measure, and the device then draws that data to the screen or into a bitmap. Frames, screenshots
 * and captures share one builder and one set of stats, so each build replaces what the one before
 * left. The data points into the scene, so each path draws it before it returns.
 */
#include "engine/render/graphics.h"

#include <stdexcept>

#include "engine/platform/display.h"
#include "engine/render/art_library.h"
#include "engine/render/device.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/engine.h"

namespace vlmr {

Graphics::Graphics() : _builder(std::make_unique<FrameBuilder>()) {
  Engine::Current().On(FramePhase::Render).Connect(*this, &Graphics::DrawFrame);
}

// Defined here because the header only declares FrameBuilder and Device, and unique_ptr needs the
// complete types to delete them.
Graphics::~Graphics() = default;

// On the system's clock: the game's own may be stepped by hand.
template <typename Build>
void Graphics::Measure(Build build) {
  const SystemTimeSource time;
  const double start = time.Steady();
  build();
  const DrawData& data = _builder->Data();
  // Each pass whose post settings are not neutral counts as one draw call more: 5 batches and 1
  // such pass make 6.
  const auto postPasses = std::count_if(data.passes.begin(), data.passes.end(),
                                        [](const Pass& pass) { return !pass.post.IsNeutral(); });
  _stats = {static_cast<int>(data.batches.size() + postPasses),
            static_cast<int>(data.indices.Size() / 3), time.Steady() - start};
}

Bitmap Graphics::Screenshot() {
  Measure([this] { _builder->BuildScreen(Service<Display>().Size(), curtain.Get()); });
  return TheDevice().DrawToBitmap(_builder->Data());
}

Bitmap Graphics::Capture(const Camera& camera, Vec2i size, Transparency transparency,
                         std::optional<Rect> view) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A capture needs a size");
  Measure([&] {
    _builder->BuildCapture(camera, size, transparency, view.value_or(Rect::FromMinMax({}, size)));
  });
  return TheDevice().DrawToBitmap(_builder->Data());
}

void Graphics::Finish() { TheDevice().Finish(); }

// Without the device's own white one.
int Graphics::LiveTextures() const {
  return Service<ArtLibrary>().LiveTextures() - (_device ? 1 : 0);
}

void Graphics::DrawFrame() {
  if (!_rasterising) return;
  Measure([this] { _builder->BuildScreen(Service<Display>().Size(), curtain.Get()); });
  // Listeners run between building and drawing, so they must leave the scene unchanged.
  submitting.Emit();
  TheDevice().DrawToScreen(_builder->Data());
  submitted.Emit();
}

Device& Graphics::TheDevice() {
  // Made at the first drawing or Finish, so the constructor needs no graphics context.
  if (!_device) _device = std::make_unique<Device>();
  return *_device;
}

}  // namespace vlmr
