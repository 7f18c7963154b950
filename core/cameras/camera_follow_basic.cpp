/*
 * Moves its object part of the way to the target plus the offset, then optionally turns it to face
 * the target from the place just reached.
 */
#include "core/cameras/camera_follow_basic.h"

namespace vlmr {
namespace {

// Turns +z to the direction, without roll.
Quat LookAlong(Vec3 direction) {
  // Negates y because a positive pitch tips +z downwards: the direction (0, -1, 1) gives 45
  // degrees.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  const float yaw = std::atan2(direction.x, direction.z);
  return FromEuler(Vec3(pitch, yaw, 0) * kRadToDeg);
}

}  // namespace

void CameraFollowBasic::OnCreate() {
  if (setOffsetOnAwake && target) offset = Object().Position() - target->Position();
}

void CameraFollowBasic::LateUpdate() {
  if (!target) return;
  // With a share of 0.125, a gap of 8 units shrinks to 7 in this frame.
  const Vec3 position = Lerp(Object().Position(), target->Position() + offset, smoothSpeed);
  Object().SetPosition(position);
  if (lookAtTarget) Object().SetRotation(LookAlong(target->Position() - position));
}

}  // namespace vlmr
