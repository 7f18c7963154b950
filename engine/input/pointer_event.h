// What a pointer tells the objects under it. A component derives from the interfaces that it wants:
//
//   class Knob : public Component, public IDragHandler {
//     void OnDrag(const PointerEvent& event) override { Turn(event.delta.x); }
//
// An event goes to the hit object or its nearest ancestor with an enabled handler for it, and there
// to all such handlers. For a callback without a class, see EventTrigger.
#pragma once

#include "engine/input/key.h"
#include "engine/input/raycaster.h"

namespace vlmr {

// The pointer id of the left mouse button; right and middle are -2 and -3, fingers count from 0.
inline constexpr int kMousePointerId = -1;

struct PointerEvent {
  int pointerId = kMousePointerId;
  MouseButton button = MouseButton::Left;  // Left for a finger.
  Vec2 position;                           // Screen pixels from the lower left.
  Vec2 delta;                              // Since the last frame.
  Vec2 scrollDelta;                        // Wheel notches.
  PointerHit hit;                          // What is under the pointer now.

  Vec2 pressPosition;
  PointerHit pressHit;
  Handle<SceneObject> pressObject;  // Got the down, and will get the up.
  Handle<SceneObject> clickObject;
  Handle<SceneObject> dragObject;
  int clickCount = 0;  // 2 for the second of two quick presses on one object, and so on.
  // False once the press has turned into another object's drag or was called off. Whoever acts on
  // pointer-up must look at this.
  bool canClick = false;
  bool dragging = false;

  bool IsTouch() const { return pointerId >= 0; }
  bool IsPrimaryButton() const { return button == MouseButton::Left; }
};

enum class PointerEventType {
  Enter,
  Exit,
  Down,
  Up,
  Click,
  PotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
  Count
};

// Enter and exit go to the hit object and all its ancestors. A finger enters as it comes down and
// exits after it is lifted.
struct IPointerEnterHandler {
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct IPointerExitHandler {
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};
struct IPointerDownHandler {
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};
// Goes to the object that took the down, wherever the pointer is; early when another object's drag
// begins.
struct IPointerUpHandler {
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};
// After the up, before the end of a drag. Every mouse button clicks.
struct IPointerClickHandler {
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};
// The other steps of a drag go to the object that has the drag handler.
struct IDragHandler {
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}  // At the press.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};
// A drag ends over this object.
struct IDropHandler {
  virtual void OnDrop(const PointerEvent& event) = 0;
};
struct IScrollHandler {
  virtual void OnScroll(const PointerEvent& event) = 0;
};

// For an object with a collider: the mouse, never a finger, comes over it or leaves it. These come
// whichever input module is at work.
struct IMouseOverHandler {
  virtual void OnMouseEnter() = 0;
  virtual void OnMouseExit() = 0;
};

// A press on an object with this handler selects it; a press elsewhere deselects it. The selected
// object gets the keyboard, unless text entry is on.
struct ISelectionHandler {
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnSubmit() {}                       // Enter.
  virtual void OnCancel() {}                       // Escape.
  virtual void OnNavigate(Vec2i /*direction*/) {}  // An arrow key.
};

}  // namespace vlmr
