#include "galleries/city_grid/view/level_trim.h"

#include "engine/render/draw_list.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr Rect kWholeSprite{0, 0, 1, 1};
constexpr float kBleedLength = 60;  // In cells; further than any camera sees.
constexpr float kBleedFadeSeconds = 0.9f;
constexpr float kPadlockSeconds = 0.3f;
constexpr float kArrowNudge = 0.1f;  // In cells.
constexpr float kArrowPace = 5;      // Radians a second.

}  // namespace

Bounds LevelRenderer::LocalBounds() const {
  const Vec3 corner(_grid->WorldSize() / 2.0f, 0);
  return {-corner, corner};
}

void LaneBleed::SetOpenSides(bool left, bool right, bool animated) {
  _open = {left ? 1 : 0, right ? 1 : 0};
  if (!animated) _alpha = _open;
}

void LaneBleed::Update() {
  const float step = Time().Delta() / kBleedFadeSeconds;
  _alpha = {MoveTowards(_alpha.x, _open.x, step), MoveTowards(_alpha.y, _open.y, step)};
}

void LaneBleed::Draw(DrawList& list) {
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
  Color color = TileColors().ColorOf((*_grid)[cell].state);
  color.a *= alpha;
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
