/*
 * Tests shapes against rays, points and each other. Raycast carries a world ray into the object's
 * own space and leaves the rest to the shape's RaycastLocal. Flat shapes supply just a closed list
 * of edges, from which Collider2D derives bounds, hits and overlaps; hits are tested in local
 * units, overlaps in world ones. Enabling a collider takes a seat in the rosters of Colliders, and
 * disabling gives it up.
 */
#include "engine/input/collider.h"

#include <limits>

#include "engine/geometry/even_odd.h"
#include "engine/input/colliders.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

using Edge = Collider2D::Edge;

// A circle is a polygon with a corner every 11.25 degrees; the corners lie on the rim and the
// sides slightly within it.
constexpr int kCircleEdges = 32;

template <typename EdgeAt>
bool IsInside(Vec2 point, int edgeCount, EdgeAt edgeAt) {
  bool inside = false;
  for (int i = 0; i < edgeCount; ++i) {
    const auto [from, to] = edgeAt(i);
    if (RayToTheRightCrosses(point, from, to)) inside = !inside;
  }
  return inside;
}

// A product of zero counts with the negative side, so an edge that lies along the line does not
// straddle it.
bool Straddles(const Edge& edge, const Edge& line) {
  const Vec2 along = line.to - line.from;
  return (Cross(along, edge.from - line.from) > 0) != (Cross(along, edge.to - line.from) > 0);
}

Rect Footprint(const Collider& collider) {
  const Bounds bounds = collider.WorldBounds();
  return Rect::FromMinMax(bounds.min, bounds.max);
}

}  // namespace

Bounds Collider::WorldBounds() const { return LocalBounds().Transformed(Object().LocalToWorld()); }

std::optional<float> Collider::Raycast(const Ray& ray) const {
  Mat4 toWorld = Object().LocalToWorld();
  const Vec3 normal = Cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
  if (normal == Vec3()) return std::nullopt;
  // Flat things are often scaled to no depth, which must not make them untouchable.
  constexpr float kLeastDepth = 1e-3f;
  if (Vec3(toWorld[2]) == Vec3()) toWorld[2] = Vec4(Normalized(normal) * kLeastDepth, 0);
  const Mat4 toLocal = Inverse(toWorld);
  // The direction is not normalized, so distances hold in both spaces: at scale 2, a world
  // direction of length 1 becomes 0.5, and a plane 4 away is 2 / 0.5 = 4 steps off.
  return RaycastLocal(
      {TransformPoint(toLocal, ray.origin), TransformVector(toLocal, ray.direction)});
}

void Collider::OnEnable() { Service<Colliders>()._all.Join(*this, _seat); }

Bounds BoxCollider3D::LocalBounds() const {
  Bounds bounds{center - size * 0.5f, center - size * 0.5f};
  bounds.Include(center + size * 0.5f);
  return bounds;
}

// Narrows the stretch of the ray that lies between each pair of faces. From z = -3 along +z, a
// unit box at the origin gives 2.5 to 3.5, so the hit is at 2.5. A ray that starts inside hits at
// 0; a box behind it gives a negative end and is missed.
std::optional<float> BoxCollider3D::RaycastLocal(const Ray& ray) const {
  const Bounds box = LocalBounds();
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - ray.origin[axis];
    const float toMax = box.max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // A ray parallel to these faces has no speed to divide by; it misses unless it starts between
    // them.
    if (speed == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(toMin / speed, toMax / speed));
    leave = std::min(leave, std::max(toMin / speed, toMax / speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

bool Collider2D::Contains(Vec2 worldPoint) const {
  return IsInside(worldPoint, EdgeCount(), [this](int i) { return WorldEdge(i); });
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  if (!Footprint(*this).Overlaps(Footprint(other))) return false;
  for (int i = 0; i < EdgeCount(); ++i) {
    const Edge mine = WorldEdge(i);
    for (int j = 0; j < other.EdgeCount(); ++j) {
      const Edge theirs = other.WorldEdge(j);
      if (Straddles(mine, theirs) && Straddles(theirs, mine)) return true;
    }
  }
  // With no sides crossing, one shape may still lie wholly within the other, so both ways are
  // asked.
  return HasCornerIn(other) || other.HasCornerIn(*this);
}

Bounds Collider2D::LocalBounds() const {
  const Vec3 first(offset + (EdgeCount() > 0 ? EdgeAt(0).from : Vec2()), 0);
  Bounds bounds{first, first};
  for (int i = 1; i < EdgeCount(); ++i) bounds.Include({offset + EdgeAt(i).from, 0});
  return bounds;
}

void Collider2D::OnEnable() {
  Collider::OnEnable();
  Service<Colliders>()._flat.Join(*this, _flatSeat);
}

void Collider2D::OnDisable() {
  Collider::OnDisable();
  _flatSeat.Leave();
}

std::optional<float> Collider2D::RaycastLocal(const Ray& ray) const {
  if (ray.direction.z == 0) return std::nullopt;
  const float distance = -ray.origin.z / ray.direction.z;
  const Vec2 point = Vec2(ray.At(distance)) - offset;
  const bool hit =
      distance >= 0 && IsInside(point, EdgeCount(), [this](int i) { return EdgeAt(i); });
  return hit ? std::optional(distance) : std::nullopt;
}

Edge Collider2D::WorldEdge(int index) const {
  const auto [from, to] = EdgeAt(index);
  return {Object().ToWorld({from + offset, 0}), Object().ToWorld({to + offset, 0})};
}

bool Collider2D::HasCornerIn(const Collider2D& other) const {
  for (int i = 0; i < EdgeCount(); ++i) {
    if (other.Contains(WorldEdge(i).from)) return true;
  }
  return false;
}

Edge BoxCollider2D::EdgeAt(int index) const {
  const Vec2 corners[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  return {corners[index] * size, corners[(index + 1) % 4] * size};
}

int CircleCollider2D::EdgeCount() const { return kCircleEdges; }

Edge CircleCollider2D::EdgeAt(int index) const {
  const auto rim = [this](int i) {
    // The remainder makes corner 32 the same as corner 0, so rounding leaves no gap in the rim.
    return Rotated({radius, 0}, 360.0f / kCircleEdges * static_cast<float>(i % kCircleEdges));
  };
  return {rim(index), rim(index + 1)};
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  _outlines.clear();
  _edges.clear();
  AddOutline(std::move(points));
}

void PolygonCollider2D::AddOutline(std::vector<Vec2> points) {
  if (points.empty()) return;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The last point leads back to the first, so no edge joins two outlines. All outlines share
    // one list of edges, where a point in a hole counts crossings of both outlines and comes out
    // even.
    _edges.push_back({points[i], points[(i + 1) % points.size()]});
  }
  _outlines.push_back(std::move(points));
}

}  // namespace vlmr
