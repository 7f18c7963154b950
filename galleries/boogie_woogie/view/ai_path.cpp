/*
 * Shows a cube's run as a snake that moves along the path cell by cell. UpdateSnakeColors makes
 * the tiles, hidden at the entrance; StartMovingIn then moves head and tail one step at a time and
 * waits for each step's tweens, which gather in _stepTweens. Arrivals of the head set off the
 * crossings' animations and headPassed. AddSnakeToGrid writes the resting snake into the runtime
 * grid, and ReverseRuntime takes it out again. An index in _visualData stands for the same index
 * in the path, with the head last.
 */
#include "galleries/boogie_woogie/view/ai_path.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "galleries/boogie_woogie/view/board_art.h"
#include "galleries/boogie_woogie/view/bw_settings.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

namespace {

constexpr float kDepth = BWVisualSettings::kCubeDepth;
constexpr float kDepthOnTurn = BWVisualSettings::kCubeDepthOnTurn;
constexpr TileState kTurnsAndBounces = kTurns | BounceBlock;

}  // namespace

AiPath::AiPath(BWPaintingModel& model, BoardPieces& pieces, Vec2i pathEntrance, CubeRun run,
               const FloatVariable& moveOneTileDuration)
    : _model(model),
      _pieces(pieces),
      _pathEntrance(pathEntrance),
      _run(std::move(run)),
      _tileStepDuration(moveOneTileDuration),
      _parent(pieces.Object().AddChild("Path", model.Desc().position)) {}

AiPath::~AiPath() {
  // Tiles go first, through their own handles; the parent may already have been destroyed, hence
  // the check.
  Clear();
  if (_parent) _parent->Destroy();
}

// The first cell has no predecessor on the path, so its direction is taken from the entrance.
Direction AiPath::DirectionInto(int pathIndex) const {
  const Vec2i from = pathIndex == 0 ? _pathEntrance : CellAt(pathIndex - 1);
  return BWDirectionHelpers::Get2DVectorDirection(CellAt(pathIndex) - from);
}

// A tail is solid behind the head and around intersections, and has gaps elsewhere.
TileState AiPath::DrawTailColor(int pathIndex, Random& random) const {
  const auto isCrossing = [this](int i) {
    return i >= 0 && _model.IsUsedOrUnusedCrossing(CellAt(i));
  };
  // Asked for tail tiles alone, whose last index is Count() - 2, so pathIndex + 1 is still on the
  // path. The index before the first is caught by isCrossing.
  const bool solid = pathIndex == Count() - 2 || isCrossing(pathIndex - 1) ||
                     isCrossing(pathIndex) || isCrossing(pathIndex + 1);
  if (!solid) {
    // Gaps fall on even indices alone, so two never adjoin. The draw is made for odd ones too;
    // moving it into the test would change the colours that follow from the same random sequence.
    const float chance = random.Value();
    if (pathIndex % 2 == 0 && chance >= 0.3f) return SeeThrough;
  }
  return BWGridTile::GetRandomCarWithWeigts(random, 0, 1, 1, 1);
}

// Appends to _visualData, which must therefore be empty. The tail is added in path order and the
// head after it, an order the rest of the class relies on.
void AiPath::UpdateSnakeColors(Random& random) {
  if (Count() == 0) return;
  const BWColorPalette& colors = *_model.Details().ColorPalette;
  for (int i = 0; i < Count() - 1; ++i) {
    const TileState color = DrawTailColor(i, random);
    SpriteRenderer& tile = AddUnitSprite(*_parent, "Tail", {}, colors.ColorOf(color));
    // The tail shares one material, through which FadeOut fades all of it at once.
    tile.SetMaterial(_snakeMaterial);
    _visualData.push_back({color, tile.Object()});
  }
  SceneObject& head =
      SnakeHeadTemplate(_pieces->Materials().MakeHeadMaterial(colors), _model.Details().isNight)
          .Instantiate(_parent.Get());
  head.SetLocalEuler({0, 0, TurnAngle(Direction::Right, DirectionInto(0))});
  _visualData.push_back({FilledTarget, head});

  // The whole snake waits at the entrance, hidden; MoveOnto shows a tile when it takes its first
  // step.
  for (const TailTileVisualData& tile : _visualData) {
    tile.Visual->SetLocalScale(Vec3(_model.GetCellSize(), 1));
    tile.Visual->SetLocalPosition(Vec3(_model.GetLocalPos(_pathEntrance), kDepth));
  }
  Show(false);
}

SceneObject* AiPath::GetSnakeHead() const {
  return _visualData.empty() ? nullptr : _visualData.back().Visual.Get();
}

