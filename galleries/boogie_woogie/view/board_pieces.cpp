/*
 * Puts crossings, victories and targets on the cells that the model names, and drives them along
 * its lanes. SetModel comes first, as spawning, path finding and placing all read the model.
 * Spawning fills one list of obstacles, searched by cell, and one of targets, which runs parallel
 * to the model's TargetsData. Journeys find a path of cells, turn it into a sequence of tweens,
 * and are awaited together.
 */
#include "galleries/boogie_woogie/view/board_pieces.h"

#include "core/helpers/list_extensions.h"
#include "engine/animation/tweens.h"
#include "galleries/boogie_woogie/rules/astar.h"
#include "galleries/boogie_woogie/view/board_art.h"
#include "galleries/boogie_woogie/view/bw_settings.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

namespace {

constexpr float kDiamond = 0.7071f;  // The side of a diamond that fits a unit square.
constexpr float kVanishSeconds = 0.25f;

}  // namespace

void BoardPieces::OnCreate() {
  _crossingParent = Object().AddChild("Crossings");
  _targetsParent = Object().AddChild("Targets");
}

// Both parents move to the painting's position, so the pieces can be placed by the model's local
// cell positions.
void BoardPieces::SetModel(BWPaintingModel& model) {
  _model = &model;
  _crossingParent->SetLocalPosition(model.Desc().position);
  _targetsParent->SetLocalPosition(model.Desc().position);
}

void BoardPieces::Clear() {
  ListExtensions::DestroyObjectsAndClear(_targetVisuals);
  for (const Obstacle& obstacle : _obstacles) obstacle.crossing->DestroyMyself();
  _obstacles.clear();
}

// A cell that is also a victory is passed over by SpawnCrossingShared, and gets its piece from the
// last loop alone.
void BoardPieces::SpawnCrossings(bool show) {
  for (const Vec2i& cell : _model->CsCrossings) SpawnCrossingShared(cell, show);
  for (const Vec2i& cell : _model->CcsCrossings) SpawnCrossingShared(cell, show);
  for (std::size_t i = 0; i < _model->TunnelStartCrossings.size(); ++i) {
    SpawnCrossingShared(_model->TunnelStartCrossings[i], show);
    // Starts and ends pair up by index; a start without a partner is still drawn.
    if (i < _model->TunnelEndCrossings.size()) {
      SpawnCrossingShared(_model->TunnelEndCrossings[i], show);
    }
  }
  for (const Vec2i& cell : _model->BumpCrossings) SpawnCrossingShared(cell, show);
  for (const Vec2i& cell : _model->VictoryCrossings) SpawnVictory(cell, show);
}

void BoardPieces::SpawnCrossingShared(Vec2i gridPos, bool show) {
  if (_model->IsVictory(gridPos)) return;  // A victory has taken its place.
  // On a duplicate cell the first crossing stays.
  if (CrossingAt(gridPos)) {
    return LogError(
        "[SpawnCrossing] Crossing for cell ({}, {}) (cellindex: {}) already exists. Investigate!",
        gridPos.x, gridPos.y, _model->GetCellIndex(gridPos));
  }
  // It stays inactive while it is set up; AddObstacle decides at the end whether it is seen.
  Crossing& crossing = CrossingTemplate(_model->GetWalkableDirections(gridPos))
                           .InstantiateInactive(_crossingParent.Get());
  crossing.materials = _materials;
  crossing.Object().SetLocalScale(Vec3(_model->GetCellSize(), 1));
  // The mask drops the flags that do not tell the kind of obstacle, such as those a played path
  // may have left.
  crossing.InitCrossing(_model->GetStaticState(gridPos) & ObstacleTileMask,
                        _model->Details().ColorPalette);
  AddObstacle(gridPos, crossing, show);
}

void BoardPieces::SpawnVictory(Vec2i gridPos, bool show) {
  VictoryObstacle& victory = VictoryTemplate().InstantiateInactive(_crossingParent.Get());
  victory.materials = _materials;
  // Half the side of the diamond that fits the cell: 0.5 * 0.5 * 0.7071, or about 0.177, for a
  // cell of 0.5.
  victory.InitVictory(_model->GetCellSize() * 0.5f * kDiamond, _model->Details().ColorPalette);
  AddObstacle(gridPos, victory, show);
}

