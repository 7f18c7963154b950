/*
 * Moves a row and its followers along x by press, flick, wheel or tween. Pointer events go through
 * FollowPointer, which turns positions into steps and applies each at once; the release averages
 * the last steps into a velocity. LateUpdate then spends that velocity frame by frame through
 * OffsetContentHor, which clamps to the range. A new press or glide calls Halt first, so that
 * tween and coasting do not pull at the row together.
 */
#include "core/widgets/my_scroll.h"

#include <numeric>
#include <utility>

#include "core/cameras/set_canvas_cam_on_start.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace vlmr {
namespace {

void SetLocal(const RectTransform& rect, Axis axis, float value) {
  Vec3 position = rect.Object().LocalPosition();
  // Writes the position back only if it differs, which spares the object a needless move.
  if (std::exchange(position[axis], value) != value) rect.Object().SetLocalPosition(position);
}

}  // namespace

float MyScroll::VerticalNormalizedPosition() const {
  const float overflow = CaculateDeltaSize();
  // The row's x runs from 0 down to -overflow, hence the minus: with an overflow of 300, an x of
  // -75 gives 0.25. A row that fits would divide by zero, so it counts as 0.
  return overflow == 0 ? 0 : -ContentX() / overflow;
}

void MyScroll::SetVerticalNormalizedPosition(float position) {
  const float before = VerticalNormalizedPosition();
  PlaceRow(-Clamp01(position) * CaculateDeltaSize());
  if (VerticalNormalizedPosition() != before) onValueChanged.Emit();
}

void MyScroll::SmoothScrollToChild(const SceneObject& container, int childIndex, float duration) {
  Halt();
  if (childIndex < 0 || childIndex >= container.ChildCount()) return;
  SmoothScrollTo(container.Child(childIndex).LocalPosition().x, {duration});
}

void MyScroll::SmoothScrollToChild(const SmoothScroll& data) {
  Halt();
  SmoothScrollTo(smoothScrollDestination->Value(), data);
}

void MyScroll::SmoothScrollTo(float childX, const SmoothScroll& timing) {
  // Solves contentX + childX = half the canvas width. In a canvas 1920 wide, a child at 1500 needs
  // 960 - 1500 = -540. The result is not clamped.
  const float target = canvasRect->Width() / 2 - childX;
  _smoothScrollTweener =
      TweenProperty(*this, &MyScroll::ContentX, &MyScroll::SetContentPosX, target, timing.duration)
          .SetEase(smoothScrollEase)
          .SetDelay(timing.delay);
}

void MyScroll::Halt() {
  _smoothScrollTweener.Kill();
  velocity = 0;
}

float MyScroll::CaculateDeltaSize() const {
  float widest = 0;
  for (const auto& follower : followers) {
    if (follower) widest = std::max(widest, follower->Width());
  }
  // A row narrower than the viewport has a range of 0, which pins it to x 0.
  return std::max(0.0f, widest - viewport->Width());
}

void MyScroll::OffsetContentHor(float givenOffset) {
  SetContentPosX(Clamp(ContentX() + givenOffset, -CaculateDeltaSize(), 0.0f));
  onValueChanged.Emit();
}

void MyScroll::SetContentPosX(float newX) {
  // When the clamp in OffsetContentHor holds the row at an end, the same x comes in again.
  // Clearing the velocity here lets LateUpdate go idle instead of pushing on.
  if (newX == ContentX()) {
    velocity = 0;
  } else {
    PlaceRow(newX);
  }
}

void MyScroll::PlaceRow(float x) const {
  SetLocal(*content, kHorizontal, x);
  for (const auto& follower : followers) {
    if (follower) SetLocal(*follower, kHorizontal, x);
  }
}

float MyScroll::CaculateDeltaSizeVer() const {
  return std::max(0.0f, content->Height() - viewport->Height());
}

void MyScroll::OffsetContentVer(float givenOffset) {
  const float y = content->Object().LocalPosition().y + givenOffset;
  SetLocal(*content, kVertical, Clamp(y, 0.0f, CaculateDeltaSizeVer()));
  onValueChanged.Emit();
}

