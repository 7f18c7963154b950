/*
 * Checks how grids turn cells into indices and back, what happens outside their bounds, and that a
 * copy is independent. The bounds are those of the index and not of the column, which several
 * expectations rest on. Errors are read from a captured log.
 */
#include <gmock/gmock.h>

#include "core/grid/simple_grid.h"
#include "tests/support/log_capture.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

TEST(AiGridData, AddressesCellsRowByRow) {
  const LogCapture log;
  // The call counter shows that the cells are filled once each and in order: cell (2, 1) has index
  // 1 * 3 + 2 = 5 and becomes 50 + 5.
  AiGridData<int> grid(3, 2, [calls = 0](int index) mutable { return index * 10 + calls++; });
  EXPECT_EQ(grid(2, 1), 55);
  // Column 3 does not exist, but index 3 does, so the first cell of the next row comes back.
  EXPECT_EQ(*grid.Get(3, 0), 33);
  EXPECT_FALSE(grid.InsideGrid(3, 0));
  EXPECT_THROW(grid[6], std::out_of_range);
  EXPECT_THROW(grid(-1, 0), std::out_of_range);
  // Get logs and returns null where the operators throw; their two exceptions leave no entry in
  // the log.
  EXPECT_EQ(grid.Get(0, 2), nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre("IndexOutOfRange while getting index 6 (0,2) in grid with "
                                        "size (3,2). Investigate!"));
}

TEST(AiGridData, OnlyGetCellWrapsNegativeIndices) {
  const GridShape shape(5, 5);
  EXPECT_EQ(Vec2i(shape.GetColumnIndex(-1), shape.GetRowIndex(-1)), Vec2i(-1, 0));
  // One width is added before the division and one row taken off after it: -1 becomes 4, column 4
  // of row -1. A single width is not enough for -6, which stays at column -1.
  const std::pair<int, Vec2i> cases[] = {{7, {2, 1}}, {-1, {4, -1}}, {-5, {0, -1}}, {-6, {-1, -1}}};
  for (const auto& [index, cell] : cases) EXPECT_EQ(shape.GetCell(index), cell) << index;
}

TEST(SimpleGrid, ACopyHasTheSameMeasuresAndCellsOfItsOwn) {
  struct Tile {
    void Clear() { paint = 0; }
    int paint;
  };
  SimpleGrid<Tile> original;
  original.Initialize(2, 2, 2, 3, [](int index) { return Tile{index}; });
  const SimpleGrid<Tile> copy(original, [](Tile tile) { return Tile{tile.paint + 1}; });
  original.Clear();
  EXPECT_EQ(original(1, 1).paint, 0);
  // The cell was 3 when the copy was made, before the original was cleared.
  EXPECT_EQ(copy(1, 1).paint, 4);
  // GetLocalPos gives the middle of a cell of 2 by 3, GetLocalPosPoint the corner where it begins.
  EXPECT_EQ(copy.GetLocalPos(0, 0), Vec2(1, 1.5f));
  EXPECT_EQ(copy.GetLocalPosPoint(1, 1), Vec2(2, 3));
  EXPECT_EQ(copy.WorldHeight(), 6);
}

}  // namespace
}  // namespace vlmr
