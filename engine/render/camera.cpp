/*
 * Converts points between world, viewport and screen space for cameras, and lists the enabled
 * ones. Screen points become viewport shares through PixelRect, then lengths at a depth through
 * ViewSize, and the object's rotation and position carry them into the world. Both these
 * conversions and the clip matrix rest on HalfHeightAt, so they agree on what is in view. Enabling
 * a camera seats it in a roster shared through Service<Cameras>, which Main and All read.
 */
#include "engine/render/camera.h"

#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace vlmr {
namespace {

constexpr float kTiny = 1e-6f;

struct Cameras {
  Roster<Camera> enabled;
  std::vector<Camera*> inOrder;
};

// Fixed in orthographic; in perspective it grows with distance, such as 5.77 at 10 with 60
// degrees. Callers divide by it, so a value near zero becomes kTiny, while a negative distance
// keeps its sign.
float HalfHeightAt(const Lens& lens, float distance) {
  const float half = lens.orthographic ? lens.orthographicSize
                                       : distance * std::tan(lens.fieldOfView / 2 * kDegToRad);
  return std::abs(half) < kTiny ? kTiny : half;
}

Mat4 Projection(const Lens& lens, float aspect) {
  const float half = HalfHeightAt(lens, 1);
  const float depth = lens.farClip - lens.nearClip;
  const float sum = lens.farClip + lens.nearClip;
  Mat4 projection;
  projection[0][0] = 1 / (half * aspect);
  projection[1][1] = 1 / half;
  if (lens.orthographic) {
    projection[2][2] = 2 / depth;
    projection[3][2] = -sum / depth;
  } else {
    // The 1 puts the depth into w, so that the divide shrinks what is far. Depth then runs from -1
    // at nearClip to 1 at farClip.
    projection[2] = {0, 0, sum / depth, 1};
    projection[3] = {0, 0, -2 * lens.farClip * lens.nearClip / depth, 0};
  }
  return projection;
}

}  // namespace

bool PostEffects::IsNeutral() const {
  const bool bends =
      distortion.intensity != 0 && (distortion.xMultiplier != 0 || distortion.yMultiplier != 0);
  return !bends && distortion.scale == 1 && std::fmod(hueShift, 360.0f) == 0;
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  Service<Cameras>().enabled.ForEach([&main](Camera& camera) {
    if (!main && camera.Object().Tag() == kMainCameraTag) main = &camera;
  });
  return main;
}

Camera* Camera::Tagged(std::string_view tag) {
  const SceneObject* object = tag.empty() ? nullptr : TheWorld().FindByTag(tag);
  return object ? object->Get<Camera>() : nullptr;
}

std::span<Camera* const> Camera::All() {
  Cameras& cameras = Service<Cameras>();
  std::vector<Camera*>& all = cameras.inOrder;
  all.clear();
  cameras.enabled.ForEach([&all](Camera& camera) {
    const auto later = [&camera](const Camera* other) { return other->order > camera.order; };
    // Goes before the first camera with a higher order, so equal ones keep the roster's order: 0,
    // 2, 0 becomes 0, 0, 2.
    all.insert(std::find_if(all.begin(), all.end(), later), &camera);
  });
  return all;
}

Rect Camera::PixelRect() const {
  const Vec2 screen = Service<Display>().Size();
  const auto pixel = [screen](Vec2 share) {
    return Vec2(std::round(share.x * screen.x), std::round(share.y * screen.y));
  };
  // Rounds the edges, not the size, so that viewports side by side meet: on 101 pixels, two halves
  // cover 0 to 51 and 51 to 101. The least size of 1 keeps Aspect from dividing by 0.
  const Vec2 min = pixel(viewport.Min()), size = pixel(viewport.Max()) - min;
  return {min.x, min.y, std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

Vec2 Camera::ViewSize(float distance) const {
  return Vec2(Aspect(), 1) * (2 * HalfHeightAt(lens, distance));
}

Vec3 Camera::WorldToViewport(Vec3 worldPoint) const {
  const Vec3 seen = Inverse(Object().Rotation()) * (worldPoint - Object().Position());
  return {Vec2(seen) / ViewSize(seen.z) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const {
  const Vec3 seen((Vec2(viewportPoint) - 0.5f) * ViewSize(viewportPoint.z), viewportPoint.z);
  return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Rect pixels = PixelRect();
  const Vec3 point = WorldToViewport(worldPoint);
  return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Rect pixels = PixelRect();
  return ViewportToWorld({(Vec2(screenPoint) - pixels.Min()) / pixels.Size(), screenPoint.z});
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
  const Rect pixels = PixelRect();
  const Vec2 offCenter = (screenPoint - pixels.Center()) / pixels.Size();
  // Taken at depth 1, where an offset is also a slope. Orthographic rays all run straight ahead.
  const Vec3 seen(lens.orthographic ? Vec2() : offCenter * ViewSize(1), 1);
  return {ScreenToWorld({screenPoint, lens.nearClip}), Object().Rotation() * Normalized(seen)};
}

Vec3 Camera::ScreenToPlane(Vec2 screenPoint, float z) const {
  const Ray ray = ScreenToRay(screenPoint);
  // A ray along the plane has no single meeting point, so it is followed for farClip instead of
  // dividing by almost 0.
  const bool parallel = std::abs(ray.direction.z) < kTiny;
  return {Vec2(ray.At(parallel ? lens.farClip : (z - ray.origin.z) / ray.direction.z)), z};
}

Mat4 Camera::WorldToClip(float aspect) const {
  const Quat turnBack = Inverse(Object().Rotation());
  // Undoes the object's position and rotation; its scale is left out, as in WorldToViewport.
  return Projection(lens, aspect) * Compose(turnBack * -Object().Position(), turnBack, Vec3(1));
}

Bitmap Camera::Capture(Vec2i size, Transparency transparency) const {
  return Service<Graphics>().Capture(*this, size, transparency);
}

Bitmap Camera::CapturePart(const Rect& part, Transparency transparency) const {
  // Moves the part's lower left corner to the bitmap's: a part at (100, 50) shifts a view at (0,
  // 0) to (-100, -50).
  Rect view = PixelRect();
  view.x -= part.x;
  view.y -= part.y;
  return Service<Graphics>().Capture(*this, Vec2i(part.Size()), transparency, view);
}

void Camera::OnEnable() { Service<Cameras>().enabled.Join(*this, _seat); }

void Camera::OnDisable() { _seat.Leave(); }

Camera& CreateMainCamera(float orthographicSize, Color background) {
  SceneObject& object = CreateObject(std::string(kMainCameraTag));
  object.SetTag(std::string(kMainCameraTag));
  object.SetLocalPosition({0, 0, -10});
  Camera& camera = object.Add<Camera>();
  camera.lens.orthographicSize = orthographicSize;
  camera.background = background;
  return camera;
}

}  // namespace vlmr