std::optional<Vec2> MyScroll::ConvertEventDataDrag(const PointerEvent& event) {
  if (!_mainCamera) _mainCamera = Camera::Main();
  if (!_mainCamera) _mainCamera = Camera::Tagged(kPlayFieldCamTag);
  if (!_mainCamera) return std::nullopt;
  // Scales pixels to canvas units: pixel 480 of 1920 on a canvas 1280 wide becomes 320.
  return event.position / _mainCamera->PixelRect().Size() * canvasRect->Size();
}

Vec2 MyScroll::ConvertEventDataScroll(const PointerEvent& event) const {
  return event.scrollDelta * scrollSensitivity;
}

void MyScroll::OnPointerDown(const PointerEvent& event) {
  Halt();
  ForgetPress();
  FollowPointer(event);
}

void MyScroll::OnPointerUp(const PointerEvent& event) {
  if (!FollowPointer(event)) return;
  // Divides by the full window, not by the number of steps, so a short press gives a gentler
  // flick: steps of 8 and 12 with a window of 4 give 5. FollowPointer has just added the release
  // itself as the last step.
  velocity = std::accumulate(_offsets.begin(), _offsets.end(), 0.0f) / std::max(offsetsAveraged, 1);
  ForgetPress();
}

// A button without a PassDrag keeps the press and the release to itself. The two ends of the drag
// stand in for them.
void MyScroll::OnBeginDrag(const PointerEvent& event) {
  if (_dragCoordinates.empty()) OnPointerDown(event);
}

void MyScroll::OnEndDrag(const PointerEvent& event) {
  if (!_dragCoordinates.empty()) OnPointerUp(event);
}

void MyScroll::OnDrag(const PointerEvent& event) { FollowPointer(event); }

// Answers whether the pointer counts. Of two fingers only the one that came down last does.
bool MyScroll::FollowPointer(const PointerEvent& event) {
  const auto position = ConvertEventDataDrag(event);
  // With no coordinates stored, any pointer is accepted. OnPointerDown empties the list
  // beforehand, and that is how a second finger takes over the press.
  if (!position || (!_dragCoordinates.empty() && event.pointerId != _pointerId)) return false;
  _pointerId = event.pointerId;
  _dragCoordinates.push_back(*position);
  UpdateOffsetsDrag();
  // The first position has nothing to be compared with. From the second on, a step has just been
  // recorded, and RecordStep keeps at least one, so back() is valid.
  if (_dragCoordinates.size() > 1) OffsetContentHor(_offsets.back());
  return true;
}

void MyScroll::RecordLastStep(Axis axis) {
  if (_dragCoordinates.size() < 2) return;
  RecordStep((_dragCoordinates.back() - _dragCoordinates.end()[-2])[axis]);
}

void MyScroll::RecordStep(float step) {
  _offsets.push_back(step);
  if (std::ssize(_offsets) > std::max(offsetsAveraged, 1)) _offsets.erase(_offsets.begin());
}

void MyScroll::ForgetPress() {
  _dragCoordinates.clear();
  _offsets.clear();
}

void MyScroll::OnScroll(const PointerEvent& event) {
  // Turning the wheel against the coasting first stops the row; it takes another notch to send it
  // the other way.
  const bool against = event.scrollDelta.y < 0 ? velocity > 0 : velocity < 0;
  velocity = against ? 0 : velocity + ConvertEventDataScroll(event).y;
}

void MyScroll::LateUpdate() {
  // A change of size has to pass through the clamp even when the row is at rest, or it could be
  // left outside its new range.
  const bool resized = viewport->LocalRect() != _viewportOld || content->LocalRect() != _contentOld;
  _viewportOld = viewport->LocalRect();
  _contentOld = content->LocalRect();
  if (!resized && velocity == 0) return;
  // At 0.02 seconds a frame and a decelration of 0.135 the velocity is multiplied by 0.9973.
  velocity *= 1 - Time().Delta() * decelration;
  OffsetContentHor(velocity);
}

}  // namespace vlmr
