// Chooses a number from a range, by a press or a drag along its track, from left to right.
//
//   Slider& volume = AddSlider(row, "SoundSlider", Centered({360, 64}), 0, 10);
//   volume.valueChanged.Connect(*this, &Options::SetSoundVolume);
#pragma once

#include "engine/ui/control.h"

namespace vlmr {

class Slider final : public Control, public IDragHandler {
 public:
  // The fill and the knob are children of the track. The value starts at the minimum.
  Slider(RectTransform& track, RectTransform& fill, Image& knob, float min, float max);

  float Min() const { return _min; }
  float Max() const { return _max; }
  float Value() const { return _value; }
  // Both clamp; the first emits when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  // Left and right move it by a tenth of its range, or by a whole number.
  void OnNavigate(Vec2i direction) override;

  bool wholeNumbers = false;
  Signal<float> valueChanged;

 private:
  void Follow(const PointerEvent& event);

  Handle<RectTransform> _track;
  Handle<RectTransform> _fill;
  float _min;
  float _max;
  float _value = 0;
};

// In the museum's style, as a new last child. All of its rectangle takes the pointer.
Slider& AddSlider(SceneObject& parent, std::string name, const Placement& placement, float min = 0,
                  float max = 1, Color color = palette::kBlue);

}  // namespace vlmr
