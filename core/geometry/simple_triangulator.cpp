/*
 * Walks round the remaining corners and clips one whenever Snip accepts it, until two are left.
 * Working counter-clockwise lets both the ear test and the inside test rely on the sign of cross
 * products.
 */
#include "core/geometry/simple_triangulator.h"

#include <numeric>

namespace vlmr {
namespace {

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  return Cross(c - b, p - b) >= 0 && Cross(b - a, p - a) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

std::vector<int> SimpleTriangulator::Triangulate() const {
  std::vector<int> left(_points.size());
  std::iota(left.begin(), left.end(), 0);
  if (Area() <= 0) std::ranges::reverse(left);

  std::vector<int> triangles;
  int count = static_cast<int>(left.size());
  for (int v = count - 1, budget = 2 * count; count > 2;) {
    // Two rounds without a clip mean that no ear can be found, so the loop gives up; a clip renews
    // the budget.
    if (budget-- == 0) return triangles;
    // Erasing the last entry leaves v equal to count, which wraps to 0.
    const int u = v < count ? v : 0;
    v = (u + 1) % count;
    const int w = (v + 1) % count;
    if (!Snip(left[u], left[v], left[w], left)) continue;
    triangles.insert(triangles.end(), {left[u], left[v], left[w]});
    left.erase(left.begin() + v);
    budget = 2 * --count;
  }
  std::ranges::reverse(triangles);
  return triangles;
}

float SimpleTriangulator::Area() const {
  float twice = 0;
  for (std::size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++) {
    twice += Cross(_points[j], _points[i]);
  }
  return twice / 2;
}

bool SimpleTriangulator::Snip(int u, int v, int w, const std::vector<int>& left) const {
  const Vec2 a = _points[u], b = _points[v], c = _points[w];
  if (Cross(b - a, c - a) <= 0) return false;
  return std::ranges::none_of(left, [&](int p) {
    return p != u && p != v && p != w && InsideTriangle(a, b, c, _points[p]);
  });
}

}  // namespace vlmr