void BoardPieces::AddObstacle(Vec2i cell, Crossing& crossing, bool show) {
  _obstacles.push_back({cell, crossing});
  Place(crossing.Object(), cell);
  // After an undo, what lies under a tail stays hidden.
  crossing.Object().SetActive(show && IsNotState(_model->GetStaticState(cell), NonWalkable));
}

// Old targets go first, so a second call replaces them instead of doubling them.
void BoardPieces::SpawnTargets(bool show) {
  ListExtensions::DestroyObjectsAndClear(_targetVisuals);
  const BWColorPalette& colors = *_model->Details().ColorPalette;
  const bool diamonds = _model->Details().nrOfVictories > 0;
  // The order must stay that of TargetsData: the journeys below find a target's cell by its index.
  for (const int index : _model->TargetsData) {
    const Vec2i cell = _model->GetCellFromIndex(index);
    TargetBlock& target =
        BorderTemplate(colors.ColorOf(Backdrop)).InstantiateInactive(_targetsParent.Get());
    target.SetColor(colors.ColorOf(diamonds ? VictoryTarget : BoogieTarget));
    // For a cell of 0.5 the diamond's side is about 0.354; turned by 45 degrees, it measures 0.5
    // from corner to corner and just fits.
    target.SetSize(_model->GetCellSize() * (diamonds ? kDiamond : 1));
    if (diamonds) target.Object().SetLocalEuler({0, 0, 45});
    // On a redraw in the middle of a level, targets already filled must look so from the start.
    if (IsState(_model->GetStaticState(cell), FilledTarget)) target.ShowFilled();
    Place(target.Object(), cell);
    target.Object().SetActive(show);
    _targetVisuals.emplace_back(target);
  }
}

void BoardPieces::Place(SceneObject& piece, Vec2i cell) const {
  piece.SetLocalPosition(
      Vec3(_model->GetLocalPos(cell), BWVisualSettings::Instance().CrossingZPos));
}

Crossing* BoardPieces::CrossingAt(Vec2i cell) const {
  const auto found = std::ranges::find(_obstacles, cell, &Obstacle::cell);
  return found == _obstacles.end() ? nullptr : found->crossing.Get();
}

void BoardPieces::FlipCrossingsVisually() {
  for (const Obstacle& obstacle : _obstacles) obstacle.crossing->FlipCrossing();
}

void BoardPieces::RemoveTunnelTints() {
  for (const Obstacle& obstacle : _obstacles) {
    if (obstacle.crossing->CrossingState() == Tunnel) obstacle.crossing->UpdateState(Tunnel);
  }
}

void BoardPieces::ShowGuidance(bool show) {
  for (const Obstacle& obstacle : _obstacles) obstacle.crossing->ShowGuidance(show);
}

// Searches the static data as it is at the call. The callers take an empty path to mean that there
// is no way.
std::vector<Vec2i> BoardPieces::FindPath(Vec2i start, Vec2i end) const {
  return Astar(_model->StaticData()).FindPath(start, end);
}

// Deals out the entrances in turn: with three of them, 2 is followed by 0. There must be at least
// one, since the count is the divisor.
Vec2i BoardPieces::TakeNextStart(int& entrance) const {
  const Vec2i first = _model->FirstCell(entrance);
  entrance = (entrance + 1) % static_cast<int>(_model->Entrances.size());
  return first;
}

// The piece jumps to the first cell at once and keeps its depth. Each further cell adds one step,
// so 4 cells at 0.1 seconds take 0.3. An empty path leaves the piece where it stands.
Tween BoardPieces::TweenAlongPath(SceneObject& piece, const std::vector<Vec2i>& path,
                                  float secondsEach) const {
  if (path.empty()) return {};
  const auto at = [&](Vec2i cell) {
    return Vec3(_model->GetLocalPos(cell), piece.LocalPosition().z);
  };
  piece.SetLocalPosition(at(path.front()));
  TweenSequence journey(piece);
  for (std::size_t i = 1; i < path.size(); ++i) {
    journey.Append(TweenLocalPosition(piece, at(path[i]), secondsEach).SetEase(Ease::Linear));
  }
  return journey;
}

