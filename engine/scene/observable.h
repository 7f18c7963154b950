// A shared value that tells its listeners whenever it is written.
//
//   auto& moves = Asset<Observable<int>>("Moves");
//   moves.Follow(*this, [this](int count) { ShowMoves(count); });
#pragma once

#include <utility>

#include "engine/base/signal.h"
#include "engine/scene/data_asset.h"

namespace vlmr {

template <typename T>
class Observable : public DataAsset {
 public:
  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}

  virtual T Value() const { return _value; }
  // Tells the listeners even when the value stays the same.
  void SetValue(T value) {
    _value = value;
    changed.Emit(value);
  }

  // Calls back with the present value now, and then after every write.
  template <typename Callback>
  Connection Follow(const Trackable& owner, Callback callback) {
    callback(Value());
    return changed.Connect(owner, std::move(callback));
  }

  Signal<const T&> changed;

 private:
  T _value{};
};

}  // namespace vlmr
