// Paints a sub-game level from groups of every kind: centred on the world's origin, each shape a
// step nearer than the one before, and each a memory tile with a button that nobody listens to yet.
#pragma once

#include "galleries/suprematism/play/memory_services.h"
#include "galleries/suprematism/view/color_modes.h"
#include "galleries/suprematism/view/ostrelin_shape.h"
#include "galleries/suprematism/view/shape_group_generators.h"

namespace vlmr::ORMSK {

class MemoryTile final : public Component, public ShapeRecord {};

// Marks a shape as a body at rest. The museum has no dynamics that would move it.
class ShapeBody final : public Component {
 public:
  Vec2 velocity;
};

class MemoryOstrelinBaseLevelGenerator final : public MemoryOstrelinLevelGenerateService {
 public:
  // Never more shapes than asked for, and fewer only after ten empty groups.
  void Generate(Random& random, const MemoryOstrelinLevelSetupData& setupData,
                MemoryOstrelinLevelInstanceData* instanceData) override;
  const std::vector<Handle<SceneObject>>& Shapes() const { return _shapes; }

  // The steps of a turn, for a play service to use.
  static void OnShapeRotating(float angle, SprShape& shape) { shape.SetFlipAngle(angle); }
  static void OnShapeFlipped(SprShape& shape) { shape.Flipped = true; }
  static void OnShapeUnflipped(SprShape& shape) { shape.Flipped = false; }
  static void UnflipShape(SprShape& shape) { shape.Flipped = false; }
  // No group is ever current here.
  static bool ShapeClickedPartOfCurrentMemoryGroup(const SprShape&) { return false; }
  static bool ValidateInput(const auto& list) { return !list.empty(); }

  // Picked by weight.
  std::vector<std::shared_ptr<Suprematism::ShapeGroupGenerator>> shapeGroupGeneratorSettings;
  std::vector<std::shared_ptr<Suprematism::ShapeGroupColorMode>> groupColorModes;
  Handle<SceneObject> levelRoot;  // Made when there is none.
  bool setupAsRigidBody = false;
  float minTileSize = 0.5f;

 private:
  void GenerateShapes(Random& random, const MemoryOstrelinLevelSetupData& setupData);
  void CollectGroup(SceneObject& root);
  void PlaceShapes(const MemoryOstrelinLevelSetupData& setupData);
  void ColorGroups(Random& random) const;

  std::vector<Handle<Suprematism::OstrelinShapeGroup>> _shapeGroups;
  std::vector<Handle<SceneObject>> _shapes;
};

}  // namespace vlmr::ORMSK
