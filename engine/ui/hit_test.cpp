/*
 * Finds what a ray hits by walking the canvas's objects from last child to first, children before
 * their parent, so the first that passes is the one in front. A candidate needs the ray within its
 * rectangle, an enabled target, and nothing from itself up to the root that shields it.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace vlmr {

namespace {

// Not of unit length. It is zero when the x or y axis is scaled to nothing.
Vec3 NormalOf(const Mat4& matrix) { return Cross(Vec3(matrix[0]), Vec3(matrix[1])); }

bool IsWithinRect(const SceneObject& object, const Rect& rect, const Ray& ray) {
  const std::optional<Vec2> point = LocalPointOnRay(object, ray);
  return point && rect.Contains(*point);
}

bool IsTarget(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    const auto* target = dynamic_cast<const HitTarget*>(component.get());
    if (target && target->raycastTarget && component->IsEnabled()) return true;
  }
  return false;
}

bool Shields(const SceneObject& object, const Ray& ray) {
  const auto* canvas = object.Get<Canvas>();
  if (canvas && !canvas->IsEnabled()) return true;
  const auto* group = object.Get<CanvasGroup>();
  if (group && group->IsEnabled() && !group->blocksRaycasts) return true;
  const auto* mask = object.Get<Mask>();
  return mask && mask->IsEnabled() && !IsWithinRect(object, *mask->DrawClip(), ray);
}

bool IsReachable(const SceneObject& target, const Canvas& canvas, const Ray& ray) {
  bool belowCanvas = true;
  // Climbs past the canvas to the root, so groups, masks and canvases above it count too. Only own
  // sorting is looked for strictly below the canvas.
  for (const SceneObject* object = &target; object; object = object->Parent()) {
    if (Shields(*object, ray)) return false;
    if (object == &canvas.Object()) belowCanvas = false;
    const Canvas* inner = belowCanvas ? object->Get<Canvas>() : nullptr;
    if (inner && inner->overrideSorting) return false;
  }
  return true;
}

// Geometry is tested first: few rectangles are under the pointer, and the rest costs more.
SceneObject* Search(SceneObject& object, const Canvas& canvas, const Ray& ray) {
  if (!object.IsActiveSelf()) return nullptr;
  // Children are searched even when the ray misses the parent, as they may reach beyond its
  // rectangle.
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (SceneObject* found = Search(object.Child(i), canvas, ray)) return found;
  }
  const auto* rect = object.Get<RectTransform>();
  const bool hit = rect && IsWithinRect(object, rect->LocalRect(), ray) && IsTarget(object) &&
                   IsReachable(object, canvas, ray);
  return hit ? &object : nullptr;
}

}  // namespace

std::optional<float> DistanceToPlane(const SceneObject& object, const Ray& ray) {
  const Mat4& matrix = object.LocalToWorld();
  const Vec3 normal = NormalOf(matrix);
  const float approach = Dot(normal, ray.direction);
  if (approach == 0 || Dot(normal, normal) == 0) return std::nullopt;
  // In lengths of the ray's direction; negative when the plane lies behind the origin.
  return Dot(normal, Vec3(matrix[3]) - ray.origin) / approach;
}

std::optional<Vec2> LocalPointOnRay(const SceneObject& object, const Ray& ray) {
  const std::optional<float> distance = DistanceToPlane(object, ray);
  if (!distance) return std::nullopt;
  // Solved in the plane: ToLocal would climb the hierarchy for every rectangle that is tested.
  const Mat4& matrix = object.LocalToWorld();
  const Vec3 offset = ray.At(*distance) - Vec3(matrix[3]);
  const Vec3 normal = NormalOf(matrix);
  // The offset is x times the first axis plus y times the second; each cross product cancels one
  // of them, even if the axes are skewed. With axes of length 2, an offset of (6, 2, 0) gives 48 /
  // 16 = 3 and 16 / 16 = 1.
  return Vec2{Dot(Cross(offset, Vec3(matrix[1])), normal),
              Dot(Cross(Vec3(matrix[0]), offset), normal)} /
         Dot(normal, normal);
}

SceneObject* FindFrontmostTarget(const Canvas& canvas, const Ray& ray) {
  return Search(canvas.Object(), canvas, ray);
}

}  // namespace vlmr
