// The test for a point in an outline: it is inside when a ray from it to the right crosses an odd
// number of edges. The lower and left sides are inside, the upper and right ones are not.
#pragma once

#include "engine/base/math.h"

namespace vlmr {

// Levels depend on this, so the order of its arithmetic may never change.
inline bool RayToTheRightCrosses(Vec2 point, Vec2 a, Vec2 b) {
  return (a.y > point.y) != (b.y > point.y) &&
         point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

}  // namespace vlmr
