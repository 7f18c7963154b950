/*
 * Searches the level grid with one shared flood fill whose rules come from an AiFlood object: Init
 * gives the start cells, CheckTile judges each cell, and Finalize gives the result. Flood marks
 * visited cells in the grid itself and leaves the marks there, so whoever calls it must run
 * ClearFloodStates before an unrelated search. The functions built on it collect the reachable
 * tiles, find the next crossing and measure the blocks between the lanes, which the last functions
 * filter, sort and align.
 */
#include "galleries/city_grid/rules/floods.h"

#include <chrono>

#include "engine/base/log.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

constexpr NYCTileState kFloodMarks = InternalFloodClosed | InternalFloodOpen;

const NYCTile& TileAt(const IAIGrid& grid, Vec2i cell) {
  return static_cast<const NYCTile&>(*grid.GetTile(cell.x, cell.y));
}

// The marks are kept from one flood to the next on purpose, so a block is measured once, from the
// lowest cell of its leftmost column. A start that is already marked is not checked again and
// leaves the reach at zero.
std::vector<CellRect> FloodEveryBlock(NYCLevelGrid& grid, FindNonWalkableRects&& flood) {
  std::vector<CellRect> rects;
  for (int x = 0; x < grid.Cols(); ++x) {
    for (int y = 0; y < grid.Rows(); ++y) {
      flood.Set({x, y});
      if (Flood(grid, flood, false)) rects.push_back(flood.GetRect());
    }
  }
  ClearFloodStates(grid);
  return rects;
}

}  // namespace

bool Flood(NYCLevelGrid& grid, AiFlood& flood, bool checkWalls) {
  std::vector<Vec2i> startTiles, stack;
  // Answers whether the flood goes on.
  const auto offer = [&](Vec2i cell) {
    // Cells outside the grid or already judged are passed over without ending the flood, so no
    // cell is checked twice.
    if (!grid.InsideGrid(cell) || grid[cell].IsState(kFloodMarks)) return true;
    const FloodState answer = flood.CheckTile(cell, grid);
    // Done ends the whole flood and leaves this cell unmarked; Finalize still runs.
    if (answer == FloodState::Done) return false;
    if (answer == FloodState::ValidTile) stack.push_back(cell);
    grid[cell].SetState(answer == FloodState::ValidTile ? InternalFloodOpen : InternalFloodClosed);
    return true;
  };

  flood.Init(startTiles, grid);
  bool goesOn = std::ranges::all_of(startTiles, offer);
  while (goesOn && !stack.empty()) {
    const Vec2i cell = stack.back();
    stack.pop_back();
    grid[cell].SetState(InternalFloodClosed);
    goesOn = std::ranges::all_of(kSides, [&](Side side) {
      // Only the wall of the cell being left is asked about. Without checkWalls the flood spreads
      // to all sides.
      return (checkWalls && grid[cell].HasWall(side)) || offer(cell + OffsetOf(side));
    });
  }
  return flood.Finalize(grid);
}

void ClearFloodStates(NYCLevelGrid& grid) {
  for (NYCTile& tile : grid) tile.UnsetState(kFloodMarks);
}

void FloodFromCell::Init(std::vector<AiFloodTile>& startTiles, const IAIGrid&) {
  startTiles.push_back(_startPos);
}

void FindWalkableTiles::Init(std::vector<AiFloodTile>& startTiles, const IAIGrid& grid) {
  FloodFromCell::Init(startTiles, grid);
  _walkableTiles.clear();
}

FloodState FindWalkableTiles::CheckTile(AiFloodTile tile, const IAIGrid& grid) {
  if (!TileAt(grid, tile).Walkable()) return FloodState::InvalidTile;
  _walkableTiles.push_back(tile);
  return FloodState::ValidTile;
}

void FindNonWalkableRects::Init(std::vector<AiFloodTile>& startTiles, const IAIGrid& grid) {
  FloodFromCell::Init(startTiles, grid);
  _reach = {};
}

