// A behaviour attached to a scene object. The engine calls its steps; a step that throws is logged
// as an error and the frame goes on.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/handle.h"
#include "engine/base/roster.h"
#include "engine/base/small_pool.h"

namespace vlmr {

class Routine;
class SceneObject;
template <typename T>
class Task;

class Component : public Trackable, public Pooled {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not yet available in a constructor.
  SceneObject& Object() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // True from the enable step to the disable step.
  bool IsActiveAndEnabled() const { return _running; }
  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Runs the task at once to its first wait. It ends when the object is deactivated or this
  // component destroyed; disabling the component does not end it. On an inactive object nothing
  // runs.
  Routine StartRoutine(Task<void> task);
  void StopAllRoutines();

  // Once, when the object is first active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first of the four per-frame steps.
  virtual void OnFirstFrame() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnEndOfFrame() {}
  virtual void OnDisable() {}
  // Only after OnCreate. Handles to everything that goes in the same sweep still work here.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // The object has a new parent, or one of its ancestors has.
  virtual void OnParentChanged() {}
  // A child of the object came, went, changed places, or was activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class Engine;
  friend class SceneObject;
  friend class World;

  enum FrameStep { kFixedUpdate, kUpdate, kLateUpdate, kEndOfFrame, kFrameStepCount };

  // One bit for each per-frame step that T overrides; the others cost nothing.
  template <typename T>
  static constexpr std::uint8_t FrameStepsOf() {
    using Inherited = void (Component::*)();
    return !requires {
      { &T::FixedUpdate } -> std::same_as<Inherited>;
    } << kFixedUpdate | !requires {
      { &T::Update } -> std::same_as<Inherited>;
    } << kUpdate | !requires {
      { &T::LateUpdate } -> std::same_as<Inherited>;
    } << kLateUpdate | !requires {
      { &T::OnEndOfFrame } -> std::same_as<Inherited>;
    } << kEndOfFrame;
  }

  // Runs whichever of the creation, enable and disable steps is due.
  void Synchronize();
  void RunStep(void (Component::*step)());

  // Its places in the world's lists of steps, kept apart from what the steps read.
  struct Seats : Pooled {
    Roster<Component>::Seat firstFrame;
    Roster<Component>::Seat frame[kFrameStepCount];
  };

  SceneObject* _object = nullptr;
  std::unique_ptr<Seats> _seats;  // From the first time that it runs.
  std::uint8_t _frameSteps = 0;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  bool _hasRoutines = false;
};

}  // namespace vlmr
