/*
 * Turns a Spot into a screen point, posts device events there and runs frames until the input
 * queue is empty. Presses and scrolls go through PressPoint, which tries points of the object's
 * ScreenRect until the EventSystem's raycast reaches the object; moves aim at the middle of that
 * rectangle without such a test. The pointer's place and its held button are kept between calls,
 * so Press and Release must alternate, and either one out of turn throws.
 */
#include "tests/support/input_driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace vlmr {
namespace {

constexpr int kFinger = 1;
constexpr int kSamplesPerSide = 15;
constexpr double kRestSeconds = 0.25;

Rect WholeScreen() { return Rect::FromMinMax({}, Service<Display>().Size()); }

Bounds WorldBoundsOf(const SceneObject& object) {
  if (const auto* rect = object.Get<RectTransform>()) {
    // The rectangle is flat in its own space; a tilted object gets its depth from the transform.
    const Bounds local{{rect->LocalRect().Min(), 0}, {rect->LocalRect().Max(), 0}};
    return local.Transformed(object.LocalToWorld());
  }
  if (const auto* collider = object.GetInChildren<Collider>()) return collider->WorldBounds();
  if (const auto* renderer = object.Get<Renderer>()) return renderer->WorldBounds();
  const std::vector<Renderer*> below = object.GetAllInChildren<Renderer>();
  // An object with nothing to show becomes a box of no size, so that its position is the one point
  // to aim at.
  if (below.empty()) return {object.Position(), object.Position()};
  // Starts from a real box, since an empty one at the origin would stretch the result to there.
  Bounds bounds = below.front()->WorldBounds();
  for (const Renderer* renderer : below) {
    bounds.Include(renderer->WorldBounds().min);
    bounds.Include(renderer->WorldBounds().max);
  }
  return bounds;
}

// None for an overlay, whose world is the screen.
const Camera* CameraOf(const SceneObject& object) {
  if (const Canvas* canvas = Canvas::Of(object)) return canvas->EventCamera();
  const Camera* last = nullptr;
  for (const Camera* camera : Camera::All()) {
    // There is no break, so the last camera that sees the layer wins.
    if (camera->Sees(object.Layer())) last = camera;
  }
  if (!last) throw std::runtime_error("No camera sees " + object.Path());
  return last;
}

// Whether the object is meant to stop the pointer itself, unlike a label or a plain picture.
bool IsTarget(const SceneObject& object) {
  const std::vector<HitTarget*> targets = object.GetAllInChildren<HitTarget>();
  return object.GetInChildren<Collider>() ||
         std::any_of(targets.begin(), targets.end(), [](auto* t) { return t->raycastTarget; });
}

// A hit within the object counts. An object that is no target cannot be hit itself, so for a label
// it is enough that nothing is hit, or that the hit is something the label lies within, such as
// its button. A hit on anything else means that the object is covered.
bool Reaches(const SceneObject* hit, const SceneObject& object) {
  if (hit && hit->IsWithin(object)) return true;
  return (!hit || object.IsWithin(*hit)) && !IsTarget(object);
}

// A grid over the area, from the middle outwards.
std::vector<Vec2> SamplePoints(const Rect& area) {
  std::vector<Vec2> points;
  for (int row = 0; row < kSamplesPerSide; ++row) {
    for (int column = 0; column < kSamplesPerSide; ++column) {
      // Whole-number division makes the steps run from -7 to 7. Over a width of 150 the points lie
      // 10 apart, from -70 to 70 about the middle, and so stay clear of the edges at -75 and 75.
      const Vec2 steps(column - kSamplesPerSide / 2, row - kSamplesPerSide / 2);
      points.push_back(area.Center() + area.Size() * steps / float{kSamplesPerSide});
    }
  }
  // The exact middle, at distance 0, comes first. Points equally far away keep their row order, so
  // the same area gives the same choice each time.
  std::stable_sort(points.begin(), points.end(), [middle = area.Center()](Vec2 a, Vec2 b) {
    return Distance(a, middle) < Distance(b, middle);
  });
  return points;
}

}  // namespace

void InputDriver::Tap(const Spot& spot) {
  Press(spot);
  Release();
}

void InputDriver::Hold(const Spot& spot, double seconds) {
  Press(spot);
  RunFor(seconds);
  Release();
}

void InputDriver::Drag(const Spot& from, const Spot& to, double seconds) {
  // Worked out before the press, because pressing runs frames in which the target may move.
  const Vec2 end = ScreenPoint(to);
  Press(from);
  MoveTo(end, seconds);
  RunFor(kRestSeconds);
  Release();
}

void InputDriver::Swipe(const Spot& from, Vec2 way, double seconds) {
  constexpr float kShareBeforeRelease = 0.85f;
  Press(from);
  const Vec2 start = _position;
  // The last 15% is posted without a frame of its own, directly ahead of the release. A way of 300
  // pixels in 0.1 s covers 255 in 0.085 s and leaves 45 to arrive with the release.
  MoveTo(start + way * kShareBeforeRelease, seconds * kShareBeforeRelease);
  PostMove(start + way);
  Release();
}

void InputDriver::Scroll(const Spot& spot, Vec2 notches) {
  _position = PressPoint(spot);
  TheInput().Post(MouseMoved{_position});
  Send(WheelTurned{notches});
}

