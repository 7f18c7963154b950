// A control that is clicked: pressed and released on itself, by a finger or the left mouse button.
// A press that turns into a drag of something around it does not count.
//
//   Button& ok = AddButton(panel, "OkButton", Anchored(anchor::kBottom, {0, 24}, {200, 64}));
//   AddImage(ok.Face().Object(), "Tick", Stretched(12), Sprite::Load("ui/tick"));
//   ok.clicked.Connect(*this, &Popup::Hide);
#pragma once

#include "engine/ui/control.h"

namespace vlmr {

class Button : public Control, public IPointerClickHandler {
 public:
  using Control::Control;

  // As if the player had: nothing happens while it does not respond.
  void Click();
  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

  Signal<> clicked;
};

// Each makes a new last child, which holds the button and keeps still, with the child "Face".
// In the museum's style: plain colour within a line of ink.
Button& AddButton(SceneObject& parent, std::string name, const Placement& placement,
                  Color color = palette::kCanvas);
// Only the picture.
Button& AddButton(SceneObject& parent, std::string name, const Placement& placement, Sprite sprite,
                  Color color = kWhite);

}  // namespace vlmr
