// Trails a target, by a share of the remaining way in every frame, however long that takes.
#pragma once

#include "engine/scene/scene_object.h"

namespace vlmr {

class CameraFollowBasic final : public Component {
 public:
  explicit CameraFollowBasic(SceneObject* followed = nullptr) : target(followed) {}

  void OnCreate() override;
  void LateUpdate() override;

  Handle<SceneObject> target;
  float smoothSpeed = 0.125f;  // The share, from 0 to 1.
  Vec3 offset;
  bool setOffsetOnAwake = false;  // Keeps the distance at which it is created.
  bool lookAtTarget = false;
};

}  // namespace vlmr
