/*
 * Builds a two-state switch and keeps its picture in step with its value. A click and a submit
 * both end in InternalToggle, which passes the opposite value to Set; there the state changes
 * first, then the two objects, then the signals go out. AddToggle makes the objects that Set
 * switches between.
 */
#include "core/widgets/hv_toggle.h"
#include "engine/ui/navigation.h"

namespace vlmr {
namespace {

// A track with a square knob at its left or right end.
SceneObject& AddState(SceneObject& face, std::string name, Color track, Color knob,
                      float knobLeft) {
  SceneObject& state = AddImage(face, std::move(name), Stretched(), track).Object();
  // The knob fills half the track: a knobLeft of 0 spans 0 to 0.5, and 0.5 spans 0.5 to 1.
  const Placement half = Spanning({knobLeft, 0}, {knobLeft + 0.5f, 1});
  AddOutline(AddImage(state, "Knob", half, knob).Object());
  return state;
}

}  // namespace

void HVToggle::Set(bool value, bool sendCallback) {
  if (value == _isOn) return;
  _isOn = value;
  if (toggleOnObject) toggleOnObject->SetActive(value);
  if (toggleOffObject) toggleOffObject->SetActive(!value);
  if (!sendCallback) return;
  (value ? onValueTrue : onValueFalse).Emit(value);
  // Reads the field again, so if a listener of the signal before has flipped the toggle, this
  // reports the newer state.
  onValueChanged.Emit(_isOn);
}

void HVToggle::InternalToggle() {
  if (IsInteractable()) Set(!_isOn, true);
}

void HVToggle::OnPointerClick(const PointerEvent& event) {
  if (event.IsPrimaryButton() && Responds()) InternalToggle();
}

void HVToggle::OnSubmit() {
  // A key press has no position that could show whether something lies over the toggle, hence the
  // extra check.
  if (Responds() && IsUncovered(*this)) InternalToggle();
}

HVToggle& AddToggle(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& object = AddRect(parent, std::move(name), placement).Object();
  Image& face = AddImage(object, "Face", Stretched({0, 6}), palette::kCanvas);
  HVToggle& toggle = object.Add<HVToggle>(&face);
  toggle.toggleOffObject = AddState(face.Object(), "Off", palette::kGrey, palette::kCanvas, 0);
  toggle.toggleOnObject = AddState(face.Object(), "On", palette::kBlue, palette::kYellow, 0.5f);
  // The toggle starts off, and Set(false) would return early without touching the objects, so the
  // "On" half has to be hidden here.
  toggle.toggleOnObject->SetActive(false);
  AddOutline(face.Object());
  // The area that takes the pointer must not shrink under it.
  for (Image* image : object.GetAllInChildren<Image>(Inactive::Include))
    image->raycastTarget = false;
  return toggle;
}

}  // namespace vlmr
