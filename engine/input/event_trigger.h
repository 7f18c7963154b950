// Pointer events as signals. It handles just the kinds that have a listener; the others pass on to
// the object's ancestors.
//
//   door.GetOrAdd<EventTrigger>().On(PointerEventType::Click).Connect(*this, [this] { Open(); });
#pragma once

#include <array>

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

class EventTrigger : public Component {
 public:
  Signal<const PointerEvent&>& On(PointerEventType type) {
    return _signals[static_cast<int>(type)];
  }
  void DisconnectAll() {
    for (auto& signal : _signals) signal.DisconnectAll();
  }

 private:
  std::array<Signal<const PointerEvent&>, static_cast<int>(PointerEventType::Count)> _signals;
};

}  // namespace vlmr
