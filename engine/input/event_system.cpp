/*
 * Each frame, in the pointer phase, refreshes the mouse buttons and fingers from the input and the
 * hit under them, then lets the current module act on them. Tracking comes before the mouse-over
 * and the module because both work from the hits it stores. The selection has its own path: Select
 * swaps the object and tells the handlers on both sides.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/input/collider.h"
#include "engine/input/dispatch.h"
#include "engine/input/input_module.h"
#include "engine/platform/display.h"

namespace vlmr {

using detail::ForEachHandler;

EventSystem::EventSystem() {
  // Asks for the input first, so that its own frame step is connected before Process reads its
  // state.
  TheInput();
  Engine::Current().On(FramePhase::Pointer).Connect(*this, &EventSystem::Process);
}

PointerHit EventSystem::Raycast(Vec2 screenPoint) {
  PointerHit front;
  _raycasters.ForEach([&](Raycaster& raycaster) {
    const std::optional<PointerHit> hit = raycaster.Raycast(screenPoint);
    // Where neither of two hits is behind the other, the raycaster visited later wins.
    if (hit && (!front.object || !hit->IsBehind(front))) front = *hit;
  });
  return front;
}

SceneObject* EventSystem::ObjectUnderPointer(int pointerId) const {
  // Mouse ids count down from kMousePointerId, so kMousePointerId - 1 gives index 1, the right
  // button. An index past the end answers null.
  const auto objectUnder = [](std::span<const Pointer> pointers, int index) {
    return index < std::ssize(pointers) ? pointers[index].Event().hit.object.Get() : nullptr;
  };
  return pointerId >= 0 ? objectUnder(_fingers, pointerId)
                        : objectUnder(_mouse, kMousePointerId - pointerId);
}

SceneObject* EventSystem::ObjectUnderPrimaryPointer() const {
  return ObjectUnderPointer(TheInput().PrimaryFinger().value_or(kMousePointerId));
}

void EventSystem::Select(SceneObject* object) {
  if (_selected == object) return;
  // Stored before the handlers run, so an OnDeselect that asks for the selection already sees the
  // new one.
  const Handle<SceneObject> previous = std::exchange(_selected, object);
  ForEachHandler<ISelectionHandler>(previous.Get(), [](auto& handler) { handler.OnDeselect(); });
  // An OnDeselect may have selected something else; that call has sent its own OnSelect, so this
  // object gets none.
  if (_selected != object) return;
  ForEachHandler<ISelectionHandler>(object, [](auto& handler) { handler.OnSelect(); });
}

float EventSystem::DragThreshold() const {
  // At 1920 by 1080 the shorter side gives 1080 * 10 / 720 = 15 pixels.
  constexpr float kShareOfShorterSide = 10.0f / 720;
  const Vec2 screen = Service<Display>().Size();
  return std::min(screen.x, screen.y) * kShareOfShorterSide;
}

InputModule* EventSystem::CurrentModule() {
  InputModule* last = nullptr;
  _enabledModules.ForEach([&](InputModule& module) { last = &module; });
  return last;
}

void EventSystem::Process() {
  if (_selected && !_selected->IsActiveInHierarchy()) Select(nullptr);
  TrackMouse();
  TrackFingers();
  UpdateMouseOver();
  RunModule();
}

void EventSystem::TrackMouse() {
  const Input& input = TheInput();
  if (!input.IsMousePresent()) {
    for (Pointer& button : _mouse) button.Withdraw();
    return;
  }
  const PointerHit hit = Raycast(input.MousePosition());
  for (int i = 0; i < std::ssize(_mouse); ++i) {
    const ButtonState state = input.Mouse(static_cast<MouseButton>(i));
    _mouse[i].Track(kMousePointerId - i, input.MousePosition(), state, hit);
  }
}

void EventSystem::TrackFingers() {
  const std::span<const Touch> touches = TheInput().Touches();
  for (int id = 0; id < std::ssize(_fingers); ++id) {
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [id](const Touch& other) { return other.fingerId == id; });
    // A new finger can take over an id in the frame after it was lifted. Withdrawing first ends
    // the old finger's hover and keeps its position out of the new one's delta.
    if (touch == touches.end() || touch->pressed) _fingers[id].Withdraw();
    if (touch == touches.end()) continue;
    _fingers[id].Track(id, touch->position, *touch, Raycast(touch->position));
  }
}

void EventSystem::UpdateMouseOver() {
  SceneObject* over = ObjectUnderPointer(kMousePointerId);
  while (over && !detail::HasHandler<Collider>(over)) over = over->Parent();
  if (_mouseOver == over) return;
  const Handle<SceneObject> previous = std::exchange(_mouseOver, over);
  ForEachHandler<IMouseOverHandler>(previous.Get(), [](auto& handler) { handler.OnMouseExit(); });
  ForEachHandler<IMouseOverHandler>(over, [](auto& handler) { handler.OnMouseEnter(); });
}

void EventSystem::RunModule() {
  // Disabled modules count here too, so a scene that has only those gets no events instead of the
  // standard ones.
  if (_modules.Size() == 0) return StandardInputModule::ProcessAll(*this);

  InputModule* const module = CurrentModule();
  if (!module || _lastModule != module) {
    // A press that is under way is the next module's to finish, if there is one.
    for (const std::span<Pointer> pointers : {std::span<Pointer>(_mouse), {_fingers}}) {
      for (Pointer& pointer : pointers) {
        if (!module) pointer.CancelPress();
        // A pointer that is still down keeps its hover along with its press; the others start
        // afresh with the next module.
        if (!pointer.IsDown()) pointer.Unhover();
      }
    }
  }
  _lastModule = module;
  if (module) module->Process(*this);
}

}  // namespace vlmr
