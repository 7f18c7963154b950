/*
 * Turns a shape about its own x axis and shades it by the angle. TurnTo tweens through
 * SetFlipAngle, so each step of a turn also updates colour and reach. The reach is a child object,
 * which has to be turned back whenever the angle changes.
 */
#include "galleries/suprematism/view/spr_shape.h"

#include "engine/animation/tweens.h"
#include "engine/input/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace vlmr::ORMSK {
namespace {

constexpr float kEdgeOnShade = 0.35f;
constexpr float kReachDepth = 0.01f;  // Behind the shapes.

}  // namespace

Tween SprShape::TurnTo(float angle, float seconds) {
  CancelTurn();
  return _turn =
             TweenProperty(*this, &SprShape::FlipAngle, &SprShape::SetFlipAngle, angle, seconds);
}

void SprShape::SetFlipAngle(float angle) {
  _flipAngle = angle;
  Object().SetLocalRotation(AngleAxis(ZAngle, {0, 0, 1}) * AngleAxis(angle, {1, 0, 0}));
  KeepReachStill();

  // Nothing is lit, so the shape darkens itself as it leans away.
  if (auto* renderer = Object().Get<MeshRenderer>()) {
    // Face on, at 0 or 180 degrees, the light is 1; at 60 it is 0.825, and edge on, at 90, it is
    // 0.65.
    const float light = 1 - kEdgeOnShade * (1 - std::abs(std::cos(angle * kDegToRad)));
    renderer->SetColor({light, light, light, renderer->GetColor().a});
  }
}

void SprShape::SetReach(Vec2 size) {
  if (!_reach) _reach = Object().AddChild("Reach");
  _reach->GetOrAdd<BoxCollider2D>().size = size;
  KeepReachStill();
}

void SprShape::KeepReachStill() const {
  if (!_reach) return;
  // This cancels the parent's flip, so only ZAngle is left and the offset stays behind the shape.
  const auto turnBack = AngleAxis(-_flipAngle, {1, 0, 0});
  _reach->SetLocalRotation(turnBack);
  _reach->SetLocalPosition(turnBack * Vec3(0, 0, kReachDepth));
}

void SprShape::Pulse(float scale, float delay) {
  // A pulse cut short leaves the scale where it was; the new one still ends at 1.
  _pulse.Kill();
  _pulse = TweenSequence(*this);
  _pulse.AppendInterval(delay)
      .Append(TweenScale(Object(), Vec3(scale), 0.1f))
      .Append(TweenScale(Object(), Vec3(1), 0.3f).SetEase(Ease::OutBack));
}

}  // namespace vlmr::ORMSK
