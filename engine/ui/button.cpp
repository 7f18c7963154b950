/*
 * Turns pointer clicks and keyboard submits into one signal, which goes out only while the control
 * responds, and builds buttons whose picture is a child of the object that takes the pointer.
 */
#include "engine/ui/button.h"
#include "engine/audio/sound.h"

namespace vlmr {

void Button::Click() {
  if (Responds()) clicked.Emit();
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (event.IsPrimaryButton()) Click();
}

void Button::OnSubmit() {
  if (!HasKeyboard()) return;
  PlayOneShot(pressSound);
  Click();
}

Button& AddButton(SceneObject& parent, std::string name, const Placement& placement, Color color) {
  // The empty sprite picks the overload below; without it, this function would call itself.
  Button& button = AddButton(parent, std::move(name), placement, Sprite{}, color);
  AddOutline(button.Face().Object());
  return button;
}

Button& AddButton(SceneObject& parent, std::string name, const Placement& placement, Sprite sprite,
                  Color color) {
  SceneObject& object = AddRect(parent, std::move(name), placement).Object();
  Image& face = AddImage(object, "Face", Stretched(), std::move(sprite), color);
  face.raycastTarget = false;  // The area that takes the pointer must not shrink under it.
  return object.Add<Button>(&face);
}

}  // namespace vlmr
