/*
 * Turns pointer events into scale changes of one object, either at once or by a tween. Both ways
 * kill the running tween first, so two never compete for the scale.
 */
#include "core/effects/scale_on_hover.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void ScaleOnHover::ScaleReset() { JumpTo(normalScale); }

void ScaleOnHover::OnPointerEnter(const PointerEvent&) {
  _inside = true;
  TweenTo(hoveredScale);
}

void ScaleOnHover::OnPointerExit(const PointerEvent&) {
  _inside = false;
  TweenTo(normalScale);
}

void ScaleOnHover::OnPointerDown(const PointerEvent&) {
  JumpTo(hoveredScale);
  if (!std::exchange(_pressed, true)) TweenTo(pressedScale);
}

// A release after the pointer has left goes back to normalScale, since OnPointerExit has cleared
// _inside.
void ScaleOnHover::OnPointerUp(const PointerEvent&) {
  _pressed = false;
  TweenTo(_inside ? hoveredScale : normalScale);
}

void ScaleOnHover::JumpTo(Vec3 scale) {
  _scaleTween.Kill();
  Object().SetLocalScale(scale);
}

void ScaleOnHover::TweenTo(Vec3 scale) {
  _scaleTween.Kill();
  _scaleTween = TweenScale(Object(), scale, scaleDuration);
  _scaleTween.SetEase(scaleEaseType).SetClock(TweenClock::Unscaled);
}

}  // namespace vlmr
