// What the frame builder made of one sub-mesh: its vertices in clip space, the triangles that face
// the camera, and its rims. The renderer keeps it from frame to frame, and the builder uses it
// again for as long as the mesh, its look and the view of it stay exactly as they were, which is
// the case for whatever stands still. DrawnStrip does the same for a ribbon.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace vlmr {

class Mesh;

class DrawnMesh {
 public:
  // All that it is made from besides the mesh.
  struct Setting {
    Mat4 localToClip;
    bool mirrored = false;
    Vec2 viewSize;  // Pixels.
    Color tint;
    const Material* material = nullptr;
    bool shaded = false;  // By a shader of the material's own.
    const Texture* texture = nullptr;
    bool textureOpaque = false;
    Vec2 textureOffset;
    Cull cull = Cull::None;
    bool writesDepth = false;

    bool operator==(const Setting&) const = default;
  };

  // Whether it was made from this setting and from a mesh with the same contents as this one.
  bool IsOf(const Setting& setting, const Mesh& mesh, int subMesh) const;
  void Remember(const Setting& setting, const Mesh& mesh, int subMesh);
  // Empties it, keeping its memory.
  void Forget();

  Surface surface;
  std::vector<DeviceVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DeviceVertex> rims;  // Four corners each.

 private:
  std::optional<Setting> _setting;
  // Copies, because a mesh's colours and texture coordinates can be changed where they lie.
  std::vector<Vec3> _positions;
  std::vector<int> _triangles;
  std::vector<Vec2> _uvs;
  std::vector<Color> _colors;
};

// What the frame builder made of one ribbon on the screen: its quads and their rims in clip space,
// clipped, in the order in which they were batched. A ribbon that changes from frame to frame, such
// as a branch while it grows, is made afresh each time; once it has been drawn twice alike, what
// was made of it is kept, and used again while the ribbon, its look, its clip and the view of it
// stay exactly as they were. A crown of a thousand branches that no longer grow then costs a frame
// little more than copying them.
class DrawnStrip {
 public:
  // Whether it is drawn from the same setting, clip planes and cross-sections as the last time.
  bool IsOf(const DrawnMesh::Setting& setting, std::span<const Vec3> clipPlanes,
            std::span<const Vertex> pairs) const;
  // Whether what was made of it is kept.
  bool IsMade() const { return _made; }
  // What it is drawn from now, which differs from the last time: what was made of it goes.
  void Remember(const DrawnMesh::Setting& setting, std::span<const Vec3> clipPlanes,
                std::span<const Vertex> pairs);
  // While it is made: the next polygon, of so many indices, went to a batch of this surface.
  void AddPolygon(const Surface& surface, std::size_t indices);
  // Once it is made: the vertices and indices that it added to the frame, whose first vertex was
  // the frame's vertex `first`.
  void Keep(std::span<const DeviceVertex> made, std::span<const std::uint32_t> triangles,
            std::uint32_t first);

  std::vector<SurfaceRun> runs;
  std::vector<DeviceVertex> vertices;
  std::vector<std::uint32_t> indices;  // Counting from the first of these vertices.

 private:
  std::optional<DrawnMesh::Setting> _setting;
  // Copies, as the renderer may change its own where they lie.
  std::vector<Vec3> _clipPlanes;
  std::vector<Vertex> _pairs;
  bool _made = false;
};

}  // namespace vlmr
