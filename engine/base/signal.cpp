/*
 * Keeps a signal's callbacks as shared slots that are first marked as ended and erased later.
 * Disconnecting only clears a flag, and CallEach skips slots whose flag is cleared or whose owner
 * is gone. Add does the erasing, but only while no emission runs, so that indices and running
 * callbacks stay valid.
 */
#include "engine/base/signal.h"

#include <algorithm>
#include "engine/base/log.h"

namespace vlmr {

struct SignalBase::State {
  // Slots stay in place, and their callbacks alive, for as long as an emission runs.
  void DropEnded() {
    if (emissions == 0) std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
  }

  std::vector<std::shared_ptr<detail::Slot>> slots;
  int emissions = 0;
};

void Connection::Disconnect() {
  if (const auto slot = _slot.lock()) slot->connected = false;
}

bool Connection::IsConnected() const {
  const auto slot = _slot.lock();
  return slot && slot->IsLive();
}

// Marking the slots also stops an emission that is still running and holds the state.
SignalBase::~SignalBase() { DisconnectAll(); }

void SignalBase::Disconnect(const Trackable& owner) {
  if (!_state) return;
  for (const auto& slot : _state->slots) {
    if (slot->owner == owner.Life()) slot->connected = false;
  }
}

void SignalBase::DisconnectAll() {
  if (!_state) return;
  for (const auto& slot : _state->slots) slot->connected = false;
}

bool SignalBase::HasListeners() const {
  return _state && std::ranges::any_of(_state->slots, &detail::Slot::IsLive);
}

Connection SignalBase::Add(const Trackable& owner, std::shared_ptr<detail::Slot> slot) {
  if (!_state) _state = std::make_shared<State>();
  _state->DropEnded();
  slot->owner = owner.Life();
  return Connection(_state->slots.emplace_back(std::move(slot)));
}

void SignalBase::CallEach(void (*call)(detail::Slot&, void*), void* context,
                          std::string_view place) const {
  if (!_state) return;
  struct Emission {
    // The shared copy keeps the slots alive if a callback destroys the signal.
    explicit Emission(std::shared_ptr<State> of) : state(std::move(of)) { ++state->emissions; }
    ~Emission() { --state->emissions; }
    std::shared_ptr<State> state;
  };
  const Emission emission(_state);
  const auto& slots = emission.state->slots;
  // Indexed with a fixed count, because a callback may connect and so reallocate the vector.
  for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
    if (!slots[i]->IsLive()) continue;
    const auto step = [&] { call(*slots[i], context); };
    place.empty() ? step() : RunGuarded(place, step);
  }
}

}  // namespace vlmr
