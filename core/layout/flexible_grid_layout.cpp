#include "core/layout/flexible_grid_layout.h"

#include <stdexcept>

namespace vlmr {

namespace {

int LinesNeeded(int children, int perLine) {
  return perLine > 0 ? (children - 1) / perLine + 1 : 0;
}

}  // namespace

// Both axes are settled at once, because square cells tie them together.
void FlexibleGridLayout::Arrange(Axis axis) {
  if (axis != kHorizontal || Object().ChildCount() == 0) return;
  CountRowsAndColumns(Object().ChildCount());
  if (_columns <= 0 || _rows <= 0) return;
  if (fitX) cellSize.x = FittedCellSize(kHorizontal, _columns);
  if (fitY) cellSize.y = FittedCellSize(kVertical, _rows);
  const Vec2 centring = squareTiles ? MakeCellsSquare() : Vec2{0, 0};
  // The rows hang from the top edge, at the distance of the bottom margin.
  PlaceChildren(Vec2{padding.left, padding.bottom} + centring);
}

void FlexibleGridLayout::CountRowsAndColumns(int children) {
  const int side = CeilToInt(std::sqrt(static_cast<float>(children)));
  switch (_fitType) {
    case FitTypeEnum::Uniform: _rows = _columns = side; return;
    case FitTypeEnum::Width: _columns = side; [[fallthrough]];
    case FitTypeEnum::FixedColumns: _rows = LinesNeeded(children, _columns); return;
    case FitTypeEnum::Height: _rows = side; [[fallthrough]];
    case FitTypeEnum::FixedRows: _columns = LinesNeeded(children, _rows); return;
  }
  throw std::out_of_range("FlexibleGridLayout has an unknown fit type");
}

float FlexibleGridLayout::FittedCellSize(Axis axis, int cells) const {
  float room = RectOf(*this).Size()[axis];
  if (room == 0) room = MeasureLayout(Object(), axis).preferred;
  const auto count = static_cast<float>(cells);
  return (room - spacing[axis] * (count - 1) - padding.Sum(axis)) / count;
}

// Answers the shift that centres the grid in the room that its cells gave up.
Vec2 FlexibleGridLayout::MakeCellsSquare() {
  const Vec2 square{std::min(cellSize.x, cellSize.y)};
  return (std::exchange(cellSize, square) - square) * Vec2{_columns, _rows} * 0.5f;
}

void FlexibleGridLayout::PlaceChildren(Vec2 origin) {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  const Vec2 step = cellSize + spacing;
  const int emptyCells = count % _columns == 0 ? 0 : _columns - count % _columns;
  for (int i = 0; i < count; ++i) {
    const int row = i / _columns;
    Vec2 inset = origin + step * Vec2{i % _columns, row};
    if (centerOutlineLastRow && row == _rows - 1) {
      inset.x += step.x * static_cast<float>(emptyCells) * 0.5f;
    }
    children[i]->SetInsetAndSize(kHorizontal, inset.x, cellSize.x);
    children[i]->SetInsetAndSize(kVertical, inset.y, cellSize.y);
  }
}

}  // namespace vlmr
