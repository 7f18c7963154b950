// What the frame builder made of one sub-mesh: its vertices in clip space, the triangles that face
// the camera, and its rims. The renderer keeps it from frame to frame, and the builder uses it
// again for as long as the mesh, its look and the view of it stay exactly as they were, which is
// the case for whatever stands still.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/batcher.h"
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

}  // namespace vlmr
