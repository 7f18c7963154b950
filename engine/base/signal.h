// A list of callbacks, called in the order in which they were connected. Every connection has an
// owner and ends with it. A callback may connect, disconnect, emit again or destroy the signal; one
// connected during an emission is first called by the next one.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <string_view>
#include "engine/base/handle.h"

namespace vlmr {

namespace detail {

struct Slot {
  virtual ~Slot() = default;
  bool IsLive() const { return connected && owner.IsAlive(); }

  Lifetime owner;
  bool connected = true;
};

}  // namespace detail

// Lets one connection be ended early. Dropping it changes nothing.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}

  void Disconnect();
  bool IsConnected() const;

 private:
  std::weak_ptr<detail::Slot> _slot;
};

// The part of a signal that does not depend on its arguments.
class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(SignalBase&&) = default;
  SignalBase& operator=(SignalBase&&) = delete;
  ~SignalBase();

  void Disconnect(const Trackable& owner);
  void DisconnectAll();
  bool HasListeners() const;

 protected:
  Connection Add(const Trackable& owner, std::shared_ptr<detail::Slot> slot);
  // With a place, failures are logged under that name instead of being thrown.
  void CallEach(void (*call)(detail::Slot&, void*), void* context, std::string_view place) const;

 private:
  struct State;
  std::shared_ptr<State> _state;  // Made by the first connection; an emission keeps it alive.
};

template <typename... Args>
class Signal : public SignalBase {
 public:
  // The callback takes all of the arguments or none.
  template <typename Callback>
    requires(!std::is_member_function_pointer_v<Callback>)
  Connection Connect(const Trackable& owner, Callback callback) {
    auto slot = std::make_shared<TypedSlot>();
    if constexpr (std::is_invocable_v<Callback&, Args...>) {
      slot->call = std::move(callback);
    } else {
      slot->call = [callback = std::move(callback)](Args...) mutable { callback(); };
    }
    return Add(owner, std::move(slot));
  }

  // Connects one of the owner's own operations.
  template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
  Connection Connect(Owner& owner, Method method) {
    if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
      return Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    } else {
      return Connect(owner, [&owner, method] { (owner.*method)(); });
    }
  }

  // A callback that throws ends the emission.
  void Emit(Args... args) const { Deliver({}, args...); }
  // For callbacks that know nothing of each other: one that throws is logged, and the rest go on.
  void EmitGuarded(std::string_view place, Args... args) const { Deliver(place, args...); }

 private:
  struct TypedSlot : detail::Slot {
    std::function<void(Args...)> call;
  };

  void Deliver(std::string_view place, Args&... args) const {
    auto call = [&](detail::Slot& slot) { static_cast<TypedSlot&>(slot).call(args...); };
    using Call = decltype(call);
    CallEach([](detail::Slot& slot, void* context) { (*static_cast<Call*>(context))(slot); }, &call,
             place);
  }
};

}  // namespace vlmr
