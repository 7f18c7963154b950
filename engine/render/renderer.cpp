/*
 * Keeps a renderer's material slots, and a bit for each slot that tells whether its material is
 * already a private copy.
 */
#include "engine/render/renderer.h"

#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

const MaterialPtr kStandardMaterial;

unsigned BitOf(int index) { return 1u << (index & 31); }

}  // namespace

const MaterialPtr& Renderer::SharedMaterial(int index) const {
  // A slot out of range reads as null.
  return index >= 0 && index < MaterialCount() ? _materials[index] : kStandardMaterial;
}

void Renderer::SetMaterial(MaterialPtr material, int index) {
  if (index >= MaterialCount()) _materials.resize(index + 1);
  _materials.at(index) = std::move(material);
  // Whatever is set from outside counts as shared again, so the next OwnMaterial copies it.
  _ownMaterials &= ~BitOf(index);
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
  _materials = std::move(materials);
  _ownMaterials = 0;
}

Material& Renderer::OwnMaterial(int index) {
  if ((_ownMaterials & BitOf(index)) == 0) {
    const MaterialPtr& shared = SharedMaterial(index);
    SetMaterial(shared ? shared->Copy() : Material::Create(), index);
    // Must follow SetMaterial, which clears this bit.
    _ownMaterials |= BitOf(index);
  }
  return *_materials.at(index);
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(Object().LocalToWorld()); }

}  // namespace vlmr
