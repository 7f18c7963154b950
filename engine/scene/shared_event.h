// A signal and a test with names, through which objects work together without holding each other.
//
//   Asset<SharedEvent<int>>("LevelRequested").Connect(generator, &Generator::CreateLevel);
//   Asset<SharedEvent<int>>("LevelRequested").Emit(3);
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/data_asset.h"

namespace vlmr {

template <typename... Args>
class SharedEvent final : public DataAsset, public Signal<Args...> {};

template <typename... Args>
class SharedCondition : public DataAsset {
 public:
  virtual bool Call(Args... args) const = 0;
};

}  // namespace vlmr
