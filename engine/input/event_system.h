// Finds what is under each pointer, across canvases and colliders, has the input module send the
// events, and knows which object is selected. It is always there; no scene has to set it up.
//
//   if (SceneObject* object = Service<EventSystem>().ObjectUnderPrimaryPointer()) ...
#pragma once

#include <array>
#include <span>

#include "engine/input/pointer.h"

namespace vlmr {

class InputModule;

class EventSystem : public Trackable {
 public:
  EventSystem();

  // The frontmost hit at a screen point; its object is empty when there is none.
  PointerHit Raycast(Vec2 screenPoint);
  // As of this frame's start. A finger still answers in the frame in which it is lifted.
  SceneObject* ObjectUnderPointer(int pointerId) const;
  SceneObject* ObjectUnderPrimaryPointer() const;

  // An object that is deactivated loses the selection.
  SceneObject* Selected() const { return _selected.Get(); }
  void Select(SceneObject* object);

  // In pixels: how far a press must move to become a drag. It grows with the screen.
  float DragThreshold() const;

  // For input modules.
  InputModule* CurrentModule();
  Pointer& Mouse(MouseButton button) { return _mouse[static_cast<int>(button)]; }
  Pointer& Finger(int fingerId) { return _fingers.at(fingerId); }

 private:
  friend class InputModule;
  friend class Raycaster;

  void Process();
  void TrackMouse();
  void TrackFingers();
  void UpdateMouseOver();
  void RunModule();

  Roster<Raycaster> _raycasters;
  Roster<InputModule> _modules;
  Roster<InputModule> _enabledModules;
  std::array<Pointer, static_cast<int>(MouseButton::Count)> _mouse;
  std::array<Pointer, Input::kMaxTouches> _fingers;
  Handle<InputModule> _lastModule;
  Handle<SceneObject> _selected;
  Handle<SceneObject> _mouseOver;
};

}  // namespace vlmr
