/*
 * Draws the streets on past the border of a level and places the signs at its exit. LaneBleed
 * stretches the colour of each border cell outwards as a long strip, while ExitSigns moves an
 * arrow and a padlock. Both ease a value towards its target in Update, so that a change of the
 * open sides or of the lock shows gradually.
 */
#include "galleries/city_grid/view/level_trim.h"

#include "engine/animation/ease.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "galleries/city_grid/view/wall_lines.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr int kBleedLength = 60;  // In cells; further than any camera sees.
constexpr float kBleedFadeSeconds = 0.9f;
constexpr float kPadlockSeconds = 0.3f;
constexpr float kArrowNudge = 0.1f;  // In cells.
constexpr float kArrowPace = 5;      // Radians a second.

}  // namespace

// Reaches half a cell beyond both centres: with cells 1 wide, centres at 2 and 5 give 1.5 to 5.5.
Rect RectAround(const NYCLevelGrid& grid, Vec2i cell, Vec2i otherCell) {
  const Vec2 a = grid.GetLocalPos(cell), b = grid.GetLocalPos(otherCell);
  return Rect::FromCenter((a + b) / 2.0f,
                          Vec2(std::abs(a.x - b.x), std::abs(a.y - b.y)) + grid.CellSize());
}

Bounds LevelRenderer::LocalBounds() const {
  const Vec3 corner(_grid->WorldSize() / 2.0f, 0);
  return {-corner, corner};
}

void LaneBleed::SetOpenSides(bool left, bool right, bool animated) {
  // _open is the target and _alpha what is drawn; Update closes the gap unless it is skipped here.
  _open = {left ? 1 : 0, right ? 1 : 0};
  if (!animated) _alpha = _open;
}

void LaneBleed::Update() {
  const float step = Time().Delta() / kBleedFadeSeconds;
  _alpha = {MoveTowards(_alpha.x, _open.x, step), MoveTowards(_alpha.y, _open.y, step)};
}

void LaneBleed::Draw(DrawList& list) {
  // Above and below, the strips keep their full strength; only the left and right sides fade.
  for (int x = 0; x < _grid->Cols(); ++x) {
    Extend(list, {x, 0}, Side::Down, 1);
    Extend(list, {x, _grid->Rows() - 1}, Side::Up, 1);
  }
  for (int y = 0; y < _grid->Rows(); ++y) {
    Extend(list, {0, y}, Side::Left, _alpha.x);
    Extend(list, {_grid->Cols() - 1, y}, Side::Right, _alpha.y);
  }
}

void LaneBleed::Extend(DrawList& list, Vec2i cell, Side side, float alpha) const {
  const NYCTile& tile = (*_grid)[cell];
  const Color color = _cells.ColorOf(tile.gridIndex);
  if (color.a * alpha == 0) return;
  // The strip starts one cell outside the border, so it doesn't cover the cell it continues.
  const Vec2i first = cell + OffsetOf(side), last = cell + OffsetOf(side) * kBleedLength;
  list.SetColor(color.WithAlpha(color.a * alpha));
  list.AddRect({}, RectAround(*_grid, first, last));
  if (!tile.reached) return;
  list.SetColor(lineColor.WithAlpha(alpha));
  for (const Side kerb : {Side::Down, Side::Up}) {
    const Vec2i aside = OffsetOf(kerb);
    WallStrip{RectAround(*_grid, first + aside, last + aside), Opposite(kerb)}.Draw(list,
                                                                                    lineWidth);
  }
}

void ExitSigns::Place(std::shared_ptr<const NYCLevelGrid> grid) {
  _grid = std::move(grid);
  // Starts at the lock's present state, so that a newly placed level doesn't play the change.
  _shut = _grid->IsExitLocked() ? 1 : 0;
  _arrow->SetLocalScale(Vec3(_grid->CellSize(), 1));
  if (_grid->IsExitLocked()) {
    _padlock->SetLocalPosition({_grid->GetLocalPos(_grid->ExitLane().back()), 0});
  }
  Update();
}

void ExitSigns::Update() {
  // There is no grid until Place has been called.
  if (!_grid) return;
  _shut = MoveTowards(_shut, _grid->IsExitLocked() ? 1 : 0, Time().Delta() / kPadlockSeconds);
  _padlock->SetActive(_shut > 0);
  _padlock->SetLocalScale(Vec3(_grid->CellSize() * Eased(Ease::OutBack, _shut), 1));
  const auto beat = static_cast<float>(std::sin(Time().Now() * kArrowPace));
  // The arrow stands still while the lock is fully shut, and swings a tenth of a cell either way
  // once it is open.
  const Vec2 nudge((1 - _shut) * kArrowNudge * beat * _grid->CellSize().x, 0);
  _arrow->SetLocalPosition({_grid->GetLocalPos(_grid->GetExitCoord()) + nudge, 0});
}

}  // namespace vlmr::DarIrovUved
