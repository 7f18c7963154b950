// Small components that animate a camera's picture.
#pragma once

#include "engine/render/camera.h"

namespace vlmr {

// Keeps turning the hue of the background of its object's camera.
class CameraBgHueRotator final : public Component {
 public:
  void Update() override;

  float RotationSpeed = 1;  // Degrees per second.
};

// Copies its fields into a camera's lens distortion in every frame, for a clip to drive them.
class LensDistortionAnimatorWrapper final : public Component {
 public:
  explicit LensDistortionAnimatorWrapper(Handle<Camera> camera) : _camera(std::move(camera)) {}

  void Update() override;

  float Intensity = 0;
  float XMultiplier = 0;
  float YMultiplier = 0;
  Vec2 Center{0.5f, 0.5f};
  float Scale = 1;

 private:
  Handle<Camera> _camera;
};

}  // namespace vlmr
