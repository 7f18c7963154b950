/*
 * Brings a component's steps in line with its state. Changes of state lead to Synchronize, which
 * creates, enables or disables it as needed and moves its seats in the world's step lists. Flags
 * change before the step they stand for runs, because a step may call back into here.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace vlmr {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled && _object) Synchronize();
}

void Component::DestroyComponent() { TheWorld()._doomedComponents.emplace_back(this); }

Routine Component::StartRoutine(Task<> task) {
  if (_destroyed || !_object->IsActiveInHierarchy()) return {};
  // Set before the task runs, so that a task that deactivates its own object is still stopped.
  _hasRoutines = true;
  return vlmr::StartRoutine(*this, std::move(task));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Service<Scheduler>().StopOwnedBy(*this);
}

void Component::Synchronize() {
  World& world = TheWorld();
  if (world._assembling) {
    world._unassembled.push_back(this);
    return;
  }
  // Asked anew after each step, which may have changed the answer.
  const auto isLive = [this] { return !_destroyed && _object->IsActiveInHierarchy(); };
  if (!isLive()) {
    StopAllRoutines();
  } else if (!std::exchange(_created, true)) {
    // A throw here is only logged; the component counts as created and can still be enabled.
    RunStep(&Component::OnCreate);
  }

  const bool running = _enabled && isLive();
  if (std::exchange(_running, running) == running) return;
  if (running && !_seats) _seats = std::make_unique<Seats>();
  if (_seats) {
    _seats->firstFrame.Leave();
    if (running && !_started) world._awaitingFirstFrame.Join(*this, _seats->firstFrame);
    for (int step = 0; step < kFrameStepCount; ++step) {
      _seats->frame[step].Leave();
      // A mask of 6 joins Update and LateUpdate.
      if (running && (_frameSteps >> step & 1))
        world._frameSteps[step].Join(*this, _seats->frame[step]);
    }
  }
  // Comes last: if OnEnable disables the component, the nested call must find the seats taken to
  // give them up.
  RunStep(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunStep(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& failure) {
    LogError("[{}] {} (on {})", TypeName(typeid(*this)), failure.what(), _object->Path());
  }
}

}  // namespace vlmr
