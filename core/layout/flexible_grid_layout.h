// A grid that derives its rows and columns from its number of children, inactive ones included. It
// asks an enclosing layout for no room of its own.
//
//   auto& grid = tiles.Add<FlexibleGridLayout>(FlexibleGridLayout::FitTypeEnum::Width);
//   grid.fitX = grid.fitY = grid.squareTiles = true;
#pragma once

#include "engine/ui/layout_group.h"

namespace vlmr {

class FlexibleGridLayout final : public LayoutGroup {
 public:
  enum class FitTypeEnum { Uniform, Width, Height, FixedRows, FixedColumns };

  explicit FlexibleGridLayout(FitTypeEnum fitType = FitTypeEnum::Uniform) : _fitType(fitType) {}

  // Each pass overwrites whichever of the two the fit type does not fix.
  int Rows() const { return _rows; }
  void SetRows(int rows) { Change(_rows, rows); }
  int Columns() const { return _columns; }
  void SetColumns(int columns) { Change(_columns, columns); }
  FitTypeEnum FitType() const { return _fitType; }
  void SetFitType(FitTypeEnum fitType) { Change(_fitType, fitType); }

  void Arrange(Axis axis) override;

  Margins padding;
  Vec2 cellSize{0, 0};  // Overwritten along a fitted axis.
  Vec2 spacing{0, 0};
  bool fitX = false;
  bool fitY = false;
  bool squareTiles = false;
  bool centerOutlineLastRow = false;

 private:
  template <typename T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) SetDirty();
  }
  void CountRowsAndColumns(int children);
  float FittedCellSize(Axis axis, int cells) const;
  Vec2 MakeCellsSquare();
  void PlaceChildren(Vec2 origin);

  int _rows = 0;
  int _columns = 0;
  FitTypeEnum _fitType;
};

}  // namespace vlmr
