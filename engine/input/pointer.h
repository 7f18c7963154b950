// One finger or mouse button, and the steps from which an input module makes its events.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"

namespace vlmr {

class Pointer {
 public:
  // Follows the device. For the event system, once a frame.
  void Track(int pointerId, Vec2 position, ButtonState state, const PointerHit& hit);
  // Calls off the press, exits what was entered, and is absent until it is tracked again.
  void Withdraw();

  bool IsPresent() const { return _present; }
  const PointerEvent& Event() const { return _event; }
  ButtonState State() const { return _state; }
  // Between Press and the end of that press.
  bool IsDown() const { return _down; }

  // Exits and enters objects, so that the hit object and its ancestors are the entered ones.
  void Hover();
  void Unhover();
  // Selection, down and potential drag.
  void Press();
  // Begins the drag once the pointer is far enough from its press, and carries it on.
  void Drag();
  // Up, then click or drop, then the end of the drag. Nothing without a press.
  void Release();
  // Up and the end of the drag, without a click or a drop.
  void CancelPress();
  void Scroll(Vec2 notches);

 private:
  void HoverOver(SceneObject* object);
  void CountClick();
  void BeginDrag();
  void SendUp();
  void FinishPress();

  PointerEvent _event;
  ButtonState _state;
  std::vector<Handle<SceneObject>> _entered;
  Handle<SceneObject> _lastPressObject;
  double _lastPressTime = 0;
  bool _present = false;
  bool _down = false;
};

}  // namespace vlmr
