// A* over a grid whose cells decide for themselves whether they can be entered.
//
//   ManhattanAStarSolver<NYCTile> solver(tiles);
//   for (const NYCTile* tile : solver.Search({0, 4}, {8, 4})) ...
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "core/grid/ai_grid_data.h"
#include "galleries/city_grid/rules/priority_queue.h"

namespace vlmr::DarIrovUved {

template <typename Cell, typename... Context>
concept IPathNode = requires(const Cell& cell, const Context&... context) {
  { cell.IsReachable(cell, context...) } -> std::same_as<bool>;
};

// The context, if there is one, is handed through to the cells. The grid must outlive the solver.
template <typename Cell, typename... Context>
  requires IPathNode<Cell, Context...>
class SpatialAStar {
 public:
  // Any number of directions but 4 means 8.
  SpatialAStar(const AiGridData<Cell>& grid, int nrOfDirections)
      : _grid(grid), _diagonals(nrOfDirections != 4) {}
  virtual ~SpatialAStar() = default;

  // From the start to the end, both included; empty when the end cannot be reached.
  std::vector<const Cell*> Search(Vec2i start, Vec2i end, const Context&... context) {
    _nodes.assign(_grid.NrOfCells(), {});
    _open.Clear();
    Reach(start, nullptr, 0, end);
    while (_open.Count() > 0) {
      PathNode& node = _open.Pop();
      if (node.cell == end) return PathTo(node);
      Expand(node, end, context...);
    }
    return {};
  }

  virtual double Heuristic(Vec2i from, Vec2i to) const {
    const Vec2i way = to - from;
    return std::sqrt(way.x * way.x + way.y * way.y);
  }

  virtual double NeighborDistance(Vec2i from, Vec2i to) const {
    const int steps = StepsBetween(from, to);
    if (steps > 2) throw std::invalid_argument("The cells are not neighbours");
    return steps == 2 ? std::numbers::sqrt2 : steps;
  }

 protected:
  static int StepsBetween(Vec2i a, Vec2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

 private:
  struct PathNode {
    bool operator<(const PathNode& other) const { return F < other.F; }
    bool IsClosed() const { return reached && Index < 0; }

    Vec2i cell;
    const PathNode* cameFrom = nullptr;
    double G = 0;  // The cost so far.
    double F = 0;  // That, and the estimate of the rest.
    int Index = -1;
    bool reached = false;
  };

  PathNode& NodeAt(Vec2i cell) { return _nodes.at(_grid.GetIndex(cell.x, cell.y)); }

  // Row by row from the lower left, which settles the choice between equally short paths.
  void Expand(const PathNode& node, Vec2i end, const Context&... context) {
    for (int slot = 0; slot < 9; ++slot) {
      const Vec2i step(slot % 3 - 1, slot / 3 - 1), next = node.cell + step;
      if (!_grid.InsideGrid(next) || (!_diagonals && step.x != 0 && step.y != 0)) continue;
      if (NodeAt(next).IsClosed() || !_grid[next].IsReachable(_grid[node.cell], context...)) {
        continue;
      }
      Reach(next, &node, node.G + NeighborDistance(node.cell, next), end);
    }
  }

  void Reach(Vec2i cell, const PathNode* from, double cost, Vec2i end) {
    PathNode& node = NodeAt(cell);
    const bool known = node.reached;
    if (known && cost >= node.G) return;
    node = {cell, from, cost, cost + Heuristic(cell, end), node.Index, true};
    if (known) {
      _open.Update(node);
    } else {
      _open.Push(node);
    }
  }

  std::vector<const Cell*> PathTo(const PathNode& end) const {
    std::vector<const Cell*> path;
    for (const PathNode* node = &end; node; node = node->cameFrom) {
      path.push_back(&_grid[node->cell]);
    }
    std::ranges::reverse(path);
    return path;
  }

  const AiGridData<Cell>& _grid;
  bool _diagonals;
  std::vector<PathNode> _nodes;  // One for each cell; kept between searches for its memory.
  PriorityQueue<PathNode> _open;
};

template <typename Cell, typename... Context>
class ManhattanAStarSolver final : public SpatialAStar<Cell, Context...> {
 public:
  explicit ManhattanAStarSolver(const AiGridData<Cell>& grid)
      : SpatialAStar<Cell, Context...>(grid, 4) {}

  double Heuristic(Vec2i from, Vec2i to) const override { return this->StepsBetween(from, to); }
  double NeighborDistance(Vec2i from, Vec2i to) const override { return Heuristic(from, to); }
};

}  // namespace vlmr::DarIrovUved
