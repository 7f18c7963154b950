// The settings of a grid that derives its rows and columns from its number of children, and the
// arithmetic on them. For layouts in UI and in the world alike.
#pragma once

#include <utility>

#include "engine/ui/placement.h"

namespace vlmr {

class FlexibleGrid {
 public:
  enum class FitTypeEnum { Uniform, Width, Height, FixedRows, FixedColumns };

  explicit FlexibleGrid(FitTypeEnum fitType = FitTypeEnum::Uniform) : _fitType(fitType) {}
  virtual ~FlexibleGrid() = default;

  // Each pass overwrites whichever of the two the fit type does not fix.
  int Rows() const { return _rows; }
  void SetRows(int rows) { Change(_rows, rows); }
  int Columns() const { return _columns; }
  void SetColumns(int columns) { Change(_columns, columns); }
  FitTypeEnum FitType() const { return _fitType; }
  void SetFitType(FitTypeEnum fitType) { Change(_fitType, fitType); }

  Margins padding;
  Vec2 cellSize{0, 0};  // Overwritten along a fitted axis.
  Vec2 spacing{0, 0};
  bool fitX = false;
  bool fitY = false;
  bool squareTiles = false;

 protected:
  // Answers false when there is nothing to place, or nowhere to place it.
  bool CountRowsAndColumns(int children);
  void FitCells(Axis axis, float room);
  // Answers what each cell gave up, which is nothing without squareTiles.
  Vec2 MakeCellsSquare();

 private:
  // One of the three settings above has a new value.
  virtual void OnGridChanged() = 0;

  template <typename T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) OnGridChanged();
  }

  int _rows = 0;
  int _columns = 0;
  FitTypeEnum _fitType;
};

}  // namespace vlmr
