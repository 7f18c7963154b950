// Builds a level's model and view from the game's seed whenever one is asked for and not there.
#pragma once

#include "engine/scene/template.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/rules/level_strip.h"
#include "galleries/city_grid/view/grid_visual.h"
#include "galleries/city_grid/view/lane_builder.h"

namespace vlmr::DarIrovUved {

class NYCLevelGenerator final : public Component {
 public:
  // Both seed the shared generator, and are done when they return. The first leaves a level that
  // exists as it is.
  void CreateLevel(int levelIndex) { Request(levelIndex, false); }
  void ForceCreateLevel(int levelIndex) { Request(levelIndex, true); }
  // A band of water colour along the level's right side.
  SceneObject& GenerateGlueStroke(NYCGridVisual& view) const;

  // Set by the scene.
  Template<NYCGridVisual> gridVisualTemplate;
  Template<LaneBuilder> laneBuilderTemplate;
  Template<Renderer> laneBuilderBuildingBlockTemplate;
  bool skipPathGeneration = true;

 private:
  void Request(int levelIndex, bool force);
  void GenerateAndDrawLevel(int levelIndex, const NYCGridDetails& details);

  LevelStrip _strip{LevelTable()};
};

}  // namespace vlmr::DarIrovUved
