#include "galleries/composition/view/flexible_grid_layout_non_ui.h"

#include "engine/scene/scene_object.h"

namespace vlmr::CompositionRedBlueYellow {

void FlexibleGridLayoutNonUI::CountRowsAndColumns(int children) {
  using enum FitTypeEnum;
  const auto linesFor = [&](int perLine) { return perLine > 0 ? (children - 1) / perLine + 1 : 0; };
  if (_fitType != FixedRows && _fitType != FixedColumns) {
    _rows = _columns = CeilToInt(std::sqrt(static_cast<float>(children)));
  }
  if (_fitType == Width || _fitType == FixedColumns) _rows = linesFor(_columns);
  if (_fitType == Height || _fitType == FixedRows) _columns = linesFor(_rows);
}

void FlexibleGridLayoutNonUI::RecalculateLayout() {
  const int children = Object().ChildCount();
  if (children == 0) return;
  CountRowsAndColumns(children);
  if (_rows <= 0 || _columns <= 0) return;

  const Vec2 counts(_columns, _rows);
  const Vec2 margins{padding.Sum(kHorizontal), padding.Sum(kVertical)};
  const Vec2 fitted = (size - spacing * (counts - 1.0f) - margins) / counts;
  if (fitX) cellSize.x = fitted.x;
  if (fitY) cellSize.y = fitted.y;

  Vec2 slack;  // What squaring takes off a cell; half of it is added to each step.
  if (squareTiles) {
    const Vec2 square(std::min(cellSize.x, cellSize.y));
    slack = cellSize - square;
    cellSize = square;
  }
  const Vec2 step = slack * 0.5f + spacing + cellSize;
  for (int i = 0; i < children; ++i) {
    const Vec2 offset = step * Vec2(i % _columns, i / _columns);
    SceneObject& child = Object().Child(i);
    child.SetLocalPosition({offset.x + padding.left, -(offset.y + padding.bottom), 0});
    child.SetLocalScale({cellSize, child.LocalScale().z});
  }
}

}  // namespace vlmr::CompositionRedBlueYellow
