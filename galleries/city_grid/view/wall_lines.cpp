#include "galleries/city_grid/view/wall_lines.h"

#include "engine/render/draw_list.h"

namespace vlmr::DarIrovUved {
namespace {

// Seen straight on, edges are not smoothed, and a line would be a pixel wider here than there.
float WidthOnScreen(const DrawList& list, float width) {
  if (list.ViewDirectionAt({}).z < 1) return width;
  const float pixel = list.PixelSizeAt({});
  return std::max(std::round(width / pixel), 1.0f) * pixel;
}

class OutlineTracer {
 public:
  explicit OutlineTracer(const NYCLevelGrid& grid) : _grid(grid), _reached(grid.NrOfCells()) {
    for (const NYCTile* tile : grid.walkableTiles) _reached[tile->gridIndex] = true;
  }

  // Nothing unless a line begins at this cell.
  std::optional<WallStrip> StripFrom(Vec2i first, Side side) const {
    const Vec2i along = OffsetOf(IsHorizontal(side) ? Side::Up : Side::Right);
    if (!HasLine(first, side) || HasLine(first - along, side)) return std::nullopt;
    Vec2i last = first;
    while (HasLine(last + along, side)) last += along;
    WallStrip strip = WallStrip::Along(_grid, first, last, side);
    strip.capsFirst = IsOffStreet(first - along);
    strip.capsLast = IsOffStreet(last + along);
    return strip;
  }

 private:
  bool IsStreet(Vec2i cell) const {
    return _grid.InsideGrid(cell) && _reached[_grid[cell].gridIndex];
  }
  bool IsOffStreet(Vec2i cell) const { return _grid.InsideGrid(cell) && !IsStreet(cell); }
  bool HasLine(Vec2i cell, Side side) const {
    return IsOffStreet(cell) && IsStreet(cell + OffsetOf(side));
  }

  const NYCLevelGrid& _grid;
  std::vector<bool> _reached;
};

}  // namespace

WallStrip WallStrip::Along(const NYCLevelGrid& grid, Vec2i first, Vec2i last, Side side) {
  const Vec2 toCorner = grid.CellSize() / 2.0f;
  return {Rect::FromMinMax(grid.GetLocalPos(first) - toCorner, grid.GetLocalPos(last) + toCorner),
          side};
}

void WallStrip::Draw(DrawList& list, float width) const {
  width = WidthOnScreen(list, width);
  const int across = IsHorizontal(side) ? 0 : 1, along = 1 - across;
  Vec2 min = cells.Min(), max = cells.Max();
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
  const OutlineTracer tracer(*_grid);
  for (const NYCTile& tile : *_grid) {
    for (const Side side : kSides) {
      if (const auto strip = tracer.StripFrom(_grid->CellOf(tile), side)) _strips.push_back(*strip);
    }
  }
}

void StreetOutline::Draw(DrawList& list) {
  for (const WallStrip& strip : _strips) strip.Draw(list, width);
}

}  // namespace vlmr::DarIrovUved
