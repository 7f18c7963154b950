#include "galleries/city_grid/view/level_trim.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr Rect kWholeSprite{0, 0, 1, 1};
constexpr float kBleedLength = 60;  // In cells; further than any camera sees.
constexpr float kPadlockSeconds = 0.3f;
constexpr float kArrowNudge = 0.1f;  // In cells.
constexpr float kArrowPace = 5;      // Radians a second.

// Which sides of which cells have a line, in the order of the grid's indices.
using Edges = AiGridData<std::array<bool, 2>>;
enum { kBelow, kLeftOf };

Edges FindEdges(const NYCLevelGrid& grid) {
  Edges edges(grid.Cols(), grid.Rows());
  for (const NYCTile* tile : grid.walkableTiles) {
    const Vec2i cell = grid.CellOf(*tile);
    for (const Side side : kSides) {
      if (!tile->HasWall(side) || !grid.GetNeighbour(cell, side)) continue;
      const Vec2i owner = side == Side::Up || side == Side::Right ? cell + OffsetOf(side) : cell;
      edges[owner][IsHorizontal(side) ? kLeftOf : kBelow] = true;
    }
  }
  if (!grid.ExitLane().empty()) edges[grid.ExitLane().back()][kLeftOf] = false;
  return edges;
}

}  // namespace

Bounds LevelRenderer::LocalBounds() const {
  const Vec3 corner(_grid->WorldSize() / 2.0f, 0);
  return {-corner, corner};
}

void StreetOutline::Trace(float lineWidth) {
  _lineWidth = lineWidth;
  _runs.clear();
  Edges edges = FindEdges(*_grid);
  for (int index = 0; index < edges.NrOfCells(); ++index) {
    for (const int kind : {kBelow, kLeftOf}) {
      const Vec2i start = edges.GetCell(index);
      Vec2i end = start;
      while (edges.InsideGrid(end) && std::exchange(edges[end][kind], false)) {
        end += OffsetOf(kind == kBelow ? Side::Right : Side::Up);
      }
      if (end == start) continue;
      const Vec2 toCorner = _grid->CellSize() / 2.0f;
      _runs.push_back(Rect::FromMinMax(_grid->GetLocalPos(start) - toCorner,
                                       _grid->GetLocalPos(end) - toCorner));
    }
  }
}

void StreetOutline::Draw(DrawList& list) {
  // Whole pixels, so that all lines are equally thick and stay so while the camera moves.
  const float pixel = list.PixelSizeAt(Object().Position());
  const float width = std::max(std::round(_lineWidth / pixel), 1.0f) * pixel;
  for (const Rect& run : _runs)
    list.AddRect({}, Rect::FromCenter(run.Center(), run.Size() + width));
}

void LaneBleed::Draw(DrawList& list) {
  for (int x = 0; x < _grid->Cols(); ++x) {
    Extend(list, {x, 0}, Side::Down);
    Extend(list, {x, _grid->Rows() - 1}, Side::Up);
  }
  for (int y = 0; y < _grid->Rows(); ++y) {
    if (left) Extend(list, {0, y}, Side::Left);
    if (right) Extend(list, {_grid->Cols() - 1, y}, Side::Right);
  }
}

void LaneBleed::Extend(DrawList& list, Vec2i cell, Side side) const {
  const Color color = TileColors().ColorOf((*_grid)[cell].state);
  if (color.a == 0) return;
  const Vec2 cells = IsHorizontal(side) ? Vec2(kBleedLength, 1) : Vec2(1, kBleedLength);
  const Vec2 outwards = Vec2(OffsetOf(side)) * _grid->CellSize() * ((kBleedLength + 1) / 2);
  list.AddRect({}, Rect::FromCenter(_grid->GetLocalPos(cell) + outwards, cells * _grid->CellSize()),
               kWholeSprite, color);
}

void ExitSigns::Place(std::shared_ptr<const NYCLevelGrid> grid) {
  _grid = std::move(grid);
  _shut = _grid->IsExitLocked() ? 1 : 0;
  _arrow->SetLocalScale(Vec3(_grid->CellSize(), 1));
  if (_grid->IsExitLocked()) {
    _padlock->SetLocalPosition({_grid->GetLocalPos(_grid->ExitLane().back()), 0});
  }
  Update();
}

void ExitSigns::Update() {
  if (!_grid) return;
  _shut = MoveTowards(_shut, _grid->IsExitLocked() ? 1 : 0, Time().Delta() / kPadlockSeconds);
  _padlock->SetActive(_shut > 0);
  _padlock->SetLocalScale(Vec3(_grid->CellSize() * Eased(Ease::OutBack, _shut), 1));
  const auto beat = static_cast<float>(std::sin(Time().Now() * kArrowPace));
  const Vec2 nudge((1 - _shut) * kArrowNudge * beat * _grid->CellSize().x, 0);
  _arrow->SetLocalPosition({_grid->GetLocalPos(_grid->GetExitCoord()) + nudge, 0});
}

}  // namespace vlmr::DarIrovUved
