// Long work divided over frames. The work awaits NextFrameIfOver() after each of its steps: once
// the slice has lasted longer than its milliseconds, that waits for the next frame and begins a new
// slice there. Below 0 each step has a frame of its own; with no bound the work never waits, and
// RunAtOnce gives its result.
//
//   Task<> Forest::Grow(TimeSlice slice) {
//     while (IsGrowing()) {
//       GrowOnePass();
//       co_await slice.NextFrameIfOver();
//     }
//   }
#pragma once

#include <coroutine>
#include <limits>
#include <optional>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/task.h"

namespace vlmr {

class TimeSlice {
 public:
  static constexpr double kNoBound = std::numeric_limits<double>::infinity();

  explicit TimeSlice(double milliseconds) : _milliseconds(milliseconds), _watch(Time()) {}

  bool IsOver() const { return _watch.Seconds() * 1000 > _milliseconds; }

  class End {
   public:
    explicit End(TimeSlice& slice) : _slice(&slice) {}
    bool await_ready() const { return !_slice->IsOver(); }
    void await_suspend(std::coroutine_handle<> waiting) { _frame.emplace().await_suspend(waiting); }
    void await_resume() {
      if (_frame) _slice->_watch.Restart();
    }

   private:
    TimeSlice* _slice;
    std::optional<NextFrame> _frame;
  };
  End NextFrameIfOver() { return End(*this); }

 private:
  double _milliseconds;
  Stopwatch _watch;
};

namespace detail {

template <typename T>
Task<> KeepResult(Task<T> task, std::optional<T>* result) {
  result->emplace(co_await task);
}

}  // namespace detail

// For a task that never waits, such as work in a slice with no bound. Empty if it did wait: it is
// then stopped where it waited.
template <typename T>
std::optional<T> RunAtOnce(Task<T> task) {
  std::optional<T> result;
  const Trackable owner;
  StartRoutine(owner, detail::KeepResult(std::move(task), &result));
  return result;
}

}  // namespace vlmr
