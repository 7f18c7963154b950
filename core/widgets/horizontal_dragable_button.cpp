/*
 * Lets the buttons of a row be reordered by dragging. The dragged button follows the pointer
 * sideways, while _currentSlotPos remembers the slot it would return to. Passing a threshold swaps
 * it with the neighbour on that side, which slides into the slot left free. On release the button
 * slides to its own slot.
 */
#include "core/widgets/horizontal_dragable_button.h"

#include "core/widgets/rect_helpers.h"
#include "engine/animation/tweens.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

void HorizontalDragableButton::OnBeginDrag(const PointerEvent&) {
  // Only what is at rest stands in a slot.
  for (const SceneObject* sibling : Object().Parent()->Children()) {
    // This button is among the children too, so its own position, read below, is that of a slot
    // and not a point on the way.
    if (auto* button = sibling->Get<HorizontalDragableButton>()) button->_slide.Complete();
  }
  onBeginDragEvent.Emit();
  _currentSlotPos = Object().Position();
}

void HorizontalDragableButton::OnDrag(const PointerEvent& event) {
  onDragEvent.Emit();
  const float x = event.position.x;
  Object().SetPosition({x, Object().Position().y, 0});
  const float width = RectTransformExtensions::GetWorldRect(RectOf(*this)).width;
  const int index = Object().SiblingIndex();
  // With the slot at 100 and a width of 80, the swap to the right comes beyond 180. Each event
  // swaps at most once, so a fast drag catches up over the following events.
  if (x > _currentSlotPos.x + width && index + 1 < Object().Parent()->ChildCount()) {
    SwapWith(index + 1);
  } else if (x < _currentSlotPos.x - leftMarginBeforeSwap && index > 0) {
    SwapWith(index - 1);
  }
}

void HorizontalDragableButton::OnEndDrag(const PointerEvent&) {
  // The slide may still be moving the neighbour of the last swap; it is finished before the handle
  // is used for this button.
  _slide.Complete();
  SlideToSlot(Object());
  _slide.OnComplete([this] { onEndDragEvent.Emit(); });
}

void HorizontalDragableButton::SwapWith(int siblingIndex) {
  // Puts a neighbour that is still sliding into its slot, as its position is taken for a slot
  // below.
  _slide.Complete();
  SceneObject& neighbour = Object().Parent()->Child(siblingIndex);
  const Vec3 neighbourSlot = neighbour.Position();
  // Must come before the next line, while _currentSlotPos is still the old slot. With slots at 0
  // and 100, the neighbour goes to 0 and the dragged button then owns 100.
  SlideToSlot(neighbour);
  _currentSlotPos = neighbourSlot;
  Object().SetSiblingIndex(siblingIndex);
}

// One handle serves for the button and its neighbours, so callers complete the previous slide
// first; replaced unfinished, it could no longer be completed from here.
void HorizontalDragableButton::SlideToSlot(SceneObject& object) {
  _slide = TweenPosition(object, _currentSlotPos, snapBackToOriginalPosTime).OwnedBy(*this);
}

}  // namespace vlmr
