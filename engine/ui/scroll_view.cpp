/*
 * Moves a content inside a window along one axis, by dragging, flicking or the wheel. A drag
 * places the content at once, while the wheel only records how far to go. LateUpdate() then either
 * measures the speed of the drag or lets the content coast with it, and afterwards places the
 * thumb and reports movement. Positions are the content's local coordinate, held against
 * AllowedRange(), which is computed afresh from both rectangles so that a change of size counts at
 * once.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"

namespace vlmr {

namespace {

constexpr float kRestSpeed = 4;        // Units per second; anything slower stops.
constexpr float kRestDistance = 0.1f;  // Units.
// Per second: how quickly each closes its gap.
constexpr float kSpringRate = 12;
constexpr float kBrakeRate = 30;
constexpr float kWheelRate = 16;
constexpr float kSpeedTrackingRate = 12;
constexpr float kPauseSeconds = 0.06f;  // A hand that rests this long throws nothing.
constexpr float kStretchiness = 0.5f;
constexpr float kThumbThickness = 5;

// The share of a gap that closes in that time, whatever the frame rate.
float Closing(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// How far the content follows a pull past its end: less and less, and never a whole window.
float Stretch(float pull, float window) {
  // In a window of 400, a pull of 100 shows as 50 / 1.125 = 44.4 and one of 800 as 400 / 2 = 200.
  return window > 0 ? pull * kStretchiness / (1 + std::abs(pull) * kStretchiness / window) : 0;
}

}  // namespace

float ScrollView::NormalizedPosition() const {
  const Range range = AllowedRange();
  // The ends are swapped because the content's greatest position is the one that shows its left or
  // bottom end.
  return InverseLerp(range.max, range.min, Position());
}

void ScrollView::SetNormalizedPosition(float position) {
  UpdateLayout();
  const Range range = AllowedRange();
  MoveTo(Lerp(range.max, range.min, position));
  Stop();
}

void ScrollView::OnPotentialDrag(const PointerEvent& event) {
  if (event.IsPrimaryButton()) Stop();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (_drag || !event.IsPrimaryButton()) return;
  if (const auto point = ScreenToLocal(Object(), event.position)) {
    // The grip keeps the content from jumping to the pointer: at -120 with the pointer at 50 it is
    // -170, so moving the pointer to 80 asks for -90.
    _drag = Drag{event.pointerId, Position() - (*point)[_axis]};
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto point = ScreenToLocal(Object(), event.position);
  if (!_drag || _drag->pointerId != event.pointerId || !point) return;
  const float wanted = (*point)[_axis] + _drag->grip;
  const float allowed = AllowedRange().Nearest(wanted);
  MoveTo(allowed + Stretch(wanted - allowed, RectOf(*this).Size()[_axis]));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

// An ordinary wheel also turns a horizontal view: towards the player goes to the end.
void ScrollView::OnScroll(const PointerEvent& event) {
  const Vec2 notches = event.scrollDelta;
  velocity = {0, 0};
  _wheelLeft += wheelStep * (_axis == kVertical ? -notches.y : notches.y - notches.x);
}

void ScrollView::LateUpdate() {
  const float seconds = Time().UnscaledDelta();
  if (!_content || seconds <= 0) return;
  if (_drag) {
    TrackSpeed(seconds);
  } else {
    Coast(seconds);
  }
  PlaceThumb();
  // Updated only now, since TrackSpeed() needs the previous frame's position. Moves made by others
  // are reported too.
  if (std::exchange(_lastPosition, Position()) != Position()) moved.Emit();
}

void ScrollView::OnDisable() {
  _drag.reset();
  Stop();
}

ScrollView::Range ScrollView::AllowedRange() const {
  const Rect& window = RectOf(*this).LocalRect();
  const Rect& content = _content->LocalRect();
  // A window from -200 to 200 and a content from -1000 to 0, its pivot at the top, give 200 to
  // 800: at 200 the tops meet, at 800 the bottoms.
  const Range range{(window.Max() - content.Max())[_axis], (window.Min() - content.Min())[_axis]};
  if (range.min <= range.max) return range;
  // A content shorter than its window has one resting place, chosen by its pivot: at pivot 1 its
  // top or right end meets the window's.
  const float rest = Lerp(range.max, range.min, _content->Pivot()[_axis]);
  return {rest, rest};
}

float ScrollView::Position() const { return _content->Object().LocalPosition()[_axis]; }

void ScrollView::MoveTo(float position) {
  if (position == Position()) return;
  Vec3 local = _content->Object().LocalPosition();
  local[_axis] = position;
  _content->Object().SetLocalPosition(local);
}

void ScrollView::Stop() {
  velocity = {0, 0};
  _wheelLeft = 0;
}

// An average, because a device reports its moves unevenly across frames.
void ScrollView::TrackSpeed(float seconds) {
  const float step = Position() - _lastPosition;
  _drag->secondsStill = step == 0 ? _drag->secondsStill + seconds : 0;
  // After a long enough pause both sums lose their past and the speed becomes 0; at 60 frames per
  // second that is the fourth still frame.
  const float kept =
      _drag->secondsStill < kPauseSeconds ? 1 - Closing(kSpeedTrackingRate, seconds) : 0;
  _drag->recentDistance = _drag->recentDistance * kept + step;
  _drag->recentSeconds = _drag->recentSeconds * kept + seconds;
  velocity[_axis] = _drag->recentDistance / _drag->recentSeconds;
}

void ScrollView::Coast(float seconds) {
  const Range range = AllowedRange();
  float& speed = velocity[_axis];
  float position = Position() + speed * seconds;
  // A power of the time makes the loss independent of the frame rate: half a second leaves 0.135 ^
  // 0.5 = 0.37.
  speed *= std::pow(speedKept, seconds);

  if (_wheelLeft != 0) {
    // Cuts the request to what the range allows: 80 units wanted 30 before the end become 30.
    _wheelLeft = range.Nearest(position + _wheelLeft) - position;
    // The last bit is taken whole, because closing a share of the gap would never finish.
    const float step = std::abs(_wheelLeft) < kRestDistance
                           ? _wheelLeft
                           : _wheelLeft * Closing(kWheelRate, seconds);
    position += step;
    _wheelLeft -= step;
  }
  // Past an end the speed is braked while the position springs back, so a flick overshoots a
  // little and returns.
  if (const float allowed = range.Nearest(position); allowed != position) {
    speed *= 1 - Closing(kBrakeRate, seconds);
    position = Lerp(position, allowed, Closing(kSpringRate, seconds));
    if (std::abs(position - allowed) < kRestDistance) position = allowed;
  }
  if (std::abs(speed) < kRestSpeed) speed = 0;
  MoveTo(position);
}

void ScrollView::PlaceThumb() {
  if (!thumb) return;
  const float window = RectOf(*this).Size()[_axis];
  const float length = _content->Size()[_axis];
  thumb->Object().SetActive(length > window);
  if (length <= window) return;
  Vec2 min = thumb->AnchorMin();
  Vec2 max = thumb->AnchorMax();
  // With a window of 400 on 1000 units the thumb spans 0.4 of its parent; at position 1 it runs
  // from 0.6 to 1.
  min[_axis] = NormalizedPosition() * (1 - window / length);
  max[_axis] = min[_axis] + window / length;
  thumb->SetAnchors(min, max);
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Placement& placement,
                          Axis axis) {
  const bool vertical = axis == kVertical;
  SceneObject& window = AddRect(parent, std::move(name), placement).Object();
  window.Add<Mask>();
  RectTransform& content = AddRect(window, "Content", Docked(vertical ? Edge::Top : Edge::Left, 0));
  content.Object().Add<ContentFitter>().SetFit(axis, Fit::Preferred);
  Image& thumb =
      AddImage(window, "Thumb", Docked(vertical ? Edge::Right : Edge::Bottom, kThumbThickness),
               palette::kGrey);
  thumb.Object().SetActive(false);
  auto& view = window.Add<ScrollView>(content, axis);
  view.thumb = RectOf(thumb);
  return view;
}

}  // namespace vlmr
