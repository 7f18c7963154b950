/*
 * Follows one pointer through hover, press, drag and release and sends the events for each. Track
 * only stores the frame's position, state and hit; the other methods work from that. Press picks
 * the objects for up, click and drag; later steps may drop them but not replace them. Release and
 * CancelPress both end in FinishPress, which clears them.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/input/dispatch.h"
#include "engine/input/event_system.h"
#include "engine/input/input_trace.h"

namespace vlmr {

using detail::FindHandler;
using detail::Send;
using enum PointerEventType;

namespace {

constexpr double kMultiClickSeconds = 0.3;

}  // namespace

void Pointer::Track(int pointerId, Vec2 position, ButtonState state, const PointerHit& hit) {
  _event.pointerId = pointerId;
  // The id kMousePointerId - 2 gives 2, the middle button. A finger's id gives a negative number,
  // raised to 0, so fingers count as the left button.
  _event.button = static_cast<MouseButton>(std::max(0, kMousePointerId - pointerId));
  _event.delta = _present ? position - _event.position : Vec2();
  _event.position = position;
  if (_event.IsPrimaryButton()) {
    if (hit.object != _event.hit.object) TraceInput("Pointer over", hit.object.Get());
    if (state.released) TraceInput("Pointer released over", hit.object.Get());
  }
  _event.hit = hit;
  _state = state;
  _present = true;
}

void Pointer::Withdraw() {
  if (!_present) return;
  // The events go out before the hit is cleared, so their handlers still see the last one.
  CancelPress();
  Unhover();
  _event.hit = {};
  _state = {};
  _present = false;
}

void Pointer::Hover() { HoverOver(_event.hit.object.Get()); }

void Pointer::Unhover() { HoverOver(nullptr); }

void Pointer::HoverOver(SceneObject* object) {
  for (Handle<SceneObject>& entered : _entered) {
    // Moving between two buttons of one panel exits the first button only; the panel stays
    // entered.
    if (entered && object && object->IsWithin(*entered)) continue;
    Send(std::exchange(entered, nullptr).Get(), Exit, _event);
  }
  std::erase_if(_entered, [](const Handle<SceneObject>& entered) { return !entered; });

  // Kept deepest first, the order in which they are exited.
  for (auto place = _entered.begin(); object; object = object->Parent()) {
    if (std::find(_entered.begin(), _entered.end(), object) != _entered.end()) continue;
    // Stepping past the new entry puts its parent behind it: with root entered, a button in a
    // panel makes the list button, panel, root.
    place = _entered.insert(place, object) + 1;
    Send(object, Enter, _event);
  }
}

void Pointer::Press() {
  // Ends a press that is still under way, so that its object gets an Up before the next Down.
  CancelPress();
  SceneObject* const hit = _event.hit.object.Get();
  SceneObject* const downHandler = FindHandler(hit, Down);
  SceneObject* clickHandler = FindHandler(hit, Click);
  // A control that takes the down shields whatever it lies on from the click.
  if (clickHandler && downHandler && !clickHandler->IsWithin(*downHandler)) clickHandler = nullptr;

  _down = true;
  _event.canClick = true;
  _event.delta = {};
  _event.pressPosition = _event.position;
  _event.pressHit = _event.hit;
  // Without a down handler the click handler stands in, so that repeated clicks on it are still
  // counted.
  _event.pressObject = downHandler ? downHandler : clickHandler;
  _event.clickObject = clickHandler;
  _event.dragObject = FindHandler(hit, PointerEventType::Drag);
  CountClick();

  Service<EventSystem>().Select(detail::FindSelectable(hit));
  Send(downHandler, Down, _event);
  Send(_event.dragObject.Get(), PotentialDrag, _event);
}

void Pointer::CountClick() {
  const double now = Time().UnscaledNow();
  // Each press is measured from the one before: on one object, presses at 0, 0.2 and 0.4 seconds
  // count 1, 2, 3, and one at 0.9 starts again at 1.
  const bool repeated = _event.pressObject && _event.pressObject == _lastPressObject &&
                        now - _lastPressTime < kMultiClickSeconds;
  _event.clickCount = repeated ? _event.clickCount + 1 : 1;
  _lastPressObject = _event.pressObject;
  _lastPressTime = now;
}

void Pointer::Drag() {
  if (!_event.dragObject || _event.delta == Vec2()) return;
  if (!_event.dragging) {
    // Measured from the press and not from the last frame, so a slow movement also adds up to a
    // drag.
    const float way = Distance(_event.pressPosition, _event.position);
    if (way < Service<EventSystem>().DragThreshold()) return;
    BeginDrag();
  }
  Send(_event.dragObject.Get(), PointerEventType::Drag, _event);
}

void Pointer::BeginDrag() {
  _event.dragging = true;
  Send(_event.dragObject.Get(), PointerEventType::BeginDrag, _event);
  if (_event.clickObject != _event.dragObject) _event.clickObject = nullptr;
  // When a list takes the drag from a button inside it, the button gets its Up now, with canClick
  // false, and no click follows.
  if (_event.pressObject != _event.dragObject) {
    _event.canClick = false;
    SendUp();
  }
}

void Pointer::Release() {
  if (!_down) return;
  Send(_event.pressObject.Get(), Up, _event);
  SceneObject* const hit = _event.hit.object.Get();
  // A click needs the release to lead to the same handler as the press. If it does, a drag that
  // ends there clicks instead of dropping.
  if (_event.canClick && _event.clickObject && _event.clickObject == FindHandler(hit, Click)) {
    Send(_event.clickObject.Get(), Click, _event);
  } else if (_event.dragging) {
    Send(FindHandler(hit, Drop), Drop, _event);
  }
  FinishPress();
}

void Pointer::CancelPress() {
  if (!_down) return;
  _event.canClick = false;
  SendUp();
  FinishPress();
}

void Pointer::SendUp() {
  Send(_event.pressObject.Get(), Up, _event);
  // Emptied so that the release at the end of a drag sends no second Up.
  _event.pressObject = nullptr;
}

void Pointer::FinishPress() {
  // Cleared before EndDrag goes out, so a handler that cancels the press finds none under way. The
  // event still says dragging until EndDrag has been sent.
  _down = _event.canClick = false;
  _event.pressObject = _event.clickObject = nullptr;
  if (_event.dragging) Send(_event.dragObject.Get(), EndDrag, _event);
  _event.dragging = false;
  _event.dragObject = nullptr;
}

void Pointer::Scroll(Vec2 notches) {
  if (notches == Vec2()) return;
  _event.scrollDelta = notches;
  constexpr PointerEventType kType = PointerEventType::Scroll;
  Send(FindHandler(_event.hit.object.Get(), kType), kType, _event);
  _event.scrollDelta = {};
}

}  // namespace vlmr
