// Finds the way along the lanes by which a crossing or a target travels to its place.
#pragma once

#include "galleries/boogie_woogie/rules/bw_grid_tile.h"

namespace vlmr::ZeduzeDuraru {

class Astar {
 public:
  // The search keeps its working values in the grid's tiles.
  explicit Astar(TileGrid& grid) : _grid(grid) {}

  // With both ends, so a cell's path to itself lists it twice. Empty when there is none. The start
  // need not be walkable.
  std::vector<Vec2i> FindPath(Vec2i start, Vec2i end);

 private:
  std::vector<Vec2i> TraceBack(Vec2i start, Vec2i end) const;

  TileGrid& _grid;
};

}  // namespace vlmr::ZeduzeDuraru