FloodState FindNonWalkableRects::CheckTile(AiFloodTile tile, const IAIGrid& grid) {
  if (!TileAt(grid, tile).IsState(NonWalkable)) return FloodState::InvalidTile;
  // Counts cells with the start included: from (2, 1), the cell (4, 3) gives a reach of (3, 3).
  // Cells left of or below the start do not widen it.
  const Vec2i reach = tile - _startPos + 1;
  _reach = {std::max(_reach.x, reach.x), std::max(_reach.y, reach.y)};
  return FloodState::ValidTile;
}

bool FindNonWalkableRectsRightSide::Finalize(const IAIGrid& grid) {
  // Keeps only blocks that end at the right border: x 6 and width 3 fit a grid 9 wide.
  return FindNonWalkableRects::Finalize(grid) && GetRect().x + GetRect().width == grid.GetWidth();
}

FloodState FindTileWithLessThanTwoWalls::CheckTile(AiFloodTile tile, const IAIGrid& grid) {
  const NYCTile& checked = TileAt(grid, tile);
  if (!checked.Walkable()) return FloodState::InvalidTile;
  // The flood runs on through tiles with more than two walls and stops at those with two or fewer,
  // noting the latest of them.
  if (checked.GetWallCount() > 2) return FloodState::ValidTile;
  _lastTile = checked.gridIndex;
  return FloodState::InvalidTile;
}

void FloodToFindAllWalkableTiles(NYCLevelGrid& grid) {
  const auto began = std::chrono::steady_clock::now();
  FindWalkableTiles flood;
  flood.Set(grid.GetEntranceCoord());
  Flood(grid, flood, true);
  ClearFloodStates(grid);
  grid.walkableTiles.clear();
  for (const Vec2i& cell : flood.GetWalkableTiles()) {
    grid[cell].reached = true;
    // These point into the grid's own tiles, so they hold only as long as those stay in place.
    grid.walkableTiles.push_back(&grid[cell]);
  }
  LogInfo("[NYCLevelGrid::FloodToFindAllWalkableTiles] took {}ms to complete.",
          (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1));
}

const NYCTile* FindNextCrossing(NYCLevelGrid& grid, Vec2i startPos) {
  FindTileWithLessThanTwoWalls flood;
  flood.Set(startPos);
  const bool found = Flood(grid, flood, true);
  ClearFloodStates(grid);
  return found ? &grid[flood.GetLastTile()] : nullptr;
}

std::vector<CellRect> CaculateRectsBetweenLanes(NYCLevelGrid& grid, WordColumn column) {
  if (column == WordColumn::RightSide) {
    return FloodEveryBlock(grid, FindNonWalkableRectsRightSide());
  }
  std::vector<CellRect> rects = FloodEveryBlock(grid, FindNonWalkableRects());
  if (rects.empty()) return rects;
  // The column of the widest block decides, the first found if several are equally wide. Its x is
  // copied out because erasing shifts the elements.
  const int x = std::ranges::max_element(rects, {}, &CellRect::width)->x;
  std::erase_if(rects, [x](const CellRect& rect) { return rect.x != x; });
  return rects;
}

// Higher y comes first, and blocks of equal y keep the order they were found in.
void SortRectsTopDown(std::vector<CellRect>& rects) {
  std::stable_sort(rects.begin(), rects.end(),
                   [](const CellRect& a, const CellRect& b) { return a.y > b.y; });
}

// The right and top borders are tested first, so an area that spans the grid counts as touching
// those. In a grid of 9 by 7, an area of 2 by 2 at (0, 0) gives 2 across and 2 down, hence 3 * 2 +
// 2 = 8; one touching no border gives 4.
RectAlignment GetAlignmentRect(const NYCLevelGrid& grid, const CellRect& area) {
  const int across = area.x + area.width >= grid.Cols() ? 0 : area.x <= 0 ? 2 : 1;
  const int down = area.y + area.height >= grid.Rows() ? 0 : area.y <= 0 ? 2 : 1;
  return static_cast<RectAlignment>(3 * down + across);
}

int GetRectCountOnRightSide(const NYCLevelGrid& grid, const std::vector<CellRect>& rects) {
  return static_cast<int>(std::ranges::count_if(
      rects, [&](const CellRect& rect) { return rect.x + rect.width >= grid.Cols(); }));
}

}  // namespace vlmr::DarIrovUved
