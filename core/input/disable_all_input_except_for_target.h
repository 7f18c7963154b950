// The input module with which a tutorial points the player at one control. Fingers press and drag;
// the mouse only presses and releases its left button.
#pragma once

#include "engine/input/input_module.h"

namespace vlmr {

class Pointer;

class DisableAllInputExceptForTarget : public InputModule {
 public:
  // Only it and its descendants can be pressed; nothing can without it.
  Handle<SceneObject> target;

  void Process(EventSystem& events) override;
  // A desktop does; a phone does not.
  bool ShouldIgnoreEventsOnNoFocus() const;

 private:
  // Answers whether there is any touch.
  bool ProcessTouchEvents(EventSystem& events);
  void ProcessTouchPress(Pointer& finger);
  void ProcessMousePress(Pointer& mouse);
  bool Allows(const Pointer& pointer) const;
  void Release(Pointer& pointer);
};

}  // namespace vlmr
