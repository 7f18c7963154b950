// Grows its object under the pointer and shrinks it under a press, in unscaled time.
#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

// Enter and exit record where the pointer is, and the release reads that to choose its target
// scale.
class ScaleOnHover final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler {
 public:
  // At once.
  void ScaleReset();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // These settings are read when a jump or tween starts, so a change shows from the next one.
  Vec3 normalScale{1};
  Vec3 hoveredScale{1.05f};
  Vec3 pressedScale{0.95f};
  float scaleDuration = 0.1f;
  Ease scaleEaseType = Ease::OutQuint;

 private:
  void JumpTo(Vec3 scale);
  void TweenTo(Vec3 scale);

  Tween _scaleTween;
  // Stays set until the release, so a second press before it starts no new shrink.
  bool _pressed = false;
  bool _inside = false;
};

}  // namespace vlmr
