// Calls made later, and small jobs on vectors and numbers.
//
//   Extensions::InvokeWithDelay(*this, [this] { Close(); }, 0.5f);
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/task.h"

namespace vlmr {

class Component;

namespace Extensions {

// Waits for scaled time, but not at all for a delay of exactly 0.
Task<> DelayedAction(float delay, std::function<void()> action);
// The same as a routine of the component: it is dropped when the object is deactivated first.
Routine InvokeWithDelay(Component& owner, std::function<void()> action, float delay);
// Calls back before it returns, unless the object is inactive.
Routine Invoke(Component& owner, std::function<void()> action);

inline Vec2 PerpendicularClockwise(Vec2 v) { return {v.y, -v.x}; }
inline Vec2 PerpendicularCounterClockwise(Vec2 v) { return {-v.y, v.x}; }

// From the first range to the second, not clamped; -1 when the first is empty.
float Remap(float value, float from1, float to1, float from2, float to2);

std::vector<Vec2> ToVector2List(std::span<const Vec3> points);
std::vector<Vec3> ToVector3List(std::span<const Vec2> points, float z = 0);

}  // namespace Extensions
}  // namespace vlmr
