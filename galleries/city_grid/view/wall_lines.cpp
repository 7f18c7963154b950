/*
 * Finds where reached streets border on unreached cells and draws those borders as flat
 * rectangles. StreetOutline joins neighbouring cells into strips once, in its constructor, so a
 * tile reached later does not change the outline.
 */
#include "galleries/city_grid/view/wall_lines.h"

#include "engine/render/draw_list.h"

namespace vlmr::DarIrovUved {
namespace {

// Seen straight on, edges are not smoothed, and a line would be a pixel wider here than there.
float WidthOnScreen(const DrawList& list, float width) {
  if (list.ViewDirectionAt({}).z < 1) return width;
  const float pixel = list.PixelSizeAt({});
  // Rounds to whole pixels, but at least one: with pixels of 0.012, a width of 0.05 becomes 4
  // pixels or 0.048, and 0.004 becomes 0.012.
  return std::max(std::round(width / pixel), 1.0f) * pixel;
}

bool IsStreet(const NYCLevelGrid& grid, Vec2i cell) {
  return grid.InsideGrid(cell) && grid[cell].reached;
}

// Not the opposite of IsStreet: a cell beyond the grid is neither, so a street at the grid's edge
// gets no line there.
bool IsOffStreet(const NYCLevelGrid& grid, Vec2i cell) {
  return grid.InsideGrid(cell) && !grid[cell].reached;
}

// Nothing unless a line begins at this cell.
std::optional<WallStrip> OutlineFrom(const NYCLevelGrid& grid, Vec2i first, Side side) {
  const auto hasLine = [&](Vec2i cell) {
    return IsOffStreet(grid, cell) && IsStreet(grid, cell + OffsetOf(side));
  };
  const Vec2i along = OffsetOf(IsHorizontal(side) ? Side::Up : Side::Right);
  // Only the first cell of a run answers. If cells 3 to 5 of a row have the line, 3 returns the
  // whole strip, and 4 and 5 return nothing.
  if (!hasLine(first) || hasLine(first - along)) return std::nullopt;
  Vec2i last = first;
  while (hasLine(last + along)) last += along;
  // A cap reaches into the next cell, so it is given only where that cell is off the street.
  return WallStrip{RectAround(grid, first, last), side, IsOffStreet(grid, first - along),
                   IsOffStreet(grid, last + along)};
}

}  // namespace

void WallStrip::Draw(DrawList& list, float width) const {
  width = WidthOnScreen(list, width);
  const int across = IsHorizontal(side) ? 0 : 1, along = 1 - across;
  Vec2 min = cells.Min(), max = cells.Max();
  // Keeps the line inside its cells, against their side: for cells from 2 to 3 and a width of 0.1,
  // a positive offset gives 2.9 to 3, a negative one 2 to 2.1.
  if (OffsetOf(side)[across] > 0) {
    min[across] = max[across] - width;
  } else {
    max[across] = min[across] + width;
  }
  if (capsFirst) min[along] -= width;
  if (capsLast) max[along] += width;
  list.AddRect({}, Rect::FromMinMax(min, max));
}

Bounds WallLine::LocalBounds() const { return {{strip.cells.Min(), 0}, {strip.cells.Max(), 0}}; }

StreetOutline::StreetOutline(std::shared_ptr<const NYCLevelGrid> grid)
    : LevelRenderer(std::move(grid)) {
  for (const NYCTile& tile : *_grid) {
    for (const Side side : kSides) {
      if (const auto strip = OutlineFrom(*_grid, _grid->CellOf(tile), side))
        _strips.push_back(*strip);
    }
  }
}

void StreetOutline::Draw(DrawList& list) {
  for (const WallStrip& strip : _strips) strip.Draw(list, width);
}

}  // namespace vlmr::DarIrovUved
