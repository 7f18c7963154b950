/*
 * Builds waits and groups on top of the scheduler; awaiting a Routine polls until it no longer
 * runs.
 */
#include "engine/scene/task.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scheduler.h"

namespace vlmr {

WaitUntil Routine::operator co_await() const {
  return WaitUntil([routine = *this] { return !routine.IsRunning(); });
}

Routine StartRoutine(const Trackable& owner, Task<> task) {
  return Service<Scheduler>().Start(owner, std::move(task));
}

WaitSeconds::WaitSeconds(float seconds, bool scaled)
    : _scaled(scaled), _end(Now() + seconds), _frame(Time().Frame()) {}

// The frame test makes even a wait of 0 seconds last into a later frame.
bool WaitSeconds::IsOver() { return Time().Frame() > _frame && Now() >= _end; }

double WaitSeconds::Now() const { return _scaled ? Time().Now() : Time().UnscaledNow(); }

Task<> WhenAll(std::vector<Task<>> tasks) {
  struct Group {
    // The group lives in the coroutine's frame, so stopping WhenAll early also stops its members.
    ~Group() { std::ranges::for_each(routines, &Routine::Stop); }
    Trackable owner;
    std::vector<Routine> routines;
  } group;
  // All start before the first is awaited, so they run side by side.
  for (Task<>& task : tasks) group.routines.push_back(StartRoutine(group.owner, std::move(task)));
  for (const Routine& routine : group.routines) co_await routine;
}

}  // namespace vlmr
