// A grid whose cells have a size. Positions are local: the origin is the lower-left corner of cell
// (0, 0). Copying a grid copies its cells.
#pragma once

#include "core/grid/ai_grid_data.h"

namespace vlmr {

// Pairs the cells with one cell size, by which it turns places into local positions. The size and
// bounds queries are virtual, but the cell accessors and the position functions go straight to the
// stored grid, so overriding a query does not change them.
template <typename T>
class SimpleGrid {
 public:
  // Without a call to Initialize the grid has no cells, and its width and height are 0.
  SimpleGrid() = default;
  template <std::invocable<const T&> Copier>
  SimpleGrid(const SimpleGrid& original, Copier copier)
      : _gridData(original._gridData, copier), _cellSize(original._cellSize) {}
  virtual ~SimpleGrid() = default;

  // Replaces the whole grid, so pointers and references to earlier cells do not survive it.
  template <std::invocable<int> Creator>
  void Initialize(int width, int height, float cellWidth, float cellHeight, Creator creator) {
    // The new cells are all made before the old ones go: the creator can still read the old grid,
    // and one that throws leaves it as it was.
    _gridData = AiGridData<T>(width, height, creator);
    _cellSize = {cellWidth, cellHeight};
  }

  AiGridData<T>& GridData() { return _gridData; }
  const AiGridData<T>& GridData() const { return _gridData; }
  int Width() const { return _gridData.Width(); }
  int Height() const { return _gridData.Height(); }
  float CellWidth() const { return _cellSize.x; }
  float CellHeight() const { return _cellSize.y; }

  virtual float WorldWidth() const { return CellWidth() * static_cast<float>(Width()); }
  virtual float WorldHeight() const { return CellHeight() * static_cast<float>(Height()); }
  virtual bool InsideGrid(int x, int y) const { return _gridData.InsideGrid(x, y); }
  virtual bool InsideGrid(int gridIndex) const { return _gridData.InsideGrid(gridIndex); }
  virtual int GetNrOfCells() const { return _gridData.NrOfCells(); }

  // The centre of a cell.
  Vec2 GetLocalPos(int x, int y) const { return (Vec2(x, y) + 0.5f) * _cellSize; }
  // Its lower-left corner.
  Vec2 GetLocalPosPoint(int x, int y) const { return Vec2(x, y) * _cellSize; }
  // Points may lie past the last cell: (Width(), Height()) gives the grid's upper-right corner.
  Vec2 GetLocalPosPoint(Vec2i point) const { return GetLocalPosPoint(point.x, point.y); }
  // In a grid 8 wide, index 19 gives (3, 2). The width must not be 0, and a negative index does
  // not give the row below, as it does in AiGridData's GetCell.
  Vec2i GetCellCoord(int index) const {
    return {_gridData.GetColumnIndex(index), _gridData.GetRowIndex(index)};
  }

  // As in AiGridData.
  T& operator[](int index) { return _gridData[index]; }
  const T& operator[](int index) const { return _gridData[index]; }
  T& operator()(int x, int y) { return _gridData(x, y); }
  const T& operator()(int x, int y) const { return _gridData(x, y); }
  T* Get(int x, int y) { return _gridData.Get(x, y); }
  const T* Get(int x, int y) const { return _gridData.Get(x, y); }
  // Resets the cells in place and keeps the size. Only a call to it requires that T has a Clear.
  void Clear() { _gridData.Clear(); }

  auto begin() { return _gridData.begin(); }
  auto end() { return _gridData.end(); }
  auto begin() const { return _gridData.begin(); }
  auto end() const { return _gridData.end(); }

 private:
  AiGridData<T> _gridData;
  Vec2 _cellSize;
};

}  // namespace vlmr
