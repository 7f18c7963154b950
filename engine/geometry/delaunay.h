// The Delaunay triangulation of points in a plane, with the hull around them.
//
//   const Triangulation plane = Delaunay(corners);
//   collider.SetPoints(plane.HullPoints());
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace vlmr {

struct Triangulation {
  struct Edge {
    Vec2 p, q;
  };

  std::vector<Vec2> HullPoints() const;
  // Each edge begins where the one before it ends.
  std::vector<Edge> HullEdges() const;

  std::vector<Vec2> points;    // As given. Of points that coincide, only one is used.
  std::vector<int> triangles;  // Three indices each, clockwise: they face the camera.
  std::vector<int> hull;       // Clockwise, with the points that lie on its sides.
};

// Points that enclose no area give neither triangles nor a hull.
Triangulation Delaunay(std::span<const Vec2> points);

}  // namespace vlmr
