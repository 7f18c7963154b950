/*
 * Builds a level on request: seeds the shared random numbers, lays streets and then words on a
 * grid, and draws the result with its lane builders and traffic. Streets and words draw on the
 * same random sequence, so their order is part of what a seed produces.
 */
#include "galleries/city_grid/play/level_generator.h"

#include "engine/localisation/localization.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "galleries/city_grid/rules/maze.h"
#include "galleries/city_grid/view/levels_runtime_data.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {
namespace {

// The letters spell the English line in every language, so that a level is the same in all of them.
std::vector<PlacedWord> LayOutWords(NYCLevelGrid& grid, int levelIndex) {
  const NYCityLevelData& table = LevelTable();
  if (!table.LevelHasWords(levelIndex)) return {};
  const auto line = Service<Localization>().FindIn("English", table.TermOf(levelIndex));
  return LayOutPoemLine(grid, line.value_or(""), WordColumnOf(table, levelIndex), SharedRandom());
}

}  // namespace

void NYCLevelGenerator::Request(int levelIndex, bool force) {
  const NYCGridDetails& details =
      _strip.FillGridDetails(levelIndex, Progression().GameSeed, Camera::Main()->Aspect());
  // Seeded for each level, so that its streets and words do not depend on which levels were
  // generated before it.
  SharedRandom().Seed(details.Seed);
  if (force || !Levels().HasLevel(levelIndex)) GenerateAndDrawLevel(levelIndex, details);
}

void NYCLevelGenerator::GenerateAndDrawLevel(int levelIndex, const NYCGridDetails& details) {
  const auto grid = std::make_shared<NYCLevelGrid>(details);
  GenerateStreets(*grid, SharedRandom(), skipPathGeneration);
  const std::vector<PlacedWord> words = LayOutWords(*grid, levelIndex);

  NYCGridVisual& view = gridVisualTemplate.Instantiate();
  view.Object().SetName(fmt::format("Level {}", levelIndex + 1));
  Levels().Store(levelIndex, grid, view);
  const NYCityLevelData& table = LevelTable();
  // The clamp keeps the lookup inside the table: with 10 rows, index 12 reads row 9.
  view.Create(grid, table.IsDark(std::min(levelIndex, table.Count() - 1)));
  view.SetupWords(words, levelIndex);
  for (const UnfinishedLane& lane : grid->unfinishedLanes) {
    // Stays inactive until it has its lane and belongs to the view, so that it cannot start
    // without them.
    LaneBuilder& builder = laneBuilderTemplate.InstantiateInactive();
    builder.Init(grid, lane, laneBuilderBuildingBlockTemplate);
    view.AddLaneBuilder(builder.Object());
    builder.Object().SetActive(true);
  }
  view.StartTraffic();
}

SceneObject& NYCLevelGenerator::GenerateGlueStroke(NYCGridVisual& view) const {
  const Vec2 level = view.Grid().WorldSize(), size(view.Grid().CellSize().x, level.y);
  // With a level 10 wide and cells 1 wide the centre is at 5.5, so the stroke spans 5 to 6, just
  // beyond the right edge.
  SceneObject& stroke = view.Object().AddChild("GlueStroke", {(level.x + size.x) / 2, 0, 0});
  stroke.Add<SpriteRenderer>(size, TileColors().ColorOf(NYCTileState::Water))
      .SetSortingOrder(draw_order::kCells);
  return stroke;
}

}  // namespace vlmr::DarIrovUved
