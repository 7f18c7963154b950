/*
 * Drives a cart back and forth between a storage point below the level and the next unfinished
 * cell of its lane, until the range of cells is done. Init sets that range, OnEnable starts the
 * routine and OnDisable stops it. The current index is a member, not a local of the routine, so it
 * outlives the pause.
 */
#include "galleries/city_grid/view/lane_builder.h"

#include "engine/animation/tweens.h"
#include "galleries/city_grid/rules/street_plan.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {

void LaneBuilder::Init(std::shared_ptr<NYCLevelGrid> grid, const UnfinishedLane& lane,
                       Template<Renderer> blockTemplate) {
  constexpr float kStorageBelowLevel = 2;
  _grid = std::move(grid);
  _lane = lane;
  _blockTemplate = std::move(blockTemplate);
  _blockStorageLocation = {_grid->Pos().x,
                           _grid->Pos().y - (_grid->WorldSize().y / 2 + kStorageBelowLevel), zPos};
  const auto length = static_cast<float>(lane.scenario.IsColumn ? _grid->Rows() : _grid->Cols());
  // Progress is a fraction of the lane, cut down to whole cells: 0.25 to 0.75 of 10 cells gives 2
  // and 7, so cells 2 to 6 are built.
  _progressIndex = TruncateToInt(lane.scenario.ProgressStart * length);
  _progressEndIndex = TruncateToInt(lane.scenario.ProgressEnd * length);
}

void LaneBuilder::OnEnable() {
  Object().SetPosition(_blockStorageLocation);
  _building = StartRoutine(BuildLane());
}

void LaneBuilder::OnDisable() {
  _building.Stop();
  KillTweens(Object());
  DropBlock();
}

Task<> LaneBuilder::BuildLane() {
  const Vec2i along = OffsetOf(_lane.scenario.IsColumn ? Side::Up : Side::Right);
  for (; _progressIndex < _progressEndIndex; ++_progressIndex) {
    co_await BuildCell(_lane.start + along * _progressIndex);
  }
}

Task<> LaneBuilder::BuildCell(Vec2i cell) {
  // The block rides one cell width ahead on the cart's own x axis. So the cart stops one width to
  // the left of the cell, and turning back to angle 0 lays the block on it.
  const Vec2 ahead(_grid->CellSize().x, 0), target = _grid->GetWorldPos(cell);
  Renderer& block = _blockTemplate.Instantiate(&Object());
  block.Object().SetLocalPosition({ahead, 0});
  block.SetColor(TileColors().ColorOf(_lane.scenario.LaneType));
  _lastSpawnedBlock = block.Object();

  co_await DriveTo({target - ahead, zPos}, BringBlockAnimationParams);
  // The block swings round onto its cell while the cart waits.
  co_await TweenLocalEuler(Object(), {}, BuildAnimationParams.Duration)
      .SetEase(BuildAnimationParams.EaseType);
  DropBlock();
  BuildLaneCell((*_grid)[cell], _lane.scenario.LaneType);
  _grid->RedrawCell(cell, false);
  co_await DriveTo(_blockStorageLocation, GetNewBlockAnimationParams);
}

Tween LaneBuilder::DriveTo(Vec3 target, const TweenTimingParameters& pace) {
  TurnTowards(target);
  // Distance over speed gives the seconds: 28 units at 14 a second take 2.
  return TweenPosition(Object(), target, Distance(Object().Position(), target) / pace.Duration)
      .SetEase(pace.EaseType);
}

void LaneBuilder::TurnTowards(Vec2 target) {
  const Vec2 way = target - Vec2(Object().Position());
  Object().SetLocalEuler({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
}

// Does nothing without a block, as when the cart is stopped on its way back.
void LaneBuilder::DropBlock() {
  if (_lastSpawnedBlock) _lastSpawnedBlock->Destroy();
  _lastSpawnedBlock = nullptr;
}

}  // namespace vlmr::DarIrovUved
