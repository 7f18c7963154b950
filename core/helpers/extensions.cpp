/*
 * Delayed calls run as coroutines that belong to a component, with Invoke as the case without
 * delay; the other functions convert numbers and points.
 */
#include "core/helpers/extensions.h"

#include "engine/scene/component.h"

namespace vlmr::Extensions {

// The action is taken by value, so that the coroutine keeps it alive through the wait.
Task<> DelayedAction(float delay, std::function<void()> action) {
  // Without a wait the coroutine reaches the action unsuspended, which Invoke relies on.
  if (delay != 0) co_await WaitSeconds(delay);
  if (action) action();
}

Routine InvokeWithDelay(Component& owner, std::function<void()> action, float delay) {
  return owner.StartRoutine(DelayedAction(delay, std::move(action)));
}

Routine Invoke(Component& owner, std::function<void()> action) {
  return InvokeWithDelay(owner, std::move(action), 0);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
  // An empty first range would divide by zero below.
  if (from1 == to1) return -1;
  // 5 from the range 0 to 10 into 100 to 200 is 0.5 * 100 + 100 = 150.
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

std::vector<Vec2> ToVector2List(std::span<const Vec3> points) {
  return {points.begin(), points.end()};
}

std::vector<Vec3> ToVector3List(std::span<const Vec2> points, float z) {
  std::vector<Vec3> raised;
  raised.reserve(points.size());
  for (const Vec2& point : points) raised.emplace_back(point, z);
  return raised;
}

}  // namespace vlmr::Extensions