Vec2i AiPath::HeadCell() const {
  const Vec2 cells =
      Vec2(_visualData.at(Count() - 1).Visual->LocalPosition()) / _model.GetCellSize();
  return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

// Gives kStopCell until the head, on its last step, is seen to be in the cell where the run stops.
Vec2i AiPath::RestingCell() const {
  const bool onLastStep = Count() > 0 && _headIndex == Count() - 1;
  return onLastStep && HeadCell() == _run.StopCell() ? HeadCell() : kStopCell;
}

Task<> AiPath::StartMovingIn() {
  _isAnimating = true;
  for (_headIndex = 0; _headIndex < Count(); ++_headIndex) {
    const float seconds = _tileStepDuration.Value();
    const int stays = StepHead(_headIndex, seconds);
    // The tile nearest the head follows one cell behind it, and so on back. With five cells and
    // the head going to cell 2, tile 3 goes to cell 1 and tile 2 to cell 0. At the end tile i lies
    // on cell i.
    for (int behind = 1; HasTail() && behind <= _headIndex; ++behind) {
      StepTailTile(_visualData[Count() - 1 - behind], _headIndex - behind, seconds);
    }
    // A wait of no time or less is none; it never shortens the step.
    const float wait = std::max(BWVisualSettings::Instance().waitAtCrossingDuration, 0.0f);
    // A step of 0.2 seconds with two stays of 0.5 takes 1.2 seconds. Completing the tweens
    // afterwards makes sure that the head's arrival has been dealt with before the next step
    // begins.
    co_await WaitSeconds(seconds + static_cast<float>(stays) * wait);
    // By index: an arrival adds the animation that it starts.
    for (std::size_t i = 0; i < _stepTweens.size(); ++i) Tween(_stepTweens[i]).Complete();
    _stepTweens.clear();
  }
  // The loop leaves the index one past the end; RestingCell needs it on the last cell.
  _headIndex = Count() - 1;
  _isAnimating = false;
}

// Out of a tunnel it is there at once.
Tween AiPath::MoveOnto(SceneObject& visual, int pathIndex, float seconds) {
  const PathTileData& tile = _run.path[pathIndex];
  const Vec3 place(_model.GetLocalPos(tile.GridPos),
                   IsState(tile.PathState, kTurnsAndBounces) ? kDepthOnTurn : kDepth);
  visual.SetActive(true);
  // No tween is made here, so the empty one returned can't carry an arrival; StepHead deals with
  // that case.
  if (tile.throughTunnel) {
    visual.SetLocalPosition(place);
    return {};
  }
  return _stepTweens.emplace_back(
      TweenLocalPosition(visual, place, seconds).SetEase(BWVisualSettings::Instance().carCurve));
}

void AiPath::StepTailTile(const TailTileVisualData& tile, int pathIndex, float seconds) {
  MoveOnto(*tile.Visual, pathIndex, seconds);
  if (!_run.path[pathIndex].throughTunnel) return;
  // The cell before a tunnel's exit is the mouth where the tile went in, which takes on the colour
  // of the tile passing through.
  if (Crossing* mouth = _pieces->CrossingAt(CellAt(pathIndex - 1))) mouth->Tint(tile.State);
}

// Starts the head's move and returns how many waits StartMovingIn adds to the step: two for a
// victory or for going straight on over a turn or bounce, one for a tunnel or a change of
// direction, none on a plain cell.
int AiPath::StepHead(int pathIndex, float seconds) {
  const PathTileData& tile = _run.path[pathIndex];
  const auto arrive = [this, pathIndex] { OnHeadArrived(pathIndex); };
  const Tween move = MoveOnto(*GetSnakeHead(), pathIndex, seconds);
  if (tile.throughTunnel) {
    PlayTunnelAnimation(pathIndex, true);
    // With no move to complete, the arrival hangs on the swelling that PlayTunnelAnimation has
    // just put last in the list, so nothing may be added in between.
    if (IsState(tile.PathState, Victory)) _stepTweens.back().OwnedBy(*this).OnComplete(arrive);
  } else {
    move.OwnedBy(*this).OnComplete(arrive);
  }

  if (IsState(tile.PathState, Victory)) return 2;
  if (IsState(tile.PathState, Tunnel)) return 1;
  if (IsNotState(tile.PathState, kTurnsAndBounces)) return 0;
  const bool straightOn =
      pathIndex + 1 < Count() && DirectionInto(pathIndex) == DirectionInto(pathIndex + 1);
  return straightOn ? 2 : 1;
}

void AiPath::OnHeadArrived(int pathIndex) {
  // A tween completed after the run has ended must not set off animations or reach listeners.
  if (!_isAnimating) return;
  const TileState obstacle = _run.path[pathIndex].PathState & ObstacleTileMask;
  const bool goesOn = pathIndex + 1 < Count();
  if (obstacle == Victory) {
    PlayVictoryAnimation(pathIndex);
  } else if (obstacle == Tunnel && goesOn && _run.path[pathIndex + 1].throughTunnel) {
    // The head goes in only if the next cell is reached through the tunnel; otherwise it just
    // passes over the mouth.
    PlayTunnelAnimation(pathIndex, false);
  } else if (IsState(obstacle, kTurnsAndBounces) && goesOn && pathIndex > 0) {
    PlayCrossingDirAnimation(pathIndex);
  }
  // Sent for plain cells too, with no obstacle bits set.
  headPassed.Emit(obstacle);
}

void AiPath::PlayCrossingDirAnimation(int crossingIndex) {
  Crossing* crossing = _pieces->CrossingAt(CellAt(crossingIndex));
  if (!crossing) return;
  // This runs while the step's tweens are being completed, and so can lengthen the list that
  // StartMovingIn is going through.
  _stepTweens.push_back(crossing->PlayCrossingAnimation(
      DirectionInto(crossingIndex), DirectionInto(crossingIndex + 1), *GetSnakeHead(),
      _model.GetRuntimeState(CellAt(crossingIndex)) & ObstacleTileMask));
}

void AiPath::PlayVictoryAnimation(int pathIndexVictory) {
  // The drawn crossings and the model's are flipped together, so that what is seen agrees with
  // what later cubes meet.
  _pieces->FlipCrossingsVisually();
  // Whatever has looked at the board since the cube set out has left another grid active.
  _model.SetActiveData(GridType::Runtimedata);
  _model.FlipCrossingsLogically();
  if (Crossing* victory = _pieces->CrossingAt(CellAt(pathIndexVictory))) {
    _stepTweens.push_back(
        victory->PlayCrossingAnimation(Direction::Down, Direction::Left, *GetSnakeHead(), Victory));
  }
}

// Going in, the head swells and then shrinks to nothing; coming out it does the reverse.
void AiPath::PlayTunnelAnimation(int pathIndex, bool comingOut) {
  if (Crossing* mouth = _pieces->CrossingAt(CellAt(pathIndex))) mouth->Pulse();
  const Vec3 size(_model.GetCellSize(), 1);
  const Vec3 little = size * 0.25f, whole = size * 1.25f;
  // Timed by the same setting as the stays that StepHead counts.
  _stepTweens.push_back(Swell(*GetSnakeHead(), comingOut ? whole : little,
                              comingOut ? little : whole,
                              BWVisualSettings::Instance().waitAtCrossingDuration));
}

// Cells without a crossing are passed over, so any stretch of the path may be given.
void AiPath::ShowCrossings(int firstPathIndex, bool show) {
  for (int i = firstPathIndex; i < Count(); ++i) {
    if (Crossing* crossing = _pieces->CrossingAt(CellAt(i))) crossing->Object().SetActive(show);
  }
}

void AiPath::RedrawDestroyedCrossings() { ShowCrossings(0, true); }

// Makes the resting snake part of the board: the crossings beneath it are hidden, and its cells
// get their tile's colour and become NonWalkable. The runtime grid is chosen first because
// SetActiveState writes to whichever is active.
void AiPath::AddSnakeToGrid() {
  _model.SetActiveData(GridType::Runtimedata);
  SwitchLightsOff(*GetSnakeHead());
  ShowCrossings(FirstCoveredIndex(), false);
  for (int i = FirstCoveredIndex(); i < Count(); ++i) {
    _model.SetActiveState(CellAt(i), _visualData[i].State | NonWalkable);
  }
}

// Takes out the same bits that AddSnakeToGrid put in. It reads them from the tiles and the path,
// so it must run before Clear.
void AiPath::ReverseRuntime() {
  ShowCrossings(FirstCoveredIndex(), true);
  for (int i = FirstCoveredIndex(); i < Count(); ++i) {
    _model.UnsetRuntimeData(CellAt(i), _visualData[i].State | NonWalkable);
  }
}

// The head has renderers of its own, faded one by one and only on request; the tail fades through
// its shared material.
void AiPath::FadeOut(float fadeOutDuration, bool fadeOutWoogie) {
  if (SceneObject* head = GetSnakeHead(); head && fadeOutWoogie) {
    for (Renderer* part : head->GetAllInChildren<Renderer>()) TweenAlpha(*part, 0, fadeOutDuration);
  }
  TweenValue(*this, _snakeMaterial->GetColor().a, 0, fadeOutDuration,
             [this](float alpha) { _snakeMaterial->SetAlpha(alpha); });
  _pieces->RemoveTunnelTints();
}

void AiPath::Show(bool show) {
  for (const TailTileVisualData& tile : _visualData) tile.Visual->SetActive(show);
}

// Does nothing without a snake; with one, an index out of range throws.
void AiPath::ShowBlock(int blockIndex, bool show) {
  if (!_visualData.empty()) _visualData.at(blockIndex).Visual->SetActive(show);
}

// Detached, the head no longer follows the path's parent, but _visualData still holds it and Clear
// still destroys it.
void AiPath::OnCrossingAnimationCompleted(SceneObject& snakeHead) {
  snakeHead.SetParent(nullptr, Keep::World);
}

void AiPath::Clear() {
  // Comes first, as a step in progress still uses the tiles and the path that are dropped below.
  FinishAnimating();
  for (const TailTileVisualData& tile : _visualData) {
    if (tile.Visual) tile.Visual->Destroy();
  }
  _visualData.clear();
  _run = {};
}

}  // namespace vlmr::ZeduzeDuraru
