/*
 * Checks triangulations by the properties they must have, since points on a common circle allow
 * several right answers, and gradient noise by its smoothness and range. ExpectDelaunay holds the
 * shared rules and uses InCircle; two tests feed it fixed shapes and random points, and a third
 * checks that input without area gives nothing.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/geometry/delaunay.h"
#include "engine/geometry/gradient_noise.h"

namespace vlmr {
namespace {

// Whether p lies clearly within the circle through the corners of a clockwise triangle.
bool InCircle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  // With p as the origin, the in-circle determinant is negative for a point inside a clockwise
  // triangle. The margin keeps points on the circle, such as a rectangle's fourth corner, from
  // counting through rounding.
  a -= p, b -= p, c -= p;
  return Dot(a, a) * Cross(b, c) + Dot(b, b) * Cross(c, a) + Dot(c, c) * Cross(a, b) < -1e-3f;
}

// Clockwise triangles with empty circles fill a clockwise hull that has every point within it.
void ExpectDelaunay(const Triangulation& result) {
  float area = 0;
  for (std::size_t i = 0; i < result.triangles.size(); i += 3) {
    const auto corner = [&](int k) { return result.points.at(result.triangles[i + k]); };
    const float twice = Cross(corner(2) - corner(0), corner(1) - corner(0));
    EXPECT_GT(twice, 0);
    area += twice;
    for (const Vec2& p : result.points) EXPECT_FALSE(InCircle(corner(0), corner(1), corner(2), p));
  }
  EXPECT_GT(area, 0);
  for (const auto& [from, to] : result.HullEdges()) {
    // For a clockwise hull these products sum to minus twice its area, so they cancel the
    // triangles' sum; a gap or an overlap would leave a remainder.
    area += Cross(from, to);
    for (const Vec2& p : result.points) EXPECT_LE(Cross(to - from, p - from), 1e-4f);
  }
  EXPECT_NEAR(area, 0, 1e-3);
}

TEST(Delaunay, CopesWithTheShapesThatPaintingsHave) {
  std::vector<Vec2> circle;
  for (int i = 0; i < 12; ++i) circle.push_back(Rotated({2, 0}, 30.0f * i));
  // Points along a hull edge count, so (1, 0) makes the third hull 5; repeated points count once,
  // so six points give 4.
  const std::pair<std::vector<Vec2>, std::size_t> shapesAndHullSizes[] = {
      {{{0, 0}, {1, 0}, {0, 1}}, 3},
      {{{-1, -2}, {1, -2}, {1, 2}, {-1, 2}}, 4},
      {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 5},
      {{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}}, 4},
      {circle, 12}};
  for (const auto& [points, hullSize] : shapesAndHullSizes) {
    const Triangulation result = Delaunay(points);
    EXPECT_EQ(result.hull.size(), hullSize);
    ExpectDelaunay(result);
  }
}

TEST(Delaunay, CopesWithPointsOfALatticeThatFloatsCannotHold) {
  Random random(5);
  for (int round = 0; round < 500; ++round) {
    std::vector<Vec2> points{{0, 0}, {3, 0}, {0, 3}};
    for (int i = random.Int(0, 12); i > 0; --i)
      points.push_back({random.Int(0, 6), random.Int(0, 6)});
    // Rounding moves the points slightly off the lattice's lines, so those meant to lie in a row
    // do so only nearly.
    for (Vec2& point : points) point = point * Vec2(0.37f, 0.61f) - 1.1f;
    SCOPED_TRACE(round);
    ExpectDelaunay(Delaunay(points));
  }
}

TEST(Delaunay, PointsWithoutAreaGiveNothing) {
  const std::vector<Vec2> cases[] = {
      {}, {{1, 1}, {1, 1}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 0}, {0, NAN}}};
  for (const auto& points : cases) {
    EXPECT_TRUE(Delaunay(points).triangles.empty());
    EXPECT_TRUE(Delaunay(points).HullEdges().empty());
  }
}

TEST(GradientNoise, IsSmoothAcrossCellsAndUsesItsRange) {
  float lowest = 1, highest = 0;
  for (double x = -40; x < 40; x += 0.01) {
    const float value = GradientNoise(x, 0.7 * x + 0.3);
    // A step of 0.01 along both axes, also across cell borders, may change the value by no more
    // than 0.02.
    EXPECT_NEAR(value, GradientNoise(x + 0.01, 0.7 * x + 0.31), 0.02f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.25f);
  EXPECT_GT(highest, 0.75f);
  EXPECT_EQ(GradientNoise(1e300, -1e300), 0.5f);
}

}  // namespace
}  // namespace vlmr
