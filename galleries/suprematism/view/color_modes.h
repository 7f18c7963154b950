// The ways to colour the fronts of a group's shapes. The backs keep the plain material.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/data_asset.h"
#include "galleries/suprematism/rules/color_lists.h"

namespace vlmr::Suprematism {

class OstrelinShapeGroup;

// For one face of a two-sided shape: it shows only while that face is towards the viewer.
MaterialPtr CreateFaceMaterial(Color color);

struct ColorModeSettings {
  Color ShapeColor = kWhite;  // Of the plain material.
  // Which of the two lists serves; without it, the weighted list when there is one.
  std::optional<bool> UseWeights;
  std::optional<WeightedColorList> WeightedShapeColors;
  std::optional<ColorList> ShapeColors;
  VLMR_FIELDS(ShapeColor, UseWeights, WeightedShapeColors, ShapeColors)
  void Validate() const;

  bool UsesWeights() const { return UseWeights.value_or(WeightedShapeColors.has_value()); }
};

class ShapeGroupColorMode : public DataAsset {
 public:
  explicit ShapeGroupColorMode(const ColorModeSettings& settings = {});

  bool UseWeights() const { return _useWeights; }
  virtual void AssignColorsToGroup(Random& random, OstrelinShapeGroup& group) const = 0;

 protected:
  // One pick: a new front in that colour, and a new back.
  std::vector<MaterialPtr> PickMaterials(Random& random) const;

 private:
  MaterialPtr _shapeMaterial;
  bool _useWeights;
  WeightedColorList _weightedShapeColors;
  ColorList _shapeColors;
};

// One colour for the whole group.
class UniformColorMode final : public ShapeGroupColorMode {
 public:
  using ShapeGroupColorMode::ShapeGroupColorMode;
  void AssignColorsToGroup(Random& random, OstrelinShapeGroup& group) const override;
};

// A pick for each shape.
class NonUniformColorMode final : public ShapeGroupColorMode {
 public:
  using ShapeGroupColorMode::ShapeGroupColorMode;
  void AssignColorsToGroup(Random& random, OstrelinShapeGroup& group) const override;
};

}  // namespace vlmr::Suprematism
