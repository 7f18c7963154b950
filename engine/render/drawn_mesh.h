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
// clipped, in the order in which they were batched. A crown of a thousand branches that no longer
// grow then costs a frame little more than copying them.
class DrawnStrip {
 public:
  // Whether it was made from this setting, under these clip planes, and from these cross-sections.
  bool IsOf(const DrawnMesh::Setting& setting, std::span<const Vec3> clipPlanes,
            std::span<const Vertex> pairs) const;
  void Remember(const DrawnMesh::Setting& setting, std::span<const Vec3> clipPlanes,
                std::span<const Vertex> pairs);
  // Empties it, keeping its memory.
  void Forget();
  // A polygon as it was batched: its vertices, and its triangles, which count from `first`.
  void Add(const Surface& surface, std::span<const DeviceVertex> polygon,
           std::span<const std::uint32_t> triangles, std::uint32_t first);

  std::vector<SurfaceRun> runs;
  std::vector<DeviceVertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  std::optional<DrawnMesh::Setting> _setting;
  // Copies, as the renderer may change its own where they lie.
  std::vector<Vec3> _clipPlanes;
  std::vector<Vertex> _pairs;
};

}  // namespace vlmr
