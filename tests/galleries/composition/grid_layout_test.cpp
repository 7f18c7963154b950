/*
 * Lays five cells out in a 12 by 9 grid and checks where they land, first fitted both ways, then
 * by height with square tiles.
 */
#include "engine/scene/scene_object.h"
#include "galleries/composition/view/flexible_grid_layout_non_ui.h"
#include "tests/galleries/composition/rules_fixture.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

TEST_F(CompositionRules, TheGridLayoutFillsRowsDownwards) {
  SceneObject& object = CreateObject("Grid");
  for (int i = 0; i < 5; ++i) object.AddChild("Cell");
  auto& grid = object.Add<FlexibleGridLayoutNonUI>();
  grid.size = {12, 9};
  grid.spacing = {1, 1};
  grid.padding = {1, 0, 0, 1};
  grid.fitX = grid.fitY = true;
  grid.RecalculateLayout();
  EXPECT_EQ(Vec2i(grid.Columns(), grid.Rows()), Vec2i(3, 3));
  // Cell 4 is column 1 of row 1: x is 1 + (3 + 1), y is -(1 + 2 + 1).
  EXPECT_EQ(object.Child(4).LocalPosition(), Vec3(5, -4, 0));
  EXPECT_EQ(object.Child(4).LocalScale(), Vec3(3, 2, 1));

  grid.squareTiles = true;
  grid.SetFitType(FlexibleGridLayoutNonUI::FitTypeEnum::Height);
  EXPECT_EQ(grid.Columns(), 2);
  // Cells 5 wide are cut to 2: x is 1 + (2 + 1), plus half of the 3 left over.
  EXPECT_EQ(object.Child(1).LocalPosition(), Vec3(5.5f, -1, 0)) << "half of the slack is kept";
  EXPECT_EQ(object.Child(1).LocalScale(), Vec3(2, 2, 1));
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
