/*
 * Finds a way between two cells in steps to the four neighbours, keeping its scores and parent
 * links in the grid's own tiles.
 */
#include "galleries/boogie_woogie/rules/astar.h"

#include <deque>

namespace vlmr::ZeduzeDuraru {

std::vector<Vec2i> Astar::FindPath(Vec2i start, Vec2i end) {
  if (!_grid.InsideGrid(start) || !_grid.InsideGrid(end)) return {};
  // Two points even here, like the shortest path between different cells. An empty result means
  // that there is no way.
  if (start == end) return {start, start};

  std::deque<Vec2i> open{start};  // By F, and among equals by age.
  std::vector<bool> seen(_grid.NrOfCells());
  seen[_grid[start].gridIndex] = true;
  while (!open.empty()) {
    const Vec2i current = open.front();
    open.pop_front();
    if (current == end) return TraceBack(start, end);
    for (const Vec2i& step : {Vec2i(1, 0), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(0, -1)}) {
      const Vec2i cell = current + step;
      if (!_grid.InsideGrid(cell)) continue;
      BWGridTile& tile = _grid[cell];
      // Marked when queued, so a cell enters the queue once and keeps its first parent. The end
      // must be walkable to be reached; the start is not tested.
      if (seen[tile.gridIndex] || !tile.Walkable()) continue;
      seen[tile.gridIndex] = true;
      tile.Parent = _grid[current].gridIndex;
      tile.DistanceToTarget =
          static_cast<float>(std::abs(cell.x - end.x) + std::abs(cell.y - end.y));
      tile.Cost = tile.Weight + _grid[current].Cost;
      const auto scoreOf = [this](Vec2i waiting) { return _grid[waiting].F(); };
      // Among waiting scores 3, 5, 5 and 8, a new 5 goes just before the 8.
      open.insert(std::ranges::upper_bound(open, tile.F(), {}, scoreOf), cell);
    }
  }
  return {};
}

std::vector<Vec2i> Astar::TraceBack(Vec2i start, Vec2i end) const {
  std::vector<Vec2i> path{end};
  while (path.back() != start) path.push_back(_grid.GetCell(_grid[path.back()].Parent));
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace vlmr::ZeduzeDuraru
