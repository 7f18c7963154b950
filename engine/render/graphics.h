// The service that draws each frame: every enabled camera in order, then the overlays. It needs a
// current OpenGL ES 3 context only when it rasterises.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/signal.h"
#include "engine/render/camera.h"

namespace vlmr {

class Device;
class DrawGroup;
class FrameBuilder;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  double cpuSeconds = 0;  // Spent finding, sorting and batching; the driver's time is left out.
};

class Graphics : public Trackable {
 public:
  Graphics();
  ~Graphics() override;

  // While off, frames draw nothing and cost nothing; captures and screenshots still work.
  void SetRasterising(bool rasterising) { _rasterising = rasterising; }
  bool IsRasterising() const { return _rasterising; }

  // Draws the whole screen as it is now.
  Bitmap Screenshot();
  // Into the camera's view, where it lies in the picture: the whole picture where none is given.
  Bitmap Capture(const Camera& camera, Vec2i size, Transparency transparency,
                 std::optional<Rect> view = {});
  // Waits until the device has drawn all that it was given.
  void Finish();

  // Of the last frame, screenshot or capture.
  const FrameStats& Stats() const { return _stats; }
  int LiveTextures() const;
  // An overlay that fills the screen: while it is set, what lies behind it is left undrawn.
  // Captures are not affected.
  Handle<DrawGroup> curtain;
  // Before and after a frame is handed to the graphics driver, for telling its cost from ours.
  Signal<> submitting;
  Signal<> submitted;

 private:
  void DrawFrame();
  template <typename Build>
  void Measure(Build build);
  Device& TheDevice();

  std::unique_ptr<FrameBuilder> _builder;
  std::unique_ptr<Device> _device;
  FrameStats _stats;
  bool _rasterising = true;
};

}  // namespace vlmr
