/*
 * Stores triangles and derives two things from them: the bounds, renewed at once when vertices
 * change, and the outline of each sub-mesh, worked out when first asked for. For an outline,
 * ListSides collects the sides of the triangles, and MergeTwins sorts them by place, drops those
 * inside the surface and pairs those where separate vertices meet. Whatever changes vertices or
 * triangles must clear outlineKnown, or Outline would go on returning the old sides.
 */
#include "engine/render/mesh.h"

#include <array>

namespace vlmr {
namespace {

// Corners that differ only by rounding errors should count as one place.
constexpr float kWeldStepsPerUnit = 1000;

// The shift of 0.37 moves whole thousandths away from the border between cells, so 1.9999999 and
// 2.0000001 both give 2000. The clamp keeps the conversion within the range of int.
std::array<int, 3> CellOf(Vec3 point) {
  const auto step = [](float v) {
    return static_cast<int>(Clamp(v * kWeldStepsPerUnit + std::copysign(0.37f, v), -1e9f, 1e9f));
  };
  return {step(point.x), step(point.y), step(point.z)};
}

// Each step is mixed in before the next is added, so the order of the coordinates matters.
std::uint64_t HashOf(Vec3 point) {
  std::uint64_t hash = 0;
  for (const int step : CellOf(point)) {
    hash = (hash + static_cast<std::uint32_t>(step) + 1) * 0x9E37'79B9'7F4A'7C15;
    hash ^= hash >> 29;
  }
  return hash;
}

// An infinity or NaN in one coordinate carries through the sum, and opposite infinities make NaN,
// so one test covers all three.
bool IsFinite(Vec3 point) { return std::isfinite(point.x + point.y + point.z); }

// The sides of all triangles that have an area, each in its triangle's own direction.
void ListSides(const std::vector<Vec3>& vertices, const std::vector<int>& triangles,
               std::vector<OutlineEdge>& sides) {
  // A negative index becomes a huge one when converted to size_t, so the one comparison rejects it
  // too.
  const auto exists = [&](std::size_t i) { return i < vertices.size() && IsFinite(vertices[i]); };
  sides.clear();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (!exists(a) || !exists(b) || !exists(c)) continue;
    if (Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]) == Vec3()) continue;
    sides.insert(sides.end(), {{a, b, c}, {b, c, a}, {c, a, b}});
  }
}

// Sides that lie in the same place become one, or none when they also share their vertices.
void MergeTwins(const std::vector<Vec3>& vertices, std::vector<OutlineEdge>& sides) {
  // A sum does not depend on order, so a side and its reverse get the same place.
  for (OutlineEdge& side : sides)
    side.place = HashOf(vertices[side.from]) + HashOf(vertices[side.to]);
  std::sort(sides.begin(), sides.end(),
            [](const OutlineEdge& a, const OutlineEdge& b) { return a.place < b.place; });

  std::size_t kept = 0;
  for (std::size_t i = 0; i < sides.size(); ++i) {
    OutlineEdge side = sides[i];
    // Sides are taken in pairs: of three in one place, the first two are matched and the third
    // stays on its own.
    if (i + 1 < sides.size() && side.place == sides[i + 1].place) {
      OutlineEdge other = sides[++i];
      // Both are dropped here, since `i` has already moved past the second.
      if (std::minmax(side.from, side.to) == std::minmax(other.from, other.to)) continue;
      // The same side wins all along a straight border, or its rim would jump across it.
      if (CellOf(vertices[side.to]) < CellOf(vertices[side.from])) std::swap(side, other);
      side.twin = other.to;
      side.beyond = other.inner;
    }
    // `kept` never runs ahead of `i`, so writing in place overwrites no side that is still to be
    // read.
    sides[kept++] = side;
  }
  sides.resize(kept);
}

template <typename T>
void AppendPerVertex(std::vector<T>& ours, std::size_t ourCount, const std::vector<T>& theirs,
                     const T& missing) {
  if (theirs.empty()) return;
  // Fills our list up to our vertex count first, so that the other's values line up with its
  // vertices: with 4 vertices and 1 value, 3 defaults are added.
  ours.resize(ourCount, missing);
  ours.insert(ours.end(), theirs.begin(), theirs.end());
}

}  // namespace

MeshPtr Mesh::Create(std::vector<Vec3> vertices, std::vector<int> triangles) {
  auto mesh = std::make_shared<Mesh>();
  mesh->_vertices = std::move(vertices);
  mesh->_subMeshes[0].triangles = std::move(triangles);
  mesh->ForgetShape();
  return mesh;
}

void Mesh::SetVertices(const std::vector<Vec3>& vertices) {
  if (vertices == _vertices) return;
  _vertices = vertices;
  ForgetShape();
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
  return _subMeshes.at(subMesh).triangles;
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh) {
  // Skipping an index leaves empty sub-meshes in between. A negative one is not caught here but
  // makes at() throw.
  if (subMesh >= SubMeshCount()) _subMeshes.resize(subMesh + 1);
  SubMesh& changed = _subMeshes.at(subMesh);
  if (triangles == changed.triangles) return;
  changed.triangles = triangles;
  // The bounds depend on the vertices alone, so only this outline is out of date.
  changed.outlineKnown = false;
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  // Appending a mesh to itself works on a copy, as the loops below would otherwise grow the lists
  // they are reading.
  if (&other == this) return Append(Mesh(other), transform);
  const int first = static_cast<int>(_vertices.size());
  AppendPerVertex(uvs, first, other.uvs, Vec2());
  AppendPerVertex(colors, first, other.colors, kWhite);
  for (const Vec3& vertex : other._vertices) _vertices.push_back(TransformPoint(transform, vertex));
  _subMeshes.resize(std::max(_subMeshes.size(), other._subMeshes.size()));
  for (int i = 0; i < other.SubMeshCount(); ++i) {
    for (const int index : other.Triangles(i)) _subMeshes[i].triangles.push_back(first + index);
  }
  ForgetShape();
}

void Mesh::Clear() {
  _vertices.clear();
  uvs.clear();
  colors.clear();
  // One sub-mesh always remains, which MeshRenderer relies on when it clamps its count to at least
  // 1.
  _subMeshes.resize(1);
  _subMeshes[0].triangles.clear();
  ForgetShape();
}

Bounds Mesh::LocalBounds() const { return _bounds; }

std::span<const OutlineEdge> Mesh::Outline(int subMesh) const {
  const SubMesh& part = _subMeshes.at(subMesh);
  if (!part.outlineKnown) {
    ListSides(_vertices, part.triangles, part.outline);
    MergeTwins(_vertices, part.outline);
    part.outlineKnown = true;
  }
  // A view of the stored list, so it must not be kept past a change to the mesh.
  return part.outline;
}

void Mesh::ForgetShape() {
  for (SubMesh& part : _subMeshes) part.outlineKnown = false;
  // The box starts at the first vertex, so that it takes in no point outside the mesh.
  _bounds = _vertices.empty() ? Bounds() : Bounds{_vertices[0], _vertices[0]};
  for (const Vec3& vertex : _vertices) _bounds.Include(vertex);
}

}  // namespace vlmr
