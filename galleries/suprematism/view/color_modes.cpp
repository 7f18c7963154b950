#include "galleries/suprematism/view/color_modes.h"

#include "engine/scene/scene_object.h"
#include "galleries/suprematism/view/ostrelin_shape.h"

namespace vlmr::Suprematism {

MaterialPtr CreateFaceMaterial(Color color) {
  MaterialPtr material = Material::Create(color);
  material->cull = Cull::Back;
  return material;
}

void ColorModeSettings::Validate() const {
  Require(!UseWeights || WeightedShapeColors, "WeightedShapeColors", "a list of weighted colours");
  Require(UseWeights || ShapeColors, "ShapeColors", "a list of colours");
}

ShapeGroupColorMode::ShapeGroupColorMode(const ColorModeSettings& settings)
    : _shapeMaterial(CreateFaceMaterial(settings.ShapeColor)),
      _useWeights(settings.UseWeights),
      _weightedShapeColors(settings.WeightedShapeColors.value_or(WeightedColorList())),
      _shapeColors(settings.ShapeColors.value_or(ColorList())) {}

std::vector<MaterialPtr> ShapeGroupColorMode::PickMaterials(Random& random) const {
  MaterialPtr front = _shapeMaterial->Copy();
  front->SetColor(_useWeights ? _weightedShapeColors.GetRandomWeightedColor(random)
                              : _shapeColors.GetRandomColor(random));
  return {front, _shapeMaterial->Copy()};
}

void UniformColorMode::AssignColorsToGroup(Random& random, OstrelinShapeGroup& group) const {
  const std::vector<MaterialPtr> materials = PickMaterials(random);
  for (OstrelinShape* shape : group.Object().GetAllInChildren<OstrelinShape>()) {
    shape->SetMaterials(materials);
  }
}

void NonUniformColorMode::AssignColorsToGroup(Random& random, OstrelinShapeGroup& group) const {
  for (OstrelinShape* shape : group.Object().GetAllInChildren<OstrelinShape>()) {
    shape->SetMaterials(PickMaterials(random));
  }
}

}  // namespace vlmr::Suprematism
