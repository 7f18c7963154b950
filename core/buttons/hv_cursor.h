// What a gallery knows of its hand cursor. The scene wires the two events to the hand's picture.
#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vlmr {

class HVCursor : public Component {
 public:
  Signal<> onClickEvent;  // In every frame in which the button is held.
  Signal<Vec3> onSetPosition;

  void OnMouseLeftClick() { onClickEvent.Emit(); }
  void SetCursorPosition(Vec3 worldPosition) { onSetPosition.Emit(worldPosition); }
};

}  // namespace vlmr
