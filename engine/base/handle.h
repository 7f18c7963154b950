// Weak references that read as empty once their target is gone. Game thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace vlmr {

// Tells whether a Trackable still lives. A default one is dead.
class Lifetime {
 public:
  Lifetime() = default;
  bool IsAlive() const { return _alive && *_alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Trackable;
  std::shared_ptr<bool> _alive;
};

// Base of whatever a Handle can point at, and of whatever owns connections, routines or tweens.
// It also serves as a plain member, to give a shorter life to some of those.
class Trackable {
 public:
  Trackable();
  // A copy is a new individual: handles to the original do not follow it.
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }  // NOLINT: nothing is assigned
  virtual ~Trackable();

  const Lifetime& Life() const { return _life; }

 protected:
  // Empties every handle now, ahead of the destructor.
  void Expire() { *_life._alive = false; }

 private:
  Lifetime _life;
};

[[noreturn]] void ThrowEmptyHandle();

// T may be incomplete where the handle is only stored or read.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
  Handle(T& target) : Handle(&target) {}
  // For an interface or a member, which lives as long as the owner does.
  Handle(T& target, const Trackable& owner) : _target(&target), _life(owner.Life()) {}
  template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : _target(other.Get()), _life(other.Life()) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }
  const Lifetime& Life() const { return _life; }

  // Going through an empty handle throws, which the engine logs as an error.
  T& operator*() const {
    if (!_life.IsAlive()) ThrowEmptyHandle();
    return *_target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  Lifetime _life;
};

}  // namespace vlmr
