/*
 * Tests a point against a polygon and two lines against each other, with plain arithmetic and no
 * tolerance.
 */
#include "core/geometry/math_helpers.h"

#include <limits>
#include "engine/geometry/even_odd.h"

namespace vlmr::MathHelpers {

bool ContainsPoint(std::span<const Vec2> polyPoints, Vec2 p) {
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included; an empty polygon
  // skips the loop.
  for (std::size_t i = 0, j = polyPoints.size() - 1; i < polyPoints.size(); j = i++) {
    if (RayToTheRightCrosses(p, polyPoints[i], polyPoints[j])) inside = !inside;
  }
  return inside;
}

Intersection FindIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const Vec2 d12 = p2 - p1, d34 = p4 - p3;
  const float denominator = d12.y * d34.x - d12.x * d34.y;
  const float t1 = ((p1.x - p3.x) * d34.y + (p3.y - p1.y) * d34.x) / denominator;
  // Parallel lines divide by zero: 0 / 0 gives NaN when they coincide, anything else an infinity.
  if (!std::isfinite(t1)) {
    const Vec2 nowhere(std::numeric_limits<float>::quiet_NaN());
    return {std::isnan(t1), false, nowhere, nowhere, nowhere};
  }
  const float t2 = ((p3.x - p1.x) * d12.y + (p1.y - p3.y) * d12.x) / -denominator;
  return {.linesIntersect = true,
          .segmentsIntersect = t1 >= 0 && t1 <= 1 && t2 >= 0 && t2 <= 1,
          .intersection = p1 + d12 * t1,
          .closeP1 = p1 + d12 * Clamp01(t1),
          .closeP2 = p3 + d34 * Clamp01(t2)};
}

}  // namespace vlmr::MathHelpers
