// Triangles in one or more sub-meshes, each drawn with its renderer's material of the same index.
// Nothing is lit, so there are no normals. A change shows in the next frame.
//
//   MeshPtr mesh = Mesh::Create({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2});
//   object.Add<MeshRenderer>(mesh, Material::Create(palette::kBlue));
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vlmr {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// A triangle's side whose two vertices no other triangle shares.
struct OutlineEdge {
  int from = 0, to = 0;
  int inner = 0;  // The triangle's third corner.
  // Where another triangle meets it with vertices of its own: one of those, and its third corner.
  int twin = -1, beyond = -1;
  std::uint64_t place = 0;  // Equal for sides that lie on each other.
};

class Mesh {
 public:
  static MeshPtr Create(std::vector<Vec3> vertices = {}, std::vector<int> triangles = {});
  MeshPtr Copy() const { return std::make_shared<Mesh>(*this); }

  const std::vector<Vec3>& Vertices() const { return _vertices; }
  void SetVertices(const std::vector<Vec3>& vertices);

  int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
  // Three vertex indices for each triangle. One that names a missing vertex is not drawn.
  const std::vector<int>& Triangles(int subMesh = 0) const;
  void SetTriangles(const std::vector<int>& triangles, int subMesh = 0);

  // Adds the other mesh's vertices, transformed, and its triangles, sub-mesh by sub-mesh.
  void Append(const Mesh& other, const Mat4& transform = {});
  void Clear();

  Bounds LocalBounds() const;
  // Where edges are smoothed. Worked out again after the vertices or triangles have changed.
  std::span<const OutlineEdge> Outline(int subMesh) const;

  // One for each vertex; those left out count as (0, 0) and as white.
  std::vector<Vec2> uvs;
  std::vector<Color> colors;

 private:
  struct SubMesh {
    std::vector<int> triangles;
    mutable std::vector<OutlineEdge> outline;
    mutable bool outlineKnown = false;
  };

  void ForgetShape();

  std::vector<Vec3> _vertices;
  std::vector<SubMesh> _subMeshes{1};
  Bounds _bounds;
};

}  // namespace vlmr