// Targets and crossings draw on the same entrance counter, so the crossings go on where the
// targets left off. The lists of pieces must not change during the waits, as the loops are still
// walking them.
Task<> BoardPieces::TweenInTargetsAndCrossings(TileState crossingsToSkip) {
  const auto& timing = CreateLevelTimingSettings::Instance();
  std::vector<Tween> journeys;
  int entrance = 0;

  for (std::size_t i = 0; i < _targetVisuals.size(); ++i) {
    const Vec2i cell = _model->GetCellFromIndex(_model->TargetsData[i]);
    SceneObject& target = _targetVisuals[i]->Object();
    target.SetActive(true);
    if (IsState(_model->GetActiveState(cell), crossingsToSkip)) continue;
    std::vector<Vec2i> path;
    // Tries each entrance at most once, passing over one that opens on the target's own cell or
    // has no way to it. If entrance 0 fails and 1 works, the next target begins with 2. If all
    // fail, the path stays empty and the target simply appears in place.
    for (std::size_t tries = 0; path.empty() && tries < _model->Entrances.size(); ++tries) {
      const Vec2i start = TakeNextStart(entrance);
      if (start != cell) path = FindPath(start, cell);
    }
    // Kept for later instead of awaited here, so that the next piece can set off while this one is
    // still under way.
    journeys.push_back(TweenAlongPath(target, path, timing.sBetweenPathTweenSegments));
    co_await WaitMilliseconds(timing.msBetweenTargetsMoveIn);
  }
  co_await WaitMilliseconds(timing.msBetweenTargetsAndCrossings);

  for (const Obstacle& obstacle : _obstacles) {
    obstacle.crossing->Object().SetActive(true);
    obstacle.crossing->ShowGuidance(BWGameSettings::Instance().ShowCrossingOverlays);
    if (IsState(_model->GetActiveState(obstacle.cell), crossingsToSkip)) continue;
    journeys.push_back(TweenAlongPath(obstacle.crossing->Object(),
                                      FindPath(TakeNextStart(entrance), obstacle.cell),
                                      timing.sBetweenPathTweenSegments));
    co_await WaitMilliseconds(timing.msBetweenCrossingsMoveIn);
  }
  // The task ends only when the slowest journey has.
  for (const Tween& journey : journeys) co_await journey;
}

Task<> BoardPieces::MoveCrossingsToEntrance(MoveCrossingToEntranceOnTargetFilledCommand so) {
  std::vector<Task<>> moves;
  for (const TileState kind : so.CrossingTypesToMove) {
    if (EnumName(kind).empty()) throw std::out_of_range("CrossingTypesToMove");
    for (const Vec2i& cell : _model->BumpCrossings) {
      const Crossing* bounce = kind == BounceBlock ? CrossingAt(cell) : nullptr;
      if (bounce) moves.push_back(MoveCrossingToEntranceRoutine(bounce->Object(), cell, so));
    }
    // One target kind in the list is enough to move all targets, whatever their own state.
    if (!IsTargetKind(kind)) continue;
    for (std::size_t i = 0; i < _targetVisuals.size(); ++i) {
      const Vec2i cell = _model->GetCellFromIndex(_model->TargetsData[i]);
      moves.push_back(MoveCrossingToEntranceRoutine(_targetVisuals[i]->Object(), cell, so));
    }
  }
  co_await WhenAll(std::move(moves));
}

// The piece and the command are taken by value, because the coroutine still needs them after its
// caller has moved on.
Task<> BoardPieces::MoveCrossingToEntranceRoutine(Handle<SceneObject> piece, Vec2i startCell,
                                                  MoveCrossingToEntranceOnTargetFilledCommand so) {
  // An entrance that this level lacks, when the lanes fell back to their defaults.
  if (so.EntranceToMoveTo < 0 || so.EntranceToMoveTo >= std::ssize(_model->Entrances)) co_return;
  std::vector<Vec2i> path = FindPath(startCell, _model->FirstCell(so.EntranceToMoveTo));
  if (path.empty()) co_return;
  // The search ends on the first cell inside; this adds the last step, out to the entrance itself.
  if (so.GoOutsideScreen) path.push_back(_model->Entrances[so.EntranceToMoveTo]);
  const Tween journey = TweenAlongPath(*piece, path, so.SecondsPerTile);
  if (so.GoOutsideScreen) {
    // The shrinking starts after the journey and is not part of it, so the routine ends about 0.25
    // seconds before the piece has vanished. The object itself remains.
    journey.OnComplete([piece] { TweenScale(*piece, Vec3(0), kVanishSeconds); });
  }
  co_await journey;
}

}  // namespace vlmr::ZeduzeDuraru
