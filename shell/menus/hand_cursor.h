// The gloved hand that stands in for the system's cursor. It follows the setting HandCursorEnabled
// and the pointer by itself, through the HVCursor beside it; a gallery need not drive it.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class HVCursor;

class HandCursor final : public Component {
 public:
  HandCursor(HVCursor& cursor, SceneObject& hand);

  // The system's cursor shows exactly when this one is off.
  void EnableHandCursor(bool enabled);
  bool IsInUse() const { return _inUse; }

  void OnCreate() override;
  void LateUpdate() override;

  // When set, the hand goes away after the pointer has been still for so many seconds.
  std::optional<float> timeBeforeCursorHide;

 private:
  Handle<HVCursor> _cursor;
  Handle<SceneObject> _hand;
  Vec2 _lastPosition;
  float _stillSeconds = 0;
  bool _inUse = false;
};

// On an overlay canvas.
HandCursor& AddHandCursor(SceneObject& canvas);

}  // namespace vlmr
