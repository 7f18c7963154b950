/*
 * Carves the maze into a grid whose streets have been planned, then shuts the stubs at its border
 * and floods what is left. The walker moves one cell at a time along kept rows and columns, opens
 * the wall behind each step and goes back to earlier branch points until none is left. On the way
 * it fills the grid's lists of walkable lanes and dead ends. The plan and the walk share one
 * random source, so the order of the steps is part of the result.
 */
#include "galleries/city_grid/rules/maze.h"

#include "core/helpers/list_extensions.h"
#include "galleries/city_grid/rules/floods.h"

namespace vlmr::DarIrovUved {
namespace {

using ListExtensions::Contains;

constexpr int kDeadEndMargin = 2;

class MazeWalker {
 public:
  MazeWalker(NYCLevelGrid& grid, const StreetPlan& plan, Random& random)
      : _grid(grid), _plan(plan), _random(random) {}

  void Walk() {
    Vec2i current = _grid.GetEntranceCoord();
    _grid[current].MakeWalkable();
    _grid[current].visited = true;
    std::vector<Vec2i> branchPoints;
    while (true) {
      // Looked up afresh after each step back too, since neighbours that were free when the branch
      // point was stored may have been visited meanwhile.
      CheckNeighbors(current);
      if (!_candidates.empty()) {
        // Stored again at each visit that still finds a choice: a cell with three ways on is
        // pushed twice, and the last way needs no return.
        if (_candidates.size() > 1) branchPoints.push_back(current);
        current = Carve(current);
      } else if (branchPoints.empty()) {
        return;
      } else {
        NoteDeadEnd(current);
        current = branchPoints.back();
        branchPoints.pop_back();
      }
    }
  }

 private:
  void CheckNeighbors(Vec2i current) {
    _candidates.clear();
    for (const Side side : kSides) {
      const Vec2i next = current + OffsetOf(side);
      if (!_grid.InsideGrid(next) || _grid[next].visited) continue;
      const bool sideways = IsHorizontal(side);
      const int street = sideways ? next.y : next.x;
      // A step sideways stays in its row, so the row must be a kept street; a step up or down
      // needs a kept column.
      if (!Contains(sideways ? _plan.rowsToKeep : _plan.columnsToKeep, street)) continue;
      // The exit is the one border cell that may become a candidate. Others are marked as lanes
      // that nobody can walk on, and the walk never enters them.
      if (_grid.OnEdgeOfGrid(next) && next != _grid.GetExitCoord()) {
        _grid[next].MakeNonWalkableLane();
        continue;
      }
      _candidates.push_back(next);
      auto& walked = sideways ? _grid.horizontalWalkableLanes : _grid.verticalWalkableLanes;
      if (!Contains(walked, street)) walked.push_back(street);
    }
  }

  Vec2i Carve(Vec2i from) {
    const Vec2i next = HVRandom::FromList(_random, _candidates);
    NYCTile& tile = _grid[next];
    tile.visited = true;
    // The draw is made for figurative tiles alone. Swapping the two conditions would use up a draw
    // for each tile and change every level that follows from a seed.
    if (tile.IsFigurative() && _random.Value() <= _grid.GridDetails().FigurativeOverlapPercentage) {
      tile.SetState(NYCTileState::Bridge);
    }
    tile.MakeWalkable();
    // Walls fall just between a cell and the one it was entered from. As no cell is entered twice,
    // the streets form no rings.
    _grid.RemoveWalls(from, next);
    return next;
  }

  void NoteDeadEnd(Vec2i cell) {
    if (_grid.OnTopBottomEdgeOfGrid(cell, kDeadEndMargin)) return;
    if (!_grid.OnLeftRightEdgeOfGrid(cell, kDeadEndMargin)) _grid.deadEnds.push_back(cell);
  }

  NYCLevelGrid& _grid;
  const StreetPlan& _plan;
  Random& _random;
  std::vector<Vec2i> _candidates;
};

// There and back, since a stub can only be shut from its tip inwards.
std::vector<Vec2i> SealingOrder(const NYCLevelGrid& grid) {
  std::vector<Vec2i> cells;
  for (int x = 0; x < grid.Cols(); ++x) {
    for (int y = 0; y < grid.Rows(); ++y) {
      const Vec2i cell(x, y);
      const bool isEnd = cell == grid.GetEntranceCoord() || cell == grid.GetExitCoord();
      // The entrance and the exit also lie outside the main part, but must stay open.
      if (!isEnd && !grid.InsideMainRect(cell)) cells.push_back(cell);
    }
  }
  // The way out shuts stubs whose tips lie to the left or below, the way back those to the right
  // or above. The copy is needed because a vector cannot insert a range of its own elements.
  const std::vector<Vec2i> back(cells.rbegin(), cells.rend());
  cells.insert(cells.end(), back.begin(), back.end());
  return cells;
}

}  // namespace

void GenerateWalkablePath(NYCLevelGrid& grid, const StreetPlan& plan, Random& random) {
  MazeWalker(grid, plan, random).Walk();
  // The walk lists lanes in the order in which it meets them; sorted, they run from the bottom up
  // and from left to right.
  std::ranges::sort(grid.horizontalWalkableLanes);
  std::ranges::sort(grid.verticalWalkableLanes);
}

void ConvertEdgeTilesWith3WallsTo4Walls(NYCLevelGrid& grid) {
  for (const Vec2i& cell : SealingOrder(grid)) grid.ConvertTileFrom3To4Walls(cell);
}

Task<> ConvertEdgeTilesWith3WallsTo4WallsRoutine(NYCLevelGrid* grid, float secondsPerTile) {
  for (const Vec2i& cell : SealingOrder(*grid)) {
    // A cell that did not change costs no redraw and no wait.
    if (!grid->ConvertTileFrom3To4Walls(cell)) continue;
    grid->RedrawCompletely();
    co_await WaitSeconds(secondsPerTile);
  }
}

void GenerateStreets(NYCLevelGrid& grid, Random& random, bool skipPathGeneration) {
  // The ends come first because the walk starts from the entrance and spares the exit. The flood
  // comes last, so that it sees the walls that the sealing has put up.
  grid.ChooseEntranceAndExit();
  const StreetPlan plan = SetupFigutariveRowsAndColumns(grid, random);
  grid.SetupCrossings();
  if (!skipPathGeneration) GenerateWalkablePath(grid, plan, random);
  ConvertEdgeTilesWith3WallsTo4Walls(grid);
  FloodToFindAllWalkableTiles(grid);
}

}  // namespace vlmr::DarIrovUved
