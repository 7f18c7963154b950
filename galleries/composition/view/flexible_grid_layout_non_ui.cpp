/*
 * Fits the cells to the area, makes them square and then fills the grid row by row, giving each
 * child the position and size of its cell.
 */
#include "galleries/composition/view/flexible_grid_layout_non_ui.h"

#include "engine/scene/scene_object.h"

namespace vlmr::CompositionRedBlueYellow {

void FlexibleGridLayoutNonUI::RecalculateLayout() {
  const int children = Object().ChildCount();
  if (!CountRowsAndColumns(children)) return;
  if (fitX) FitCells(kHorizontal, size.x);
  if (fitY) FitCells(kVertical, size.y);
  const Vec2 slack = MakeCellsSquare();
  const Vec2 step = slack * 0.5f + spacing + cellSize;
  for (int i = 0; i < children; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1, both counted from 0.
    const Vec2 offset = step * Vec2(i % Columns(), i / Columns());
    SceneObject& child = Object().Child(i);
    child.SetLocalPosition({offset.x + padding.left, -(offset.y + padding.bottom), 0});
    child.SetLocalScale({cellSize, child.LocalScale().z});
  }
}

}  // namespace vlmr::CompositionRedBlueYellow
