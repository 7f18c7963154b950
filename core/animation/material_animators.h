// Small components that change the own material of their object's renderer, and do nothing without
// one. Hues count in whole turns.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderer.h"

namespace vlmr {

inline constexpr std::string_view kHueProperty = "_Hue";

// Slides a mesh's texture sideways.
class MoveUVLeftRight final : public Component {
 public:
  explicit MoveUVLeftRight(float moveSpeed = 1) : MoveSpeed(moveSpeed) {}

  void OnCreate() override;
  void Update() override;

  float MoveSpeed;  // Texture widths per second.

 private:
  Handle<Renderer> _renderer;
  Vec2 _offset;
};

// Keeps turning "_Hue", which grows without wrapping.
class HueRotator final : public Component {
 public:
  explicit HueRotator(float degreesPerSecond = 1) : _rotationSpeed(degreesPerSecond) {}

  void OnFirstFrame() override;
  void Update() override;

 private:
  float _rotationSpeed;
  Handle<Renderer> _renderer;
};

// Sets a float of the material once, to a random value from the range times the scale.
class SetRandomShaderFloat : public Component {
 public:
  SetRandomShaderFloat(std::string_view property, Vec2 range, float scale = 1)
      : _shaderVariableRef(property), _randomRange(range), _randomRangeScale(scale) {}

  void OnFirstFrame() override;

 private:
  std::string _shaderVariableRef;
  Vec2 _randomRange;
  float _randomRangeScale;
};

class RandomHueShift final : public SetRandomShaderFloat {
 public:
  RandomHueShift() : SetRandomShaderFloat(kHueProperty, {0, 1}) {}
};

}  // namespace vlmr
