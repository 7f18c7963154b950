/*
 * Passes a mesh to the draw list one sub-mesh at a time, setting the material first, as it applies
 * to what is added next.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace vlmr {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _mesh(std::move(mesh)) {
  if (material) SetMaterial(std::move(material));
}

Bounds MeshRenderer::LocalBounds() const { return _mesh ? _mesh->LocalBounds() : Bounds(); }

void MeshRenderer::Draw(DrawList& list) {
  if (!_mesh) return;
  // Sub-meshes beyond the last material are left out.
  const int count = Clamp(MaterialCount(), 1, _mesh->SubMeshCount());
  // Sized before the loop, because the list is handed pointers to the elements.
  _drawn.resize(count);
  for (int i = 0; i < count; ++i) {
    list.SetMaterial(SharedMaterial(i).get());
    list.AddMesh(*_mesh, i, &_drawn[i]);
  }
}

}  // namespace vlmr
