// A width-by-height grid of cells, held by value, row by row from the bottom. Copying a grid copies
// its cells.
//
//   AiGridData<Tile> grid(8, 6, [](int index) { return Tile(index); });
//   if (grid.InsideGrid(x, y)) grid(x, y).Paint();
#pragma once

#include <concepts>
#include <vector>

#include "engine/base/math.h"

namespace vlmr {

// A cell that can be reset for reuse.
template <typename T>
concept Clearable = requires(T cell) { cell.Clear(); };

// A grid's size, and the arithmetic between places and indices. Only InsideGrid checks anything.
class GridShape {
 public:
  GridShape() = default;
  GridShape(int width, int height) : _width(width), _height(height) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  int NrOfCells() const { return _width * _height; }

  int GetIndex(int x, int y) const { return x + y * _width; }
  int GetColumnIndex(int index) const { return index % _width; }
  int GetRowIndex(int index) const { return index / _width; }
  // Unlike the two above, this takes the indices from -width to -1 as the row below the grid.
  Vec2i GetCell(int index) const {
    const int column = (index < 0 ? index + _width : index) % _width;
    return {column, (index - column) / _width};
  }

  bool InsideGrid(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
  bool InsideGrid(Vec2i cell) const { return InsideGrid(cell.x, cell.y); }
  bool InsideGrid(int gridIndex) const { return gridIndex >= 0 && gridIndex < NrOfCells(); }

 protected:
  // Logs an error when the place's index lies outside the grid.
  bool CheckIndexOf(int x, int y) const;

 private:
  int _width = 0;
  int _height = 0;
};

template <typename T>
class AiGridData : public GridShape {
 public:
  AiGridData() = default;
  AiGridData(int width, int height) : GridShape(width, height), _grid(NrOfCells()) {}
  // The creator and the copier are called in index order.
  template <std::invocable<int> Creator>
  AiGridData(int width, int height, Creator creator) : GridShape(width, height) {
    _grid.reserve(NrOfCells());
    for (int i = 0; i < NrOfCells(); ++i) _grid.push_back(creator(i));
  }
  template <std::invocable<const T&> Copier>
  AiGridData(const AiGridData& original, Copier copier)
      : AiGridData(original.Width(), original.Height(),
                   [&](int index) { return copier(original[index]); }) {}

  // An index outside the grid throws. x and y are not tested one by one: x = width is the first
  // cell of the next row.
  T& operator[](int index) { return _grid.at(index); }
  const T& operator[](int index) const { return _grid.at(index); }
  T& operator[](Vec2i cell) { return (*this)(cell.x, cell.y); }
  const T& operator[](Vec2i cell) const { return (*this)(cell.x, cell.y); }
  T& operator()(int x, int y) { return (*this)[GetIndex(x, y)]; }
  const T& operator()(int x, int y) const { return (*this)[GetIndex(x, y)]; }
  // The same, but an index outside the grid logs an error and gives none.
  T* Get(int x, int y) { return CheckIndexOf(x, y) ? &(*this)(x, y) : nullptr; }
  const T* Get(int x, int y) const { return CheckIndexOf(x, y) ? &(*this)(x, y) : nullptr; }

  void Clear()
    requires Clearable<T>
  {
    for (T& cell : _grid) cell.Clear();
  }

  auto begin() { return _grid.begin(); }
  auto end() { return _grid.end(); }
  auto begin() const { return _grid.begin(); }
  auto end() const { return _grid.end(); }

 private:
  std::vector<T> _grid;
};

// Where a grid lies in the world.
struct AiGridDesc {
  Vec2 cellSize;
  Vec2 worldSize;
  Vec3 position;
};

}  // namespace vlmr
