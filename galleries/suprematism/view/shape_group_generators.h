// The four generators. Each lays out one group of shapes and makes its objects, without materials.
// The group belongs to the scene, and whoever asked for it destroys it.
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/render/material.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/scene_object.h"
#include "galleries/suprematism/rules/group_layout.h"

namespace vlmr {
class MeshRenderer;
}

namespace vlmr::Suprematism {

// Out of sight and out of the pointer's reach now, and gone at the end of the frame.
void DestroyAtOnce(SceneObject& object);

class ShapeGroupGenerator : public DataAsset {
 public:
  explicit ShapeGroupGenerator(const GeneratorSettings& settings);

  int Weight() const { return _weightedUseCount; }
  // Answers the group's root, a new root of the scene.
  virtual SceneObject& GenerateGroup(Random& random, const ShapeGroupExternalData& data) = 0;

  bool drawsDebugLines = false;  // Outlines each group's rectangle for a few seconds.

 protected:
  // At the frame's first corner, turned along its first side.
  SceneObject& CreateRoot(std::string name, const RectOriented& frame,
                          const ShapeGroupExternalData& data) const;

 private:
  int _weightedUseCount;
};

template <typename Settings>
class GeneratorWith : public ShapeGroupGenerator {
 public:
  explicit GeneratorWith(Settings settings)
      : ShapeGroupGenerator(settings), _settings(std::move(settings)) {}

 protected:
  Settings _settings;
};

// Trapezoids in the parts of a rectangle, each below a pivot of its own.
class GridTrapezoidsGenerator final : public GeneratorWith<TrapezoidSettings> {
 public:
  using GeneratorWith::GeneratorWith;
  SceneObject& GenerateGroup(Random& random, const ShapeGroupExternalData& data) override;
  const std::vector<Rect>& PartitioningParts() const { return _partitioningParts; }

  // Shows a quad for each part, those of the last group included.
  void SetDebugDrawPartitioning(bool draw);
  // These seed the generator with DebugSeed, and outline a rectangle for the debug size.
  void DebugDrawRect(Random& random) const;
  void DebugDrawRectWithNewSeed(Random& random);

  std::vector<Handle<MeshRenderer>> Shapes;  // Of the last group, in the order of creation.
  Signal<> OnGroupGenerated;
  MaterialPtr PartitioningMaterial = Material::Create(kWhite.WithAlpha(0.4f));
  float DebugPaintingWidth = 0, DebugPaintingHeight = 0;
  int DebugSeed = 0;

 private:
  void RebuildDebugQuads();

  std::vector<Rect> _partitioningParts;
  Handle<SceneObject> _partitioningPartsParent;
};

// Two bars below one child, "Cross". They cannot be tapped.
class CrossShapeGenerator final : public GeneratorWith<CrossSettings> {
 public:
  using GeneratorWith::GeneratorWith;
  SceneObject& GenerateGroup(Random& random, const ShapeGroupExternalData& data) override;
};

// Uneven quadrilaterals in the parts of a rectangle.
class FourPointPolygonWithinRectGenerator final : public GeneratorWith<FourPointSettings> {
 public:
  using GeneratorWith::GeneratorWith;
  SceneObject& GenerateGroup(Random& random, const ShapeGroupExternalData& data) override;
};

// One disc, which has no back.
class CircleShapeGroupGenerator final : public GeneratorWith<CircleSettings> {
 public:
  using GeneratorWith::GeneratorWith;
  SceneObject& GenerateGroup(Random& random, const ShapeGroupExternalData& data) override;
};

}  // namespace vlmr::Suprematism
