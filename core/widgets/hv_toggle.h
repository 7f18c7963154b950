// An on/off switch that a click or the Enter key flips. It shows one of two objects.
//
//   HVToggle& window = AddToggle(row, "WindowToggle", Anchored(anchor::kRight, {0, 0}, {112, 64}));
//   window.SetIsOnWithoutNotifyHV(!display.IsFullScreen());
//   window.onValueChanged.Connect(*this, &Options::SetWindowed);
#pragma once

#include "engine/ui/control.h"

namespace vlmr {

using HVToggleEvent = Signal<bool>;

class HVToggle : public Control, public IPointerClickHandler {
 public:
  using Control::Control;

  Handle<SceneObject> toggleOnObject, toggleOffObject;  // Either may be empty.
  HVToggleEvent onValueTrue, onValueFalse;
  HVToggleEvent onValueChanged;  // After those two.

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotifyHV(bool value) { Set(value, false); }
  // Does nothing when the value is the same. It works also while the toggle is not interactable.
  void Set(bool value, bool sendCallback);
  // As the player would.
  void InternalToggle();
  // Flips the state alone: the objects stay as they are, and nobody is told.
  void Toggle() { _isOn = !_isOn; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 private:
  bool _isOn = false;
};

// A switch in the museum's style, off at first, as a new last child. About 112 x 64 suits it.
HVToggle& AddToggle(SceneObject& parent, std::string name, const Placement& placement);

}  // namespace vlmr
