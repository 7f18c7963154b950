// Small components that keep their object moving, in scaled time.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vlmr {

// Keeps figures that share a clip from moving in step. It needs an Animator on its object.
class RandomAnimationSpeedAndOffset final : public Component {
 public:
  explicit RandomAnimationSpeedAndOffset(Vec2 speedMinMax = {1, 1})
      : AnimationSpeedMinMax(speedMinMax) {}

  // Draws the animator's "Speed" and "CycleOffset" anew.
  void Reset();

  void OnEnable() override { Reset(); }
  void OnFirstFrame() override { Reset(); }

  Vec2 AnimationSpeedMinMax;
};

// Walks along the world's x axis, and faces the way it goes.
class AutoMove final : public Component {
 public:
  explicit AutoMove(float moveSpeed = 0) : MoveSpeed(moveSpeed) {}

  void Update() override;

  float MoveSpeed;  // Units per second.
  bool MovingRight = true;
};

// Slides along x within a period to the right of where it was enabled, at z = 0.
class ScrollLoop final : public Component {
 public:
  static constexpr double kPeriod = 20;  // Units.

  void OnEnable() override;
  void Update() override;

  float ScrollSpeed = -5;  // Units per second.

 private:
  Vec2 _startPos;
};

}  // namespace vlmr
