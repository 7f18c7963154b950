/*
 * Moves one car along its lane in either of two ways. Drive loops on a single tween and neither
 * reads nor marks tiles; DriveCarefully goes cell by cell and uses the Car bit on the shared grid
 * to keep such cars out of each other's cells. StopBehaviour ends both and gives the marked cell
 * back, so Init and ReturnToPool go through it.
 */
#include "galleries/city_grid/view/car_behaviour.h"

#include "engine/animation/tweens.h"
#include "galleries/city_grid/view/pools.h"

namespace vlmr::DarIrovUved {

Vec2i TrafficLane::CellAt(int index) const {
  // Row 0 is at the bottom while the index counts from the top: with 10 rows, index 0 is row 9 and
  // index -1 is row 10, just above the grid.
  return scenario.Horizontal ? Vec2i(index, laneIndex) : Vec2i(laneIndex, grid->Rows() - 1 - index);
}

void CarBehaviour::Init(TrafficLane lane) {
  // Has to come before the new lane is stored, since the mark to remove lies on the old lane's
  // grid.
  StopBehaviour();
  _lane = std::move(lane);
  Show(false);
  _body->SetColor(_lane.scenario.CarColor);
  Object().SetLocalEuler({0, 0, _lane.scenario.Horizontal ? 0 : -90});
  Object().SetLocalScale(Vec3(_lane.grid->CellSize(), 1));
}

void CarBehaviour::StartBehaviourAtIndex(int index) {
  Show(true);
  SetPositionBasedOnIndex(index);
  Drive(index);
}

void CarBehaviour::StartBehaviourInternal() {
  Show(true);
  SetPositionBasedOnIndex(-1);
  StartRoutine(DriveCarefully());
}

void CarBehaviour::StopBehaviour() {
  _currentTween.Kill();
  StopAllRoutines();
  if (_lane.grid) Occupy(-1);
}

void CarBehaviour::Show(bool shown) {
  _body->SetEnabled(shown);
  _roof->SetEnabled(shown);
}

void CarBehaviour::ReturnToPool() {
  StopBehaviour();
  if (const auto& pool = SimplePool::Instance()) pool->Takeobj(Object());
}

Vec3 CarBehaviour::PositionAt(int index) const {
  return {_lane.grid->GetWorldPos(_lane.CellAt(index)), carZ};
}

void CarBehaviour::SetPositionBasedOnIndex(int index) {
  Object().SetPosition(PositionAt(index));
  FadeOutsideGrid();
}

Tween CarBehaviour::MoveTo(int index) {
  const Vec3 target = PositionAt(index);
  const float seconds = Distance(Object().Position(), target) / _lane.scenario.CarSpeed;
  return _currentTween =
             TweenPosition(Object(), target, seconds).SetEase(Ease::Linear).OnUpdate([this] {
               FadeOutsideGrid();
             });
}

// The lanes are painted on beyond the level, so the jump from end to end would be seen.
void CarBehaviour::FadeOutsideGrid() {
  const NYCLevelGrid& grid = *_lane.grid;
  const int axis = _lane.scenario.Horizontal ? 0 : 1;
  const float fromCenter = std::abs(Object().Position()[axis] - grid.Pos()[axis]);
  // Gives 1 half a cell inside the edge, 0.5 on it and 0 half a cell outside, so a car is fully
  // shown at index 0 and invisible at -1 and at Length().
  const float alpha =
      Clamp01((grid.WorldSize()[axis] / 2 - fromCenter) / grid.CellSize()[axis] + 0.5f);
  _body->SetAlpha(alpha);
  _roof->SetAlpha(alpha);
}

// One endless lap that begins where the car stands, so that the traffic allocates nothing.
void CarBehaviour::Drive(int startIndex) {
  const Vec3 near = PositionAt(-1), far = PositionAt(_lane.Length());
  // A lap goes from index -1 to Length(), which is Length() + 1 cells: on a lane of 9, index 4
  // starts at 5 / 10. The tween then runs from 0.5 to 1.5 and Repeat wraps it, so each loop ends
  // where it began.
  const float start = static_cast<float>(startIndex + 1) / static_cast<float>(_lane.Length() + 1);
  const auto place = [this, near, far](float laps) {
    Object().SetPosition(Lerp(near, far, Repeat(laps, 1)));
    FadeOutsideGrid();
  };
  _currentTween =
      TweenValue(*this, start, start + 1, Distance(near, far) / _lane.scenario.CarSpeed, place)
          .SetEase(Ease::Linear)
          .SetLoops(kEndless);
}

Task<> CarBehaviour::DriveCarefully() {
  // The last index lies outside the grid, where CanEnter is true at once and Occupy just frees the
  // last cell.
  for (int index = 0; index <= _lane.Length(); ++index) {
    co_await WaitUntil([this, index] { return CanEnter(index); });
    Occupy(index);
    co_await MoveTo(index);
  }
  ReturnToPool();
}

NYCTile* CarBehaviour::TileAt(int index) const {
  const Vec2i cell = _lane.CellAt(index);
  return _lane.grid->InsideGrid(cell) ? &(*_lane.grid)[cell] : nullptr;
}

bool CarBehaviour::CanEnter(int index) const {
  using enum NYCTileState;
  const auto has = [this](int at, NYCTileState bits) {
    return TileAt(at) && TileAt(at)->IsState(bits);
  };
  if (has(index, Car)) return false;
  const NYCTileState green = _lane.scenario.Horizontal ? MoveHorizontal : MoveVertical;
  // A crossing also needs the cell after it free, or the car could come to a stop on the crossing.
  // Past the grid's edge has() is false, which counts as free.
  return !has(index, Crossing) || (has(index, green) && !has(index + 1, Car));
}

void CarBehaviour::Occupy(int index) {
  // The old mark goes first, so occupying the same cell again leaves it marked. Index -1 has no
  // tile and only clears.
  if (NYCTile* left = TileAt(std::exchange(_currentIndex, index))) {
    left->UnsetState(NYCTileState::Car);
  }
  if (NYCTile* entered = TileAt(index)) entered->SetState(NYCTileState::Car);
}

}  // namespace vlmr::DarIrovUved
