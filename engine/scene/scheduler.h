// Owns the started tasks and resumes each when its wait is over, oldest first.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace vlmr {

class Scheduler {
 public:
  Routine Start(const Trackable& owner, Task<> task);
  void Resume(WaitPoint point);
  void StopOwnedBy(const Trackable& owner);
  void StopAll();
  std::size_t RoutineCount() const { return _routines.size(); }

 private:
  friend class Wait;

  void Advance(detail::RoutineState& routine);

  // Ended routines stay in the list until the next Resume, so that indices hold meanwhile.
  std::vector<std::shared_ptr<detail::RoutineState>> _routines;
  detail::RoutineState* _executing = nullptr;
};

}  // namespace vlmr
