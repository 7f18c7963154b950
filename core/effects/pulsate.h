// Lets its object breathe for as long as it is enabled, and then gives it back its first scale.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vlmr {

class Pulsate final : public Component {
 public:
  explicit Pulsate(float seconds = 0, Vec2 scales = {}, bool relative = false)
      : duration(seconds), scaleMinMax(scales), multiplier(relative) {}

  void OnCreate() override;
  void Update() override;
  void OnDisable() override { SetScale(_startScale); }

  float duration;  // One breath takes pi times as long, in scaled time; 0 holds still.
  Vec2 scaleMinMax;
  bool multiplier;  // The two are factors on the scale at creation, not scales.

 private:
  void SetScale(Vec2 scale);

  Vec2 _startScale;
};

}  // namespace vlmr
