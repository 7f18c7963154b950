// The components by which a sub-game level knows its groups and their shapes.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "galleries/suprematism/view/spr_shape.h"

namespace vlmr::Suprematism {

// On a group's root. Each of the root's children is one shape.
class OstrelinShapeGroup final : public Component {};

// A shape may be made of several meshes, as a cross is.
class OstrelinShape final : public Component {
 public:
  void SetMaterials(const std::vector<MaterialPtr>& materials) {
    for (const auto& renderer : MeshRenderers) renderer->SetMaterials(materials);
  }
  // Of the back, and of this shape alone.
  void SetColor(Color color) {
    for (const auto& renderer : MeshRenderers) {
      renderer->OwnMaterial(ORMSK::kBackFace).SetColor(color);
    }
  }

  std::vector<Handle<MeshRenderer>> MeshRenderers;
};

}  // namespace vlmr::Suprematism
