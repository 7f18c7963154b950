// Base of everything visible, in the world and in UI. It is drawn while it is active and enabled.
//
// Order: a higher sorting order is in front; then a smaller world z of the object; then what comes
// later in the hierarchy. Below a DrawGroup only the hierarchy counts.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vlmr {

class DrawList;

class Renderer : public Component {
 public:
  // Multiplies everything that it draws.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Null stands for the standard material, in white.
  const MaterialPtr& SharedMaterial(int index = 0) const;
  void SetMaterial(MaterialPtr material, int index = 0);
  void SetMaterials(std::vector<MaterialPtr> materials);
  int MaterialCount() const { return static_cast<int>(_materials.size()); }
  // A material for this renderer alone: the first call replaces the shared one with a copy.
  Material& OwnMaterial(int index = 0);

  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const;

  // Emits geometry in the object's own space. The list already has the object's transform, this
  // colour, the first material, and the alpha and clipping of the ancestors. It may be called
  // several times in a frame or not at all, and must not change the scene.
  virtual void Draw(DrawList& list) = 0;

 private:
  std::vector<MaterialPtr> _materials;
  Color _color = kWhite;
  int _sortingOrder = 0;
  unsigned _ownMaterials = 0;  // One bit for each index.
};

}  // namespace vlmr
