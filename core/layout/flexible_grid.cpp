/*
 * Works out a grid in steps: the rows and columns, then the cell size that fills the room, then
 * the cut to squares. FitCells divides by the counts, so it must follow a CountRowsAndColumns that
 * answered true.
 */
#include "core/layout/flexible_grid.h"

#include <stdexcept>

namespace vlmr {
namespace {

int LinesNeeded(int children, int perLine) {
  // Rounds up: 7 children at 3 per line need 6 / 3 + 1 = 3 lines. Without a positive perLine the 0
  // makes CountRowsAndColumns answer false.
  return perLine > 0 ? (children - 1) / perLine + 1 : 0;
}

}  // namespace

bool FlexibleGrid::CountRowsAndColumns(int children) {
  if (children == 0) return false;
  const int side = CeilToInt(std::sqrt(static_cast<float>(children)));
  switch (_fitType) {
    case FitTypeEnum::Uniform: _rows = _columns = side; break;
    case FitTypeEnum::Width: _columns = side; [[fallthrough]];
    case FitTypeEnum::FixedColumns: _rows = LinesNeeded(children, _columns); break;
    case FitTypeEnum::Height: _rows = side; [[fallthrough]];
    case FitTypeEnum::FixedRows: _columns = LinesNeeded(children, _rows); break;
    default: throw std::out_of_range("FlexibleGridLayout has an unknown fit type");
  }
  return _columns > 0 && _rows > 0;
}

void FlexibleGrid::FitCells(Axis axis, float room) {
  const auto count = static_cast<float>(axis == kHorizontal ? _columns : _rows);
  // A room of 110 with 3 columns, spacing 5 and 10 of padding in all gives cells of (110 - 10 -
  // 10) / 3 = 30.
  cellSize[axis] = (room - spacing[axis] * (count - 1) - padding.Sum(axis)) / count;
}

Vec2 FlexibleGrid::MakeCellsSquare() {
  if (!squareTiles) return {0, 0};
  const Vec2 square{std::min(cellSize.x, cellSize.y)};
  return std::exchange(cellSize, square) - square;
}

}  // namespace vlmr
