// Draws a mesh: each sub-mesh with the material of the same index.
#pragma once

#include "engine/render/drawn_mesh.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace vlmr {

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

  const MeshPtr& GetMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

 private:
  MeshPtr _mesh;
  std::vector<DrawnMesh> _drawn;  // One for each sub-mesh drawn.
};

}  // namespace vlmr
