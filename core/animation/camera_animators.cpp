/*
 * Per-frame updates that write straight into a camera's background colour and lens distortion.
 */
#include "core/animation/camera_animators.h"

#include "engine/scene/engine.h"

namespace vlmr {

void CameraBgHueRotator::Update() {
  auto* camera = Object().Get<Camera>();
  if (!camera) return;
  Hsv hsv = camera->background.ToHsv();
  // Hue is a fraction of a turn, while the speed is in degrees. From 0.75, a step of 108 degrees
  // gives 378 / 360 = 1.05, which wraps to 0.05.
  hsv.hue = Repeat((hsv.hue * 360 + Time().Delta() * RotationSpeed) / 360, 1);
  camera->background = Color::FromHsv(hsv);
}

void LensDistortionAnimatorWrapper::Update() {
  if (!_camera) return;
  _camera->post.distortion = {.intensity = Intensity,
                              .xMultiplier = XMultiplier,
                              .yMultiplier = YMultiplier,
                              .center = Center,
                              .scale = Scale};
}

}  // namespace vlmr
