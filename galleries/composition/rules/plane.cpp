/*
 * Turns the grid corners of a plane into its bounds, outline and mesh. Bounds are worked out from
 * the corners on each call, while the outline, centre and mesh date from the last RecreateMesh, so
 * adding a corner calls for another one. Copies share one shape until one of them is recreated.
 */
#include "galleries/composition/rules/plane.h"

#include <limits>

#include "core/helpers/extensions.h"
#include "core/helpers/list_extensions.h"
#include "engine/geometry/delaunay.h"
#include "engine/render/mesh.h"

namespace vlmr::CompositionRedBlueYellow {

std::vector<Vec2> CompRGBPlane::GetVerticesLocal() const {
  std::vector<Vec2> vertices;
  vertices.reserve(_planePoints.size());
  for (const Vec2i& point : _planePoints) vertices.push_back(Vec2(point) * _cellSize);
  return vertices;
}

Rect CompRGBPlane::GetLocalBounds() const {
  // The extremes start inverted, so the first corner replaces both.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec2i& point : _planePoints) {
    const Vec2 position = Vec2(point) * _cellSize;
    min = {std::min(min.x, position.x), std::min(min.y, position.y)};
    max = {std::max(max.x, position.x), std::max(max.y, position.y)};
  }
  return Rect::FromMinMax(min, max);
}

void CompRGBPlane::RecreateMesh() {
  // On this path the earlier outline and centre, if there are any, are kept.
  if (_planePoints.size() < 3) {
    LogError(
        "[CompRGBPlane::RecreateMesh] Trying to create mesh from CompRGBPlane that has <=2 points. "
        "Something went wrong");
    return;
  }
  std::vector<Vec2> outline = GetVerticesLocal();
  // The mean of the corners lies inside a convex plane, so sorting by angle around it walks the
  // edge once. A 4 by 2 rectangle has its centre at (2, 1) and starts from its lower left corner,
  // (-2, -1), the smallest angle, then goes on to (2, -1).
  _localCenterPos =
      std::accumulate(outline.begin(), outline.end(), Vec2()) / static_cast<float>(outline.size());
  for (Vec2& corner : outline) corner -= _localCenterPos;
  std::ranges::sort(outline, {}, [](Vec2 corner) { return std::atan2(corner.y, corner.x); });
  // A new shape, not a change to the old one, so copies made earlier keep theirs.
  _shape = std::make_shared<Shape>(Shape{std::move(outline), nullptr});
}

const std::vector<Vec2>& CompRGBPlane::Outline() const {
  static const std::vector<Vec2> kNone;
  return _shape ? _shape->outline : kNone;
}

MeshPtr CompRGBPlane::GetMesh() const {
  if (!_shape) return nullptr;
  // The mesh is stored in the shared shape, so a copy made before this call finds it too and
  // doesn't triangulate again.
  if (!_shape->mesh) {
    Triangulation triangulation = Delaunay(_shape->outline);
    _shape->mesh = Mesh::Create(Extensions::ToVector3List(triangulation.points),
                                std::move(triangulation.triangles));
    // Measured on the whole painting, so that hatching runs on from plane to plane.
    for (const Vec2& corner : triangulation.points) {
      _shape->mesh->uvs.push_back(corner + _localCenterPos);
    }
  }
  return _shape->mesh;
}

bool CompRGBPlane::ContainsPoint(Vec2 point) const {
  const std::vector<Vec2>& outline = Outline();
  bool inside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 p = outline[i] + _localCenterPos;
    const Vec2 q = outline[(i + 1) % outline.size()] + _localCenterPos;
    // Counts the edges that a ray to the right crosses; an odd count means inside. Level edges are
    // skipped here, so the division below is never by zero. In a square from 0 to 2, the point (0,
    // 0) crosses only the right edge and is inside, while (2, 1) crosses none.
    if ((p.y <= point.y) == (q.y <= point.y)) continue;
    if (point.x < p.x + (point.y - p.y) * (q.x - p.x) / (q.y - p.y)) inside = !inside;
  }
  return inside;
}

bool CompRGBPlane::operator==(const CompRGBPlane& other) const {
  // With equal counts, looking up one side's corners in the other is enough, provided that no
  // corner is listed twice. Colour and cell size are left out.
  return _planePoints.size() == other._planePoints.size() &&
         std::ranges::all_of(_planePoints, [&](Vec2i point) {
           return ListExtensions::Contains(other._planePoints, point);
         });
}

}  // namespace vlmr::CompositionRedBlueYellow