void InputDriver::Press(const Spot& spot, MouseButton button) {
  if (_pressed) throw std::logic_error("The pointer is down already");
  // This may throw, so it comes before the button is noted: a failed press leaves the pointer up.
  _position = PressPoint(spot);
  _pressed = button;
  if (_device == PointerDevice::Touch)
    return Send(FingerChanged{kFinger, FingerPhase::Down, _position});
  // The button event carries no position, so the mouse has to be there first.
  TheInput().Post(MouseMoved{_position});
  Send(MouseButtonChanged{button, true});
}

void InputDriver::MoveTo(const Spot& spot, double seconds) {
  const Vec2 from = _position;
  // Looked up once, so a target that moves meanwhile is not followed.
  const Vec2 to = ScreenPoint(spot);
  const double start = Time().RealSinceStart();
  for (float share = 0; share < 1;) {
    // Adding the frame's delta makes the first step move already. With 0.1 s and frames of 0.025
    // s, the shares are about 0.25, 0.5, 0.75 and 1. A duration of 0 goes there in a single step.
    const double elapsed = Time().RealSinceStart() - start + Time().UnscaledDelta();
    share = seconds > 0 ? static_cast<float>(elapsed / seconds) : 1;
    PostMove(Lerp(from, to, share));
    Flush();
  }
}

void InputDriver::Release() {
  if (!_pressed) throw std::logic_error("The pointer is not down");
  // Cleared before the event is sent, so that the frames run by Send see the pointer as up.
  const MouseButton button = *std::exchange(_pressed, std::nullopt);
  if (_device == PointerDevice::Touch)
    return Send(FingerChanged{kFinger, FingerPhase::Up, _position});
  Send(MouseButtonChanged{button, false});
}

void InputDriver::TapKey(Key key, std::initializer_list<Key> modifiers) {
  for (const Key modifier : modifiers) PressKey(modifier);
  PressKey(key);
  ReleaseKey(key);
  for (const Key modifier : modifiers) ReleaseKey(modifier);
}

Rect InputDriver::ScreenRect(const Spot& spot) const {
  const SceneObject* object = ObjectOf(spot);
  // A plain point becomes a rectangle of no size around itself, so its centre is the point again.
  if (!object) return Rect::FromCenter(std::get<Vec2>(spot.where), {});
  const Bounds world = WorldBoundsOf(*object);
  const Camera* camera = CameraOf(*object);
  if (!camera) return Rect::FromMinMax(world.min, world.max);

  const Vec3 middle = camera->WorldToScreen(world.Center());
  Bounds screen{middle, middle};
  // Each bit of the number picks the near or far end of one axis: corner 5, binary 101, is the
  // greatest x, the least y and the greatest z. All eight are projected, since under a turned
  // camera any of them may be outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 share(corner & 1, (corner >> 1) & 1, corner >> 2);
    screen.Include(camera->WorldToScreen(world.min + world.Size() * share));
  }
  return Rect::FromMinMax(screen.min, screen.max);
}

bool InputDriver::CanTap(const Spot& spot) const { return FindPressPoint(spot).has_value(); }

SceneObject* InputDriver::ObjectAt(Vec2 screenPoint) const {
  return Service<EventSystem>().Raycast(screenPoint).object.Get();
}

// Null means that the spot is a plain screen point; an unknown path throws in Object.
const SceneObject* InputDriver::ObjectOf(const Spot& spot) const {
  if (const auto* path = std::get_if<std::string>(&spot.where)) return &Object(*path);
  const auto* object = std::get_if<const SceneObject*>(&spot.where);
  return object ? *object : nullptr;
}

std::optional<Vec2> InputDriver::FindPressPoint(const Spot& spot) const {
  const SceneObject* object = ObjectOf(spot);
  // A plain point is taken as it is, even off screen or over nothing.
  if (!object) return std::get<Vec2>(spot.where);
  if (!object->IsActiveInHierarchy()) return std::nullopt;
  for (const Vec2& point : SamplePoints(ScreenRect(*object))) {
    if (WholeScreen().Contains(point) && Reaches(ObjectAt(point), *object)) return point;
  }
  return std::nullopt;
}

Vec2 InputDriver::PressPoint(const Spot& spot) const {
  if (const std::optional<Vec2> point = FindPressPoint(spot)) return *point;
  // Never null here, since FindPressPoint always has an answer for a plain point.
  const SceneObject& object = *ObjectOf(spot);
  if (!object.IsActiveInHierarchy()) throw std::runtime_error(object.Path() + " is inactive");
  const Vec2 middle = ScreenPoint(object);
  const SceneObject* hit = ObjectAt(middle);
  // The later reasons replace the earlier ones, so off screen outranks covered. They describe the
  // middle only, though every sample point has failed by now.
  std::string reason = "does not take the pointer";
  if (hit) reason = "is out of reach: the pointer hits " + hit->Path();
  if (!WholeScreen().Contains(middle)) reason = "is off screen";
  throw std::runtime_error(
      fmt::format("{} at ({:.0f}, {:.0f}) {}", object.Path(), middle.x, middle.y, reason));
}

void InputDriver::PostMove(Vec2 point) {
  // Noted even when a lifted finger posts nothing, so that the next move starts from here.
  _position = point;
  if (_device == PointerDevice::Mouse) return TheInput().Post(MouseMoved{point});
  if (_pressed) TheInput().Post(FingerChanged{kFinger, FingerPhase::Moved, point});
}

void InputDriver::Send(InputEvent event) {
  TheInput().Post(std::move(event));
  Flush();
}

void InputDriver::Flush() {
  // Runs at least one frame, even with nothing queued.
  do {
    RunFrames();
  } while (TheInput().HasPendingEvents());
}

}  // namespace vlmr
