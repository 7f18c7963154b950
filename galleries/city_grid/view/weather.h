// What the rain and the night are drawn with. Each is on a child of the camera.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace vlmr::DarIrovUved {

class WeatherRenderer : public Renderer {
 public:
  explicit WeatherRenderer(Camera& camera) : _camera(camera) {}

  Bounds LocalBounds() const override { return {}; }

 protected:
  // From here on the list draws across the camera's view, which runs from -1 to 1 on both axes.
  void DrawAcrossView(DrawList& list) const;

  Handle<Camera> _camera;
};

// Fills the view with its colour.
class NightSky final : public WeatherRenderer {
 public:
  using WeatherRenderer::WeatherRenderer;
  void Draw(DrawList& list) override;
};

// Small squares on the ground near the camera, which slowly come and go.
class LitWindows final : public WeatherRenderer {
 public:
  explicit LitWindows(Camera& camera);
  void Draw(DrawList& list) override;

 private:
  struct Window {
    Vec2 place;  // In a pattern that repeats along the city.
    float phase;
  };
  std::vector<Window> _windows;
};

class RainStreaks final : public WeatherRenderer {
 public:
  explicit RainStreaks(Camera& camera);
  void Draw(DrawList& list) override;

 private:
  struct Drop {
    Vec2 start;
    float nearness;  // Near drops are longer, faster and brighter.
  };
  std::vector<Drop> _drops;
};

}  // namespace vlmr::DarIrovUved
