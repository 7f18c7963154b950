// A panel that shows and hides by switching the canvas on its object, so that its components keep
// running while it is hidden. It starts hidden, unless it has been shown before its creation step.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vlmr {

class Canvas;

class CanvasDisplayObject final : public Component {
 public:
  Canvas& GetCanvas() const;

  // Descendants without a rectangle, such as sprites, are activated and deactivated along with it.
  void Enable(bool enable = true);
  void Disable() { Enable(false); }
  // Hides it, unless it has been shown or hidden before.
  void Register();

  void OnCreate() override { Register(); }

  // Only when the state changes.
  Signal<> onEnable;
  Signal<> onDisable;

 private:
  bool _registered = false;
};

}  // namespace vlmr
