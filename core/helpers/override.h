// Gives a setting another value for as long as it lives. The setting's owner may go first.
//
//   const Override noSlide(manager, manager.slideSeconds, 0.0f);
#pragma once

#include <utility>

#include "engine/base/handle.h"

namespace vlmr {

template <typename T>
class Override {
 public:
  Override(const Trackable& owner, T& setting, T value)
      : _setting(setting, owner), _before(std::exchange(setting, value)) {}
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;
  ~Override() {
    if (T* setting = _setting.Get()) *setting = _before;
  }

 private:
  Handle<T> _setting;
  T _before;
};

}  // namespace vlmr
