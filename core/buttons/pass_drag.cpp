/*
 * Forwards pointer presses, releases and drags to another component, by way of whichever handler
 * interfaces it implements.
 */
#include "core/buttons/pass_drag.h"

#include "core/buttons/button_hv_better_2d.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

template <typename Handler>
void PassDrag::Pass(void (Handler::*step)(const PointerEvent&), const PointerEvent& event) const {
  // The cast gives null for an unset target or one without this interface, and the step is
  // dropped.
  if (auto* receiver = dynamic_cast<Handler*>(passToBehaviour.Get())) (receiver->*step)(event);
}

void PassDrag::OnPointerDown(const PointerEvent& event) {
  Pass(&IPointerDownHandler::OnPointerDown, event);
}

void PassDrag::OnPointerUp(const PointerEvent& event) {
  Pass(&IPointerUpHandler::OnPointerUp, event);
}

void PassDrag::OnDrag(const PointerEvent& event) {
  // Keeps the release that ends the drag from clicking this object's button.
  if (auto* button = Object().Get<ButtonHVBetter2D>()) button->CancelClick();
  Pass(&IDragHandler::OnDrag, event);
}

}  // namespace vlmr
