// Beside a ButtonHVBetter2D that lies on a scroller: hands presses and drags on to the scroller,
// and calls off the button's click once a drag begins.
//
//   icon.Add<PassDrag>().passToBehaviour = &scroller;
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

class PassDrag : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler {
 public:
  // Gets pointer down, drag and pointer up, but not the beginning and the end of the drag.
  Handle<Component> passToBehaviour;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  template <typename Handler>
  void Pass(void (Handler::*step)(const PointerEvent&), const PointerEvent& event) const;
};

}  // namespace vlmr
