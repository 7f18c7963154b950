/*
 * Triangulates points in a plane with Qhull and walks round the border of the result. Delaunay
 * turns away input without area, lets one Qhull object do the work and gives the triangles one
 * common winding. TraceHull relies on that winding to tell border sides from shared ones, so it
 * must come after. Triangles and hull hold indices into the points, which the two hull methods
 * look up.
 */
#include "engine/geometry/delaunay.h"

#include <libqhull_r/libqhull_r.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "engine/base/log.h"

namespace vlmr {
namespace {

using Triangle = std::array<int, 3>;

// Twice the area; positive for a counter-clockwise turn.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

// An empty span never reaches points[0]: the search finds nothing and the answer is no. Otherwise
// some point must lie off the line through the first point and the first that differs from it.
bool EnclosesArea(std::span<const Vec2> points) {
  const auto isFinite = [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  if (!std::ranges::all_of(points, isFinite)) return false;
  const auto other = std::ranges::find_if(points, [&](Vec2 p) { return p != points[0]; });
  return other != points.end() &&
         std::ranges::any_of(points, [&](Vec2 p) { return Turn(points[0], *other, p) != 0; });
}

// One run of Qhull. Its many-line reports are thrown away.
class Qhull {
 public:
  explicit Qhull(std::span<const Vec2> points) : _reports(std::fopen("/dev/null", "w")) {
    for (const Vec2& point : points) _coordinates.insert(_coordinates.end(), {point.x, point.y});
    // Qz adds a point at infinity, which copes with three points and with points on one circle.
    char options[] = "qhull d Qt Qbb Qz";
    qh_zero(&_state, _reports);
    _status = qh_new_qhull(&_state, 2, static_cast<int>(points.size()), _coordinates.data(), False,
                           options, nullptr, _reports);
  }
  Qhull(const Qhull&) = delete;
  Qhull& operator=(const Qhull&) = delete;
  ~Qhull() {
    int pieces = 0, bytes = 0;
    // Frees the long blocks only; the short ones are left for the next call.
    qh_freeqhull(&_state, False);
    qh_memfreeshort(&_state, &pieces, &bytes);
    if (_reports) std::fclose(_reports);
  }

  std::vector<Triangle> Triangles() {
    std::vector<Triangle> triangles;
    if (_status != 0) {
      LogError("[Delaunay] The triangulation failed with code {}", _status);
      return triangles;
    }
    for (const facetT* facet = _state.facet_list; facet && facet->next; facet = facet->next) {
      if (facet->upperdelaunay) continue;
      const Triangle corners{Corner(*facet, 0), Corner(*facet, 1), Corner(*facet, 2)};
      // The point at infinity comes after the given ones: with 4 points they are 0 to 3 and it is
      // 4, so a triangle that uses it is dropped.
      if (std::ranges::max(corners) < std::ssize(_coordinates) / 2) triangles.push_back(corners);
    }
    return triangles;
  }

 private:
  int Corner(const facetT& facet, int index) {
    const setelemT* vertices = facet.vertices->e;
    return qh_pointid(&_state, static_cast<const vertexT*>(vertices[index].p)->point);
  }

  std::FILE* _reports;
  std::vector<coordT> _coordinates;
  qhT _state;
  int _status = 0;
};

// Chains the sides that belong to only one triangle.
std::vector<int> TraceHull(const std::vector<int>& triangles) {
  std::set<std::pair<int, int>> sides;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    sides.emplace(triangles[i], triangles[i % 3 == 2 ? i - 2 : i + 1]);
  }
  std::map<int, int> next;
  for (const auto& [from, to] : sides) {
    // A shared side runs once each way. Of the triangles 0 1 2 and 0 2 3, the sides 2-0 and 0-2
    // cancel, which leaves the ring 0, 1, 2, 3.
    if (!sides.contains({to, from})) next[from] = to;
  }
  std::vector<int> hull;
  for (auto side = next.begin(); side != next.end();) {
    const auto [from, to] = *side;
    hull.push_back(from);
    // Each side is removed once walked, so the search fails back at the start and the loop ends.
    next.erase(side);
    side = next.find(to);
  }
  return hull;
}

}  // namespace

std::vector<Vec2> Triangulation::HullPoints() const {
  std::vector<Vec2> outline;
  outline.reserve(hull.size());
  for (const int index : hull) outline.push_back(points[index]);
  return outline;
}

std::vector<Triangulation::Edge> Triangulation::HullEdges() const {
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    edges.push_back({points[hull[i]], points[hull[(i + 1) % hull.size()]]});
  }
  return edges;
}

Triangulation Delaunay(std::span<const Vec2> points) {
  Triangulation result{.points = {points.begin(), points.end()}};
  if (!EnclosesArea(points)) return result;
  for (auto [a, b, c] : Qhull(points).Triangles()) {
    const double turn = Turn(points[a], points[b], points[c]);
    // (0, 0), (1, 0), (0, 1) has a turn of 1, so its last two corners are exchanged to make it
    // clockwise.
    if (turn > 0) std::swap(b, c);
    if (turn != 0) result.triangles.insert(result.triangles.end(), {a, b, c});
  }
  result.hull = TraceHull(result.triangles);
  return result;
}

}  // namespace vlmr
