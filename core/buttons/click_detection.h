// Components that tell kinds of click apart.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace vlmr {

// For an object that can also be dragged: the click that ends a drag does not count.
class PointerClickNoDragEventTrigger : public Component, public IPointerClickHandler {
 public:
  Signal<> pointerClickNoDrag;

  void OnPointerClick(const PointerEvent& event) override {
    if (!event.dragging) pointerClickNoDrag.Emit();
  }
};

// A single or double click is known only once the time limit has passed without another.
class EvenSystemMultipleClickDetection : public Component, public IPointerClickHandler {
 public:
  float timeLimit = 0.25f;  // Seconds of game time.
  MouseButton button = MouseButton::Left;

  Signal<> onAtLeastOneClick;  // At once, at the first click of a series.
  Signal<> onSingleClick, onDoubleClick, onTripleClick;

  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { Reset(); }

 private:
  Task<> DelayClick(const Signal<>* clickEvent, float delay);
  void Reset();

  int _clickCount = 0;
  Routine _delayedClick;
};

}  // namespace vlmr
