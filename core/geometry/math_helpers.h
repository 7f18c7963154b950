// Tests on lines and polygons in the plane.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace vlmr::MathHelpers {

// Even-odd. The lower and left sides are inside, the upper and right ones are not.
bool ContainsPoint(std::span<const Vec2> polyPoints, Vec2 p);

struct Intersection {
  bool linesIntersect = false;
  bool segmentsIntersect = false;
  Vec2 intersection;
  // The points of the two segments that are nearest to it.
  Vec2 closeP1, closeP2;
};

// Of the line through p1 and p2 with that through p3 and p4. For parallel lines the points are not
// numbers; two that coincide still count as intersecting.
Intersection FindIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

}  // namespace vlmr::MathHelpers
