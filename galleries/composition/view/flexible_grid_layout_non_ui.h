// Places and scales its object's children in a grid, from the origin downwards, when it is asked
// to. A child is taken to be one unit square.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace vlmr::CompositionRedBlueYellow {

class FlexibleGridLayoutNonUI final : public Component {
 public:
  enum class FitTypeEnum { Uniform, Width, Height, FixedRows, FixedColumns };

  void RecalculateLayout();

  // A new value lays the children out at once, while the component is active.
  int Rows() const { return _rows; }
  void SetRows(int rows) { Change(_rows, rows); }
  int Columns() const { return _columns; }
  void SetColumns(int columns) { Change(_columns, columns); }
  FitTypeEnum FitType() const { return _fitType; }
  void SetFitType(FitTypeEnum fitType) { Change(_fitType, fitType); }

  Vec2 size;  // The area to fill.
  Margins padding;
  Vec2 spacing;
  Vec2 cellSize;  // Worked out along the axes that are fitted.
  bool fitX = false;
  bool fitY = false;
  bool squareTiles = false;

 private:
  template <typename T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    if (IsActiveAndEnabled()) RecalculateLayout();
  }
  void CountRowsAndColumns(int children);

  int _rows = 0;
  int _columns = 0;
  FitTypeEnum _fitType = FitTypeEnum::Uniform;
};

}  // namespace vlmr::CompositionRedBlueYellow
