/*
 * Turns the sub-game's settings into a running SubGameManager. Validate judges the settings as a
 * whole, CreateLevelGenerator makes one shared asset from each entry, and AddMemorySubGame joins
 * that generator with the level data and the services. Neither of the last two calls Validate, so
 * settings made in code need to pass it beforehand.
 */
#include "galleries/suprematism/scene/memory_sub_game.h"

#include "galleries/suprematism/rules/weights.h"

namespace vlmr::ORMSK {
namespace {

// The caller names Asset, which cannot be deduced from the arguments. An empty settings list adds
// nothing.
template <typename Asset>
void CreateEach(auto& assets, const auto& settingsList) {
  for (const auto& settings : settingsList) assets.push_back(std::make_shared<Asset>(settings));
}

}  // namespace

void SubGameSettings::Validate() const {
  // The four kinds share one total, so a kind may be missing or weigh 0 as long as another weighs
  // something: a single circle of weight 1 is enough.
  std::vector<int> weights;
  const auto addWeights = [&weights](const auto& generators) {
    for (const auto& generator : generators) weights.push_back(generator.WeightedUseCount);
  };
  addWeights(Trapezoids);
  addWeights(Crosses);
  addWeights(Polygons);
  addWeights(Circles);
  Suprematism::RequireUsableWeights(weights, "WeightedUseCount");
  // Either list may be empty alone; when both are, the refusal is told at UniformColorModes.
  Require(!UniformColorModes.empty() || !NonUniformColorModes.empty(), "UniformColorModes",
          "at least one colour mode");
}

std::shared_ptr<MemoryOstrelinBaseLevelGenerator> CreateLevelGenerator(
    const SubGameSettings& settings) {
  auto level = std::make_shared<MemoryOstrelinBaseLevelGenerator>();
  level->minTileSize = settings.MinTileSize;
  level->setupAsRigidBody = settings.SetupAsRigidBody;
  // All four kinds go into this one list, in the same order in which Validate gathers their
  // weights.
  auto& generators = level->shapeGroupGeneratorSettings;
  CreateEach<Suprematism::GridTrapezoidsGenerator>(generators, settings.Trapezoids);
  CreateEach<Suprematism::CrossShapeGenerator>(generators, settings.Crosses);
  CreateEach<Suprematism::FourPointPolygonWithinRectGenerator>(generators, settings.Polygons);
  CreateEach<Suprematism::CircleShapeGroupGenerator>(generators, settings.Circles);
  auto& modes = level->groupColorModes;
  CreateEach<Suprematism::UniformColorMode>(modes, settings.UniformColorModes);
  CreateEach<Suprematism::NonUniformColorMode>(modes, settings.NonUniformColorModes);
  return level;
}

SubGameManager& AddMemorySubGame(SceneObject& object, const SubGameSettings& settings) {
  auto setup = std::make_shared<MemoryOstrelinLevelSetupService>(
      settings.Level, CreateLevelGenerator(settings),
      std::make_shared<MemoryOstrelinUIBaseSetupService>());
  return object.Add<SubGameManager>(
      std::move(setup), std::make_shared<Suprematism::MemoryOstrelinPlayService>(),
      Asset<MemoryOstrelinLevelInstanceData>("MemoryOstrelinLevelInstanceData"),
      Asset<MemoryOstrelinGameData>("MemoryOstrelinGameData"));
}

}  // namespace vlmr::ORMSK
