/*
 * Traces where the block slides, cell by cell, and turns swipes into directions. TraceSlide checks
 * just the first step with CanMove; from there LookAhead names the way on from each cell, going by
 * walls alone, until it names none.
 */
#include "galleries/city_grid/rules/slide.h"

namespace vlmr::DarIrovUved {

bool CanMove(const NYCLevelGrid& grid, Vec2i from, Side direction) {
  const NYCTile* next = grid.GetNeighbour(from, direction);
  return next && next->Walkable() && !grid.IsWallBetween(from, grid.CellOf(*next));
}

SlideOutlook LookAhead(const NYCLevelGrid& grid, Vec2i cell, Side direction) {
  const NYCTile& tile = grid[cell];
  // At most one wall means three ways or more. Entered towards the right, a cell with ways left,
  // right and up lets the block slide on if the way up is a single cell.
  const bool branches = tile.GetWallCount() <= 1;
  std::optional<Side> onward;
  for (const Side side : kSides) {
    const NYCTile* next = grid.GetNeighbour(cell, side);
    if (!next || tile.HasWall(side) || side == Opposite(direction)) continue;
    if (branches && next->IsOneTileDeadEnd()) continue;
    // A second way on makes this a crossing: the block stops, but not at a dead end.
    if (onward) return {};
    onward = side;
  }
  return {onward, !onward};
}

std::vector<Vec2i> TraceSlide(const NYCLevelGrid& grid, Vec2i from, Side direction) {
  std::vector<Vec2i> cells;
  if (!CanMove(grid, from, direction)) return cells;
  // There is no limit on steps; the loop ends because the maze has no rings.
  for (std::optional<Side> way = direction; way; way = LookAhead(grid, from, *way).onward) {
    from += OffsetOf(*way);
    cells.push_back(from);
  }
  return cells;
}

Side GetPlayerTailDir(const NYCLevelGrid& grid, Vec2i cell) {
  for (const Side side : {Side::Up, Side::Right, Side::Down}) {
    const NYCTile* next = grid.GetNeighbour(cell, side);
    if (next && next->IsOnTrail() && !grid.IsWallBetween(cell, grid.CellOf(*next))) return side;
  }
  return Side::Left;
}

SwipeType GetSwipe(Vec2 delta, float tolerance) {
  const Vec2 way = Normalized(delta);
  // An exact diagonal counts as horizontal. A delta of (3, 4) becomes (0.6, 0.8): up at a
  // tolerance of 0.7, Other at 0.9.
  const bool vertical = std::abs(way.y) > std::abs(way.x);
  if (std::abs(vertical ? way.y : way.x) < tolerance) return SwipeType::Other;
  if (vertical) return way.y > 0 ? SwipeType::Up : SwipeType::Down;
  return way.x > 0 ? SwipeType::Right : SwipeType::Left;
}

Side DirectionOf(SwipeType swipe) {
  switch (swipe) {
    case SwipeType::Left: return Side::Left;
    case SwipeType::Up: return Side::Up;
    case SwipeType::Down: return Side::Down;
    default: return Side::Right;
  }
}

}  // namespace vlmr::DarIrovUved
