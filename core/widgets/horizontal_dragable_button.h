// An element that the player drags along its row of siblings, trading places with its neighbours.
// It needs an overlay canvas, where world units are screen pixels.
#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

class HorizontalDragableButton final : public Component, public IDragHandler {
 public:
  float snapBackToOriginalPosTime = 0;  // Seconds.
  // In world units; no less than the gap between two slots, or a swap undoes itself. To the right,
  // the margin is the element's width.
  float leftMarginBeforeSwap = 0;
  Signal<> onBeginDragEvent, onDragEvent;
  Signal<> onEndDragEvent;  // Once it is back in its slot.

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void SwapWith(int siblingIndex);
  void SlideToSlot(SceneObject& object);

  Vec3 _currentSlotPos;
  Tween _slide;
};

}  // namespace vlmr
