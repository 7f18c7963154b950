/*
 * Builds a painting in fixed stages: shapes are generated group by group, placed under one root,
 * coloured, and then given their components. Both lists are filled while groups are collected, and
 * the later stages work from them. All random draws come from the generator passed in, so changing
 * the order of the drawing stages changes the painting that a seed gives.
 */
#include "galleries/suprematism/play/memory_ostrelin_base_level_generator.h"

#include "core/helpers/list_extensions.h"
#include "galleries/suprematism/rules/weights.h"
#include "galleries/suprematism/view/button_hv.h"

namespace vlmr::ORMSK {
namespace {

constexpr int kMaxEmptyGroups = 10;
constexpr float kDepthIncrement = -0.2f;

}  // namespace

void MemoryOstrelinBaseLevelGenerator::Generate(Random& random,
                                                const MemoryOstrelinLevelSetupData& setupData,
                                                MemoryOstrelinLevelInstanceData* /*instanceData*/) {
  // The last painting goes before the new one is collected. The shapes are children of the groups,
  // so their list only needs clearing.
  ListExtensions::DestroyObjectsAndClear(_shapeGroups);
  _shapes.clear();
  GenerateShapes(random, setupData);
  PlaceShapes(setupData);
  ColorGroups(random);
  for (const auto& shape : _shapes) {
    shape->Add<MemoryTile>();
    shape->Add<ButtonHV>();
    if (setupAsRigidBody) shape->Add<ShapeBody>();
  }
}

void MemoryOstrelinBaseLevelGenerator::GenerateShapes(
    Random& random, const MemoryOstrelinLevelSetupData& setupData) {
  std::vector<int> weights;
  weights.reserve(shapeGroupGeneratorSettings.size());
  for (const auto& generator : shapeGroupGeneratorSettings) weights.push_back(generator->Weight());

  int emptyGroups = 0;
  // Empty groups are counted over the whole run, not in a row. This ends the loop when the
  // generators keep yielding nothing; a request below 1 never enters it.
  while (emptyGroups < kMaxEmptyGroups && std::ssize(_shapes) < setupData.NrOfShapes) {
    const std::optional<int> picked = Suprematism::PickByWeight(random, weights);
    if (!picked) return;
    const int missing = setupData.NrOfShapes - static_cast<int>(_shapes.size());
    // The upper bound is exclusive. With 10 shapes asked for and 7 present, 3 are missing and
    // Int(1, 4) wants 1 to 3, so the total is not overshot.
    const int wanted = random.Int(1, missing + 1);
    SceneObject& root = shapeGroupGeneratorSettings[*picked]->GenerateGroup(
        random, {wanted, minTileSize, setupData.LevelWidth, setupData.LevelHeight});
    CollectGroup(root);
    if (root.ChildCount() == 0) ++emptyGroups;
  }
}

void MemoryOstrelinBaseLevelGenerator::CollectGroup(SceneObject& root) {
  // A group without children is kept in the list as well, so that the next Generate destroys its
  // root too.
  _shapeGroups.emplace_back(root.Add<Suprematism::OstrelinShapeGroup>());
  for (SceneObject* child : root.Children()) {
    const std::vector<MeshRenderer*> renderers = child->GetAllInChildren<MeshRenderer>();
    child->Add<Suprematism::OstrelinShape>().MeshRenderers.assign(renderers.begin(),
                                                                  renderers.end());
    _shapes.emplace_back(child);
  }
}

void MemoryOstrelinBaseLevelGenerator::PlaceShapes(const MemoryOstrelinLevelSetupData& setupData) {
  if (!levelRoot) levelRoot = CreateObject("LevelRoot");
  // Groups are laid out from a corner at 0, so half the size is taken off: a width of 5 then spans
  // -2.5 to 2.5.
  levelRoot->SetPosition({-setupData.LevelWidth / 2, -setupData.LevelHeight / 2, 0});
  // Keeping the local placement lets the groups move along with the shifted root; keeping the
  // world placement would undo the centring.
  for (const auto& group : _shapeGroups) group->Object().SetParent(levelRoot.Get(), Keep::Local);
  for (int i = 0; i < std::ssize(_shapes); ++i) {
    const Vec2 place = _shapes[i]->LocalPosition();
    // The index runs on across groups, so shapes of different groups get different depths as well:
    // the first lies at 0, the fourth at -0.6.
    _shapes[i]->SetLocalPosition({place, kDepthIncrement * static_cast<float>(i)});
  }
}

void MemoryOstrelinBaseLevelGenerator::ColorGroups(Random& random) const {
  for (const auto& group : _shapeGroups) {
    ListExtensions::TryGetRandomValue(random, groupColorModes)
        .value_or(std::make_shared<Suprematism::UniformColorMode>())
        ->AssignColorsToGroup(random, *group);
  }
}

}  // namespace vlmr::ORMSK
