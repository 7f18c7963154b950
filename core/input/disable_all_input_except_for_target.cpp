/*
 * Narrows each frame's pointer input down to one target. Process tries the touches first and turns
 * to the left mouse button only when there are none. Both paths ask Allows before a press and
 * leave its end to Release, so what lies under the pointer at that moment decides whether the
 * press is released or cancelled.
 */
#include "core/input/disable_all_input_except_for_target.h"

#include "engine/input/event_system.h"
#include "engine/platform/desktop.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void DisableAllInputExceptForTarget::Process(EventSystem& events) {
  if (!TheInput().HasFocus() && ShouldIgnoreEventsOnNoFocus()) return;
  if (!ProcessTouchEvents(events)) ProcessMousePress(events.Mouse(MouseButton::Left));
  // Presses of the other buttons are left over from before the restriction.
  events.Mouse(MouseButton::Right).CancelPress();
  events.Mouse(MouseButton::Middle).CancelPress();
}

bool DisableAllInputExceptForTarget::ShouldIgnoreEventsOnNoFocus() const {
  return !Service<Desktop>().isMobile;
}

bool DisableAllInputExceptForTarget::ProcessTouchEvents(EventSystem& events) {
  const std::span<const Touch> touches = TheInput().Touches();
  for (const Touch& touch : touches) {
    Pointer& finger = events.Finger(touch.fingerId);
    ProcessTouchPress(finger);
    // ProcessTouchPress has just ended the hover of a lifted finger, and going on would start it
    // again.
    if (touch.released) continue;
    finger.Hover();
    finger.Drag();
  }
  return !touches.empty();
}

void DisableAllInputExceptForTarget::ProcessTouchPress(Pointer& finger) {
  if (finger.State().pressed && Allows(finger)) {
    finger.Hover();
    finger.Press();
  }
  // Tested apart from the press, so that a finger with both flags set in one frame goes through
  // both, in this order.
  if (finger.State().released) {
    Release(finger);
    finger.Unhover();
  }
}

void DisableAllInputExceptForTarget::ProcessMousePress(Pointer& mouse) {
  if (mouse.State().pressed && Allows(mouse)) mouse.Press();
  if (mouse.State().released) {
    Release(mouse);
    if (Allows(mouse)) mouse.Hover();
  }
}

bool DisableAllInputExceptForTarget::Allows(const Pointer& pointer) const {
  // With no target, or with nothing under the pointer, this is false before either handle is
  // followed.
  const Handle<SceneObject>& hit = pointer.Event().hit.object;
  return target && hit && hit->IsWithin(*target);
}

// A press that ends outside the target still has to end, or its control would stay down.
void DisableAllInputExceptForTarget::Release(Pointer& pointer) {
  if (Allows(pointer)) {
    pointer.Release();
  } else {
    pointer.CancelPress();
  }
}

}  // namespace vlmr
