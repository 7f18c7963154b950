// Event assets, and the components that listen to one for as long as they are enabled.
//
//   auto& solved = Asset<IntEvent>("PuzzleSolved");
//   object.Add<IntEventListener>(solved).wiredEventResponse.Connect(wall, &Wall::Unlock);
//   solved.Raise(3);
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/wired_event.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"

namespace vlmr {

template <typename T>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised(const T& item) = 0;
};

template <typename T>
class BaseGameEvent : public DataAsset {
 public:
  // A listener has to unregister before it goes.
  void RegisterListener(IGameEventListener<T>& listener) {
    if (!IsRegistered(&listener)) _eventListeners.push_back(&listener);
  }
  void UnregisterListener(IGameEventListener<T>& listener) {
    std::erase(_eventListeners, &listener);
  }

  // The listener that registered last is called first. One that comes or goes during the raise is
  // not called by the rest of it.
  virtual void Raise(const T& item) {
    const auto snapshot = _eventListeners;
    for (auto listener = snapshot.rbegin(); listener != snapshot.rend(); ++listener) {
      if (IsRegistered(*listener)) (*listener)->OnEventRaised(item);
    }
  }

 private:
  bool IsRegistered(const IGameEventListener<T>* listener) const {
    return std::ranges::find(_eventListeners, listener) != _eventListeners.end();
  }

  std::vector<IGameEventListener<T>*> _eventListeners;
};

// Raised only with one value.
template <typename T>
class ConditionalGameEvent : public BaseGameEvent<T> {
 public:
  void Raise(const T& item) override {
    if (item == condition) BaseGameEvent<T>::Raise(item);
  }

  T condition{};
};

class VoidEvent final : public BaseGameEvent<Void> {
 public:
  using BaseGameEvent::Raise;
  void Raise() { Raise(Void{}); }
};

using IntEvent = BaseGameEvent<int>;
using ConditionalIntEvent = IntEvent;
using StringEvent = BaseGameEvent<std::string>;

template <typename T>
class BaseGameEventListener : public Component, public IGameEventListener<T> {
 public:
  explicit BaseGameEventListener(Handle<BaseGameEvent<T>> gameEvent = {})
      : _gameEvent(std::move(gameEvent)) {}

  const Handle<BaseGameEvent<T>>& GameEvent() const { return _gameEvent; }

  void OnEventRaised(const T& item) override { wiredEventResponse.Emit(item); }
  void OnEnable() override {
    if (_gameEvent) _gameEvent->RegisterListener(*this);
  }
  void OnDisable() override {
    if (_gameEvent) _gameEvent->UnregisterListener(*this);
  }

  Signal<T> wiredEventResponse;

 private:
  Handle<BaseGameEvent<T>> _gameEvent;
};

// Responds to only one value.
template <typename T>
class ConditionalGameEventListener : public BaseGameEventListener<T> {
 public:
  ConditionalGameEventListener(Handle<BaseGameEvent<T>> gameEvent, T awaited)
      : BaseGameEventListener<T>(std::move(gameEvent)), condition(std::move(awaited)) {}

  void OnEventRaised(const T& item) override {
    if (item == condition) BaseGameEventListener<T>::OnEventRaised(item);
  }

  T condition;
};

using IntEventListener = BaseGameEventListener<int>;
using StringEventListener = BaseGameEventListener<std::string>;
using VoidEventListener = BaseGameEventListener<Void>;
using ConditionIntEventListener = ConditionalGameEventListener<int>;

}  // namespace vlmr
