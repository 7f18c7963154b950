// A two-sided shape of a painting: its record in the memory game, and the way it moves.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "galleries/suprematism/rules/supr_details.h"

namespace vlmr::ORMSK {

// The sub-meshes of a shape, and its renderer's materials.
inline constexpr int kFrontFace = 0;
inline constexpr int kBackFace = 1;

class SprShape final : public Component, public ShapeRecord {
 public:
  // Degrees about its own x axis.
  static constexpr float kClosed = 0;
  static constexpr float kOpen = 180;

  explicit SprShape(float zAngle) : ZAngle(zAngle) {}

  // Goes on from the present angle, in place of any turn before it.
  Tween TurnTo(float angle, float seconds);
  void CancelTurn() { _turn.Kill(); }
  bool IsTurning() const { return _turn.IsAlive(); }
  float FlipAngle() const { return _flipAngle; }
  void SetFlipAngle(float angle);

  // Lets taps count within a rectangle of that size, in its own units, however it is turned. Where
  // that lies behind another shape, the other one gets the tap.
  void SetReach(Vec2 size);

  // Swells or shrinks to that scale for a moment.
  void Pulse(float scale, float delay = 0);

  float ZAngle;  // Degrees. It stays, however the shape is turned over.

 private:
  void KeepReachStill() const;

  float _flipAngle = kClosed;
  Handle<SceneObject> _reach;
  Tween _turn;
  TweenSequence _pulse;
};

}  // namespace vlmr::ORMSK
