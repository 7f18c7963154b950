// Fills a polygon with triangles by clipping its ears. It may be concave and run either way round.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace vlmr {

class SimpleTriangulator {
 public:
  explicit SimpleTriangulator(std::vector<Vec2> points) : _points(std::move(points)) {}

  // Three indices for each triangle, clockwise. An outline that crosses itself may give only some,
  // and those counter-clockwise.
  std::vector<int> Triangulate() const;
  // Positive for a counter-clockwise outline.
  float Area() const;

 private:
  // Whether the corner v, between u and w in what is left of the outline, is an ear.
  bool Snip(int u, int v, int w, const std::vector<int>& left) const;

  std::vector<Vec2> _points;
};

}  // namespace vlmr
