/*
 * Turns pointer events, arrow keys and switching into a few state fields, and those into a look.
 * The fields are changed first; then ShowState picks the appearance that they call for, ends the
 * tween under way and eases on from what is shown at that moment, so an interrupted change goes on
 * without a jump. Show does the writing to the face and to the Dimmer.
 */
#include "engine/ui/control.h"

#include "engine/audio/sound.h"
#include "engine/input/event_system.h"
#include "engine/input/input_trace.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/navigation.h"

namespace vlmr {

// Apart from any CanvasGroup on the object, which stays free for fading it in and out.
struct Control::Dimmer : DrawModifier {
  float DrawAlpha() const override { return alpha; }

  float alpha = 1;
};

Control::Appearance Control::Appearance::Towards(const Appearance& to, float t) const {
  // The exact target, without rounding from Lerp: ShowState compares whole appearances, and Show
  // takes a scale of exactly 1 for rest.
  if (t >= 1) return to;
  return {Lerp(tint, to.tint, t), Lerp(scale, to.scale, t), Lerp(alpha, to.alpha, t)};
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  // The press is forgotten, so the release that follows it fails IsPressedBy and changes nothing.
  _pressedBy.reset();
  ShowState(_look.seconds);
}

void Control::SetLook(const ControlLook& look) {
  _look = look;
  ShowState(_look.seconds);
}

void Control::OnPointerEnter(const PointerEvent& event) {
  if (event.IsTouch()) return;
  _hovered = true;
  ShowState(_look.seconds);
}

void Control::OnPointerExit(const PointerEvent& event) {
  if (event.IsTouch()) return;
  _hovered = false;
  ShowState(_look.seconds);
}

void Control::OnPointerDown(const PointerEvent& event) {
  if (!event.IsPrimaryButton() || !Responds()) return;
  TraceInput("Pressed", &Object());
  _pressedBy = event.pointerId;
  _reachedByKeys = false;
  PlayOneShot(pressSound);
  ShowState(_look.seconds);
}

void Control::OnPointerUp(const PointerEvent& event) {
  if (!IsPressedBy(event)) return;
  // Even the quickest tap shows the whole press.
  if (event.canClick) _change.Complete();
  _pressedBy.reset();
  ShowState(2 * _look.seconds);
}

void Control::OnNavigate(Vec2i direction) {
  Control* neighbour = FindNeighbour(*this, direction);
  Control& next = neighbour ? *neighbour : *this;
  // Selected first, marked after: OnDeselect clears the mark. With no neighbour that way, the
  // control selects itself.
  Service<EventSystem>().Select(&next.Object());
  next.SetReachedByKeys(true);
}

void Control::SetReachedByKeys(bool reached) {
  if (std::exchange(_reachedByKeys, reached) != reached) ShowState(_look.seconds);
}

bool Control::HasKeyboard() const { return _reachedByKeys && Responds() && IsUncovered(*this); }

void Control::OnCreate() {
  RectOf(*this);
  if (!_face) _face = Object().Get<Image>();
}

void Control::OnDisable() {
  _pressedBy.reset();
  _hovered = _reachedByKeys = false;
  ShowState(0);
}

bool Control::Responds() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

Control::Appearance Control::AppearanceOfState() const {
  // The first match wins: a pressed control under the mouse looks pressed, not hovered.
  if (!_interactable) return {_look.disabled, 1, _look.disabledAlpha};
  if (_pressedBy) return {_look.pressed, _look.pressedScale};
  if (_hovered || _reachedByKeys) return {_look.hovered, _look.hoveredScale};
  return {_look.normal, 1};
}

void Control::ShowState(float seconds) {
  _change.Kill();
  const Appearance from = _shown;
  const Appearance to = AppearanceOfState();
  if (seconds <= 0 || from == to || !IsActiveAndEnabled()) return Show(to);
  const auto step = [this, from, to](float t) { Show(from.Towards(to, t)); };
  _change = TweenValue(*this, 0, 1, seconds, step).SetClock(TweenClock::Unscaled);
}

// At rest the face's scale is left to others.
void Control::Show(Appearance appearance) {
  const Appearance before = std::exchange(_shown, appearance);
  if (appearance.alpha != before.alpha) Object().GetOrAdd<Dimmer>().alpha = appearance.alpha;
  if (!_face) return;
  _face->tint = appearance.tint;
  if (appearance.scale != before.scale) {
    // The face's scale is read only when leaving rest; read midway, the factors would pile up. A
    // face at 2 goes to 1.88 when pressed at 0.94, and back to 2.
    if (before.scale == 1) _restScale = _face->Object().LocalScale();
    _face->Object().SetLocalScale(_restScale * appearance.scale);
  }
}

}  // namespace vlmr
