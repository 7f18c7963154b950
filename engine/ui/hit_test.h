// What the pointer can hit on a canvas: the rectangle of an object with an enabled HitTarget.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vlmr {

class Canvas;

// For components. Images, controls and scroll views are targets.
struct HitTarget {
  virtual ~HitTarget() = default;

  bool raycastTarget = true;  // Otherwise the pointer goes through.
};

// Catches the pointer without drawing anything.
class HitArea final : public Component, public HitTarget {};

// Where the ray meets the plane of the object's x and y axes.
std::optional<float> DistanceToPlane(const SceneObject& object, const Ray& ray);
std::optional<Vec2> LocalPointOnRay(const SceneObject& object, const Ray& ray);

// The target drawn last, leaving out what masks, groups and hidden canvases shield, and what
// belongs to an inner canvas that is sorted by itself.
SceneObject* FindFrontmostTarget(const Canvas& canvas, const Ray& ray);

}  // namespace vlmr
