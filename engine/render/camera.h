// Shows the world from its object, looking along that object's +z. Screen points are pixels from
// the lower left; viewport points run from 0 to 1 across the camera's own view.
//
//   Camera& camera = CreateMainCamera(5, palette::kWall);
//   Vec3 touched = camera.ScreenToPlane(pointer);
#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

struct Lens {
  bool orthographic = true;
  float orthographicSize = 5;  // Half the view's height, in world units.
  float fieldOfView = 60;      // Vertical.
  float nearClip = 0.1f;
  float farClip = 1000;

  bool operator==(const Lens&) const = default;
};

// A pass over a camera's finished picture. It costs nothing while it is neutral.
struct PostEffects {
  struct LensDistortion {
    float intensity = 0;  // From -1 (pinched) to 1 (bulging).
    float xMultiplier = 1;
    float yMultiplier = 1;
    Vec2 center{0.5f, 0.5f};
    float scale = 1;  // Above 1 zooms in.
  };

  bool IsNeutral() const;

  LensDistortion distortion;
  float hueShift = 0;  // Degrees.
};

enum class Transparency { Drop, Keep };

class Camera : public Component {
 public:
  // The first enabled camera tagged kMainCameraTag, if any.
  static Camera* Main();
  // That of the first active object with the tag, if any.
  static Camera* Tagged(std::string_view tag);
  // The enabled cameras in drawing order; good until the next call.
  static std::span<Camera* const> All();

  Rect PixelRect() const;
  float Aspect() const;
  // The width and height in world units of what it sees at that distance, which matters only in
  // perspective.
  Vec2 ViewSize(float distance = 0) const;
  bool Sees(int layer) const { return (layers & MaskOf(layer)) != 0; }

  // In all of these a screen or viewport point's z is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 worldPoint) const;
  Vec3 ViewportToWorld(Vec3 viewportPoint) const;
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  // From the near plane; its direction has length 1.
  Ray ScreenToRay(Vec2 screenPoint) const;
  // Where that ray meets the world plane of the given z.
  Vec3 ScreenToPlane(Vec2 screenPoint, float z = 0) const;
  Mat4 WorldToClip(float aspect) const;

  // Draws what it sees now into a picture of that size and shape. The camera may be inactive.
  Bitmap Capture(Vec2i size, Transparency transparency = Transparency::Drop) const;
  // The pixels `part` of what it would show on the screen, drawn just as the screen would draw
  // them: the same projection and viewport, however far its shapes reach beyond the view.
  Bitmap CapturePart(const Rect& part, Transparency transparency = Transparency::Drop) const;

  void OnEnable() override;
  void OnDisable() override;

  Lens lens;
  Color background = palette::kWall;
  bool clearsBackground = true;  // Otherwise it draws over the cameras before it.
  LayerMask layers = kAllLayers;
  int order = 0;              // A higher one draws later.
  Rect viewport{0, 0, 1, 1};  // Its share of the screen.
  PostEffects post;

 private:
  Roster<Camera>::Seat _seat;
};

// An orthographic camera at (0, 0, -10) on a new object, named "MainCamera" and tagged so.
Camera& CreateMainCamera(float orthographicSize = 5, Color background = palette::kWall);

}  // namespace vlmr
