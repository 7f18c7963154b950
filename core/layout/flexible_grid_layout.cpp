#include "core/layout/flexible_grid_layout.h"

namespace vlmr {

// Both axes are settled at once, because square cells tie them together.
void FlexibleGridLayout::Arrange(Axis axis) {
  if (axis != kHorizontal || !CountRowsAndColumns(Object().ChildCount())) return;
  if (fitX) FitCells(kHorizontal, Room(kHorizontal));
  if (fitY) FitCells(kVertical, Room(kVertical));
  const Vec2 centring = MakeCellsSquare() * Vec2{Columns(), Rows()} * 0.5f;
  // The rows hang from the top edge, at the distance of the bottom margin.
  PlaceChildren(Vec2{padding.left, padding.bottom} + centring);
}

float FlexibleGridLayout::Room(Axis axis) const {
  const float room = RectOf(*this).Size()[axis];
  return room != 0 ? room : MeasureLayout(Object(), axis).preferred;
}

void FlexibleGridLayout::PlaceChildren(Vec2 origin) {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  const Vec2 step = cellSize + spacing;
  const int emptyCells = count % Columns() == 0 ? 0 : Columns() - count % Columns();
  for (int i = 0; i < count; ++i) {
    const int row = i / Columns();
    Vec2 inset = origin + step * Vec2{i % Columns(), row};
    if (centerOutlineLastRow && row == Rows() - 1) {
      inset.x += step.x * static_cast<float>(emptyCells) * 0.5f;
    }
    children[i]->SetInsetAndSize(kHorizontal, inset.x, cellSize.x);
    children[i]->SetInsetAndSize(kVertical, inset.y, cellSize.y);
  }
}

}  // namespace vlmr
