/*
 * Pairs a coloured front material with a plain back one and hands the pairs to the shapes below a
 * group's root. The constructor copies the settings into the mode, and a list that is missing
 * becomes an empty one. Both modes draw through PickMaterials and differ in how often they call
 * it, which also decides how far they advance the Random.
 */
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
  // With neither list present, the message names the one that UseWeights asks for. An unset
  // UseWeights passes the two later checks, since it follows whichever list exists.
  Require(WeightedShapeColors || ShapeColors,
          UseWeights.value_or(false) ? "WeightedShapeColors" : "ShapeColors", "a list of colours");
  // Told at the choice, whose default is the list that is there.
  Require(!UsesWeights() || WeightedShapeColors, "UseWeights",
          "false, as there are no weighted colours");
  Require(UsesWeights() || ShapeColors, "UseWeights", "true, as there are only weighted colours");
}

ShapeGroupColorMode::ShapeGroupColorMode(const ColorModeSettings& settings)
    : _shapeMaterial(CreateFaceMaterial(settings.ShapeColor)),
      _useWeights(settings.UsesWeights()),
      _weightedShapeColors(settings.WeightedShapeColors.value_or(WeightedColorList())),
      _shapeColors(settings.ShapeColors.value_or(ColorList())) {}

std::vector<MaterialPtr> ShapeGroupColorMode::PickMaterials(Random& random) const {
  // The front is a copy, so colouring it leaves _shapeMaterial plain for the backs.
  MaterialPtr front = _shapeMaterial->Copy();
  front->SetColor(_useWeights ? _weightedShapeColors.GetRandomWeightedColor(random)
                              : _shapeColors.GetRandomColor(random));
  return {front, _shapeMaterial->Copy()};
}

void UniformColorMode::AssignColorsToGroup(Random& random, OstrelinShapeGroup& group) const {
  // Drawn once before the loop, so the shapes share the same two material objects.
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
