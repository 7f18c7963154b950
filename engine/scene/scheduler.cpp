/*
 * Runs coroutines in slices. Start advances a task at once to its first wait, and Resume advances
 * those whose wait belongs to the given point. Awaiting a Wait records it and the suspended
 * coroutine in the state that _executing names, so a nested task continues directly in its inner
 * frame.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace vlmr {

struct detail::RoutineState {
  bool IsRunning() const { return !ended && owner.IsAlive(); }

  void End() {
    ended = true;
    // A frame that is on the call stack is destroyed by Advance, once it has suspended.
    if (!executing) std::exchange(task, std::nullopt);
  }

  std::optional<Task<>> task;
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;  // Lives in the innermost frame.
  Lifetime owner;
  bool executing = false;
  bool ended = false;
};

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  // _executing is set only during Advance, so a Wait may be awaited only in a coroutine that the
  // scheduler is running.
  detail::RoutineState& routine = *Service<Scheduler>()._executing;
  routine.innermost = waiting;
  routine.wait = this;
}

bool Routine::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsRunning();
}

void Routine::Stop() {
  if (const auto state = _state.lock()) state->End();
}

Routine Scheduler::Start(const Trackable& owner, Task<> task) {
  const auto routine = std::make_shared<detail::RoutineState>();
  // Taken before the task is moved away; the first resume enters here.
  routine->innermost = task._frame;
  routine->task = std::move(task);
  routine->owner = owner.Life();
  _routines.push_back(routine);
  Advance(*routine);
  return Routine(routine);
}

void Scheduler::Resume(WaitPoint point) {
  // The count is fixed up front: routines started during this pass have had their first slice in
  // Start.
  for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
    detail::RoutineState& routine = *_routines[i];
    if (!routine.IsRunning()) {
      routine.End();
    } else if (routine.wait->Point() == point) {
      Advance(routine);
    }
  }
  std::erase_if(_routines, [](const auto& routine) { return routine->ended; });
}

void Scheduler::Advance(detail::RoutineState& routine) {
  // A routine may start another, so the outer one is put back afterwards.
  detail::RoutineState* outer = std::exchange(_executing, &routine);
  routine.executing = true;
  bool waiting = false;
  RunGuarded("Routine", [&] {
    const bool due = !routine.wait || routine.wait->IsOver();
    // Asked again because IsOver may have stopped the routine or ended its owner.
    if (due && routine.IsRunning()) routine.innermost.resume();
    waiting = !routine.task->_frame.done();
    if (!waiting) routine.task->await_resume();  // Throws what ended the task, if anything did.
  });
  routine.executing = false;
  _executing = outer;
  // With executing cleared, End can now destroy the frame, also when the routine stopped itself
  // while running.
  if (!waiting || !routine.IsRunning()) routine.End();
}

void Scheduler::StopOwnedBy(const Trackable& owner) {
  for (std::size_t i = 0; i < _routines.size(); ++i) {
    if (_routines[i]->owner == owner.Life()) _routines[i]->End();
  }
}

void Scheduler::StopAll() {
  for (std::size_t i = 0; i < _routines.size(); ++i) _routines[i]->End();
}

}  // namespace vlmr
