// Turns what the pointer does to an object's collider into signals, which carry the button.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr::ORMSK {

class ButtonHV final : public Component,
                       public IPointerClickHandler,
                       public IPointerDownHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
 public:
  void OnPointerClick(const PointerEvent&) override {
    OnButtonClick.Emit(*this);
    OnButtonClick2.Emit(*this);
  }
  void OnPointerDown(const PointerEvent&) override { OnButtonDown.Emit(*this); }
  void OnPointerEnter(const PointerEvent&) override { OnMouseEnter.Emit(*this); }
  void OnPointerExit(const PointerEvent&) override { OnMouseExit.Emit(*this); }

  // Those of the clicks only.
  void ClearListeners() {
    OnButtonClick.DisconnectAll();
    OnButtonClick2.DisconnectAll();
  }

  Signal<ButtonHV&> OnButtonClick;
  Signal<ButtonHV&> OnButtonClick2;  // For a scene's own wiring.
  Signal<ButtonHV&> OnButtonDown, OnMouseEnter, OnMouseExit;
};

}  // namespace vlmr::ORMSK
