/*
 * Finds the spot for a hint marker: the middle of the plane to be coloured, or half a cell along
 * the line to be drawn.
 */
#include "galleries/composition/rules/actions.h"

#include <stdexcept>

#include "galleries/composition/rules/painting_model.h"

namespace vlmr::CompositionRedBlueYellow {

Vec2 CompRGBColorAction::GetHintLocalPos(const CompRGBPaintingModel& grid) const {
  return grid.Centered(grid.planes.at(planeIndex).LocalCenterPos());
}

// Two-way lines are marked like one-way ones. From (3, 4) with cells of 2 by 2, down gives (3, 3)
// and right gives (4, 4).
Vec2 CompRGBLineAction::GetHintLocalPos(const CompRGBPaintingModel& grid) const {
  const Vec2 start = grid.Centered(grid.GetLocalPosPoint(lineStartGridPos));
  switch (type) {
    case CompRGBLineMoveType::MoveDown:
    case CompRGBLineMoveType::MoveUpAndDown: return start - Vec2(0, grid.CellHeight() / 2);
    case CompRGBLineMoveType::MoveRight:
    case CompRGBLineMoveType::MoveLeftAndRight: return start + Vec2(grid.CellWidth() / 2, 0);
  }
  throw std::out_of_range("Type");
}

}  // namespace vlmr::CompositionRedBlueYellow
