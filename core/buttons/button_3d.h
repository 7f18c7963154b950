// A click target in the world. Its object, or one below it, needs a collider of either kind.
//
//   sign.Add<BoxCollider3D>();
//   sign.Add<Button3D>().AddListener(*this, [this] { Choose(); });
#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

class Button3D : public Component, public IPointerClickHandler {
 public:
  Signal<> onButtonClick;
  // While false it still takes clicks, and drops them.
  bool enabled = true;

  Connection AddListener(const Trackable& owner, std::function<void()> listener) {
    return onButtonClick.Connect(owner, std::move(listener));
  }
  void RemoveListener(const Trackable& owner) { onButtonClick.Disconnect(owner); }
  void RemoveAllListeners() { onButtonClick.DisconnectAll(); }

  void OnPointerClick(const PointerEvent& /*event*/) override {
    if (enabled) onButtonClick.Emit();
  }
};

}  // namespace vlmr
