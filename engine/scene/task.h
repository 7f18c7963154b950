// The one coroutine type, for routines and awaitable tasks alike. A task does nothing until it is
// started or awaited; then it runs at once to its first wait. Pass parameters by value, and never
// write a task as a capturing lambda: neither would outlive the first wait.
//
//   Task<> Door::Swing(float seconds) {
//     co_await WaitSeconds(seconds);
//     co_await Creak();  // another task
//   }
//   _swing = StartRoutine(Swing(0.5f));
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace vlmr {

// When in the frame a wait is looked at.
enum class WaitPoint { AfterUpdate, AfterFixedStep, EndOfFrame };

// Base of everything but a task that can follow co_await. The scheduler asks it once a frame.
class Wait {
 public:
  virtual ~Wait() = default;
  virtual bool IsOver() = 0;
  virtual WaitPoint Point() const { return WaitPoint::AfterUpdate; }

  bool await_ready() { return IsOver(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() {}
};

namespace detail {

struct RoutineState;

struct PromiseBase {
  struct ReturnToCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
    void await_resume() noexcept {}
    std::coroutine_handle<> caller;
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {caller}; }
  void unhandled_exception() { failure = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

template <typename T>
struct ResultPromise : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  T TakeResult() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
  void return_void() {}
  void TakeResult() {}
};

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::ResultPromise<T> {
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Task() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _frame.promise().caller = caller;
    return _frame;
  }
  T await_resume() {
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    return _frame.promise().TakeResult();
  }

 private:
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Task(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Waits until the condition holds; not at all when it already does.
class WaitUntil final : public Wait {
 public:
  explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return _condition(); }

 private:
  std::function<bool()> _condition;
};

// A started task. Dropping this changes nothing; awaiting it waits until it has ended.
class Routine {
 public:
  Routine() = default;

  bool IsRunning() const;
  // Ends the task and all that it awaits; their locals are destroyed. A routine that stops itself
  // goes on to its next wait.
  void Stop();
  WaitUntil operator co_await() const;

 private:
  friend class Scheduler;
  explicit Routine(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

  std::weak_ptr<detail::RoutineState> _state;
};

// For owners that are not components; a component has StartRoutine of its own.
Routine StartRoutine(const Trackable& owner, Task<> task);

// Waits for scaled time. Even 0 seconds wait for the next frame.
class WaitSeconds : public Wait {
 public:
  explicit WaitSeconds(float seconds) : WaitSeconds(seconds, true) {}
  bool IsOver() override;

 protected:
  WaitSeconds(float seconds, bool scaled);

 private:
  double Now() const;

  bool _scaled;
  double _end;
  std::int64_t _frame;
};

class WaitRealSeconds final : public WaitSeconds {
 public:
  explicit WaitRealSeconds(float seconds) : WaitSeconds(seconds, false) {}
};

class NextFrame final : public WaitSeconds {
 public:
  NextFrame() : WaitSeconds(0, false) {}
};

// Waits until the frame next comes to the given point.
template <WaitPoint kPoint>
class WaitForPoint final : public Wait {
 public:
  bool await_ready() { return false; }
  bool IsOver() override { return true; }
  WaitPoint Point() const override { return kPoint; }
};
using NextFixedStep = WaitForPoint<WaitPoint::AfterFixedStep>;
using EndOfFrame = WaitForPoint<WaitPoint::EndOfFrame>;

// Runs the tasks side by side, started in order, and ends when all have. Stopping it stops them.
Task<> WhenAll(std::vector<Task<>> tasks);

// Lets a caller ask an awaited task to end early and still return to it, which Routine::Stop does
// not. Copies share one flag.
class CancellationSource {
 public:
  void Cancel() { *_cancelled = true; }
  bool IsCancelled() const { return *_cancelled; }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace vlmr
