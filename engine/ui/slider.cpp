/*
 * Maps a value to a place on the track and back. A press or a drag becomes a value in Follow(),
 * and SetValueWithoutNotify() is the one place that limits it and moves the fill and the knob;
 * SetValue() adds the signal.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/navigation.h"

namespace vlmr {

namespace {

constexpr float kKnobSize = 36;
constexpr float kTrackThickness = 8;
constexpr float kHeldKnobScale = 1.2f;  // It grows, to show beside the finger.

}  // namespace

Slider::Slider(RectTransform& track, RectTransform& fill, Image& knob, float min, float max)
    : Control(&knob), _track(track), _fill(fill), _min(min), _max(max) {
  SetLook({.pressedScale = kHeldKnobScale});
  SetValueWithoutNotify(min);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // Compared after rounding and clamping, so a drag within one whole number emits nothing.
  if (_value != before) valueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // Clamping comes last, so the range wins: with a maximum of 2.5, 2.9 rounds to 3 and ends as
  // 2.5.
  _value = Clamp(wholeNumbers ? std::round(value) : value, _min, _max);
  const float share = InverseLerp(_min, _max, _value);
  _fill->SetAnchors({0, 0}, {share, 1});
  RectOf(Face()).SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  // The base class has to take the press first, because Follow() ignores a pointer that does not
  // hold it.
  Control::OnPointerDown(event);
  Follow(event);
}

void Slider::OnDrag(const PointerEvent& event) { Follow(event); }

void Slider::OnNavigate(Vec2i direction) {
  if (direction.x == 0 || !Responds() || !IsUncovered(*this)) return Control::OnNavigate(direction);
  SetValue(_value + static_cast<float>(direction.x) * (wholeNumbers ? 1 : (_max - _min) / 10));
}

void Slider::Follow(const PointerEvent& event) {
  if (!IsPressedBy(event) || !Responds()) return;
  if (const auto point = ScreenToLocal(_track->Object(), event.position)) {
    const Rect& track = _track->LocalRect();
    // On a track from -150 to 150, x = 75 is 0.75 of the way, which is 7.5 in a range of 0 to 10.
    SetValue(Lerp(_min, _max, InverseLerp(track.x, track.Max().x, point->x)));
  }
}

Slider& AddSlider(SceneObject& parent, std::string name, const Placement& placement, float min,
                  float max, Color color) {
  SceneObject& object = AddRect(parent, std::move(name), placement).Object();
  const Placement line =
      Spanning(anchor::kLeft, anchor::kRight, {kKnobSize / 2, -kTrackThickness / 2});
  SceneObject& track = AddImage(object, "Track", line, palette::kGrey).Object();
  Image& fill = AddImage(track, "Fill", Stretched(), color);
  Image& knob = AddImage(track, "Knob", Centered({kKnobSize, kKnobSize}), palette::kCanvas);
  AddOutline(knob.Object());
  return object.Add<Slider>(RectOf(track), RectOf(fill), knob, min, max);
}

}  // namespace vlmr
