/*
 * Turns keys, swipes and a held finger into slides of the block from cell to cell. Keys and swipes
 * end in HandleMove, which halts whatever is under way and starts a new slide; a held finger
 * starts a backtrack that is made of the same slides. A step changes the trail, glides, and only
 * on arrival makes its destination the current cell, so a halted step leaves the block counted on
 * the cell before. The trail is kept in the grid's tiles, and it is what tells a step back from a
 * step onward.
 */
#include "galleries/city_grid/play/player.h"

#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/rules/slide.h"
#include "shell/game/game_manager.h"

namespace vlmr::DarIrovUved {
namespace {

struct MoveKeys {
  Side side;
  Key arrow, letter;
};

// Of several that are pressed in one frame, the first in this list wins.
constexpr MoveKeys kMoveKeys[] = {{Side::Down, Key::Down, Key::S},
                                  {Side::Up, Key::Up, Key::W},
                                  {Side::Right, Key::Right, Key::D},
                                  {Side::Left, Key::Left, Key::A}};

}  // namespace

void NYCPlayer::OnEnable() {
  Gestures& gestures = Service<Gestures>();
  gestures.swiped.Connect(*this, &NYCPlayer::OnSwipe);
  gestures.held.Connect(*this, &NYCPlayer::OnFingerHold);
  gestures.released.Connect(*this, &NYCPlayer::OnFingerUp);
}

void NYCPlayer::OnDisable() {
  Gestures& gestures = Service<Gestures>();
  // The list needs its three signals to be of one type; a signal of another type would need a call
  // of its own.
  for (auto* gesture : {&gestures.swiped, &gestures.held, &gestures.released}) {
    gesture->Disconnect(*this);
  }
}

void NYCPlayer::Update() {
  if (!Progression().PlayerInputEnabled) return;
  for (const MoveKeys& keys : kMoveKeys) {
    if (TheInput().WasPressed(keys.arrow) || TheInput().WasPressed(keys.letter)) {
      // The search ends at the first key pressed, even if its move is blocked: with Down and Right
      // in one frame and a wall below, the block stays where it is.
      return HandleMove(keys.side);
    }
  }
}

bool NYCPlayer::TakesPointer() const {
  return _currentGrid && Progression().PlayerInputEnabled &&
         !GameManager::Instance()->IsPointerOverUIElement();
}

void NYCPlayer::OnSwipe(Vec2 delta) {
  if (TakesPointer()) HandleMove(DirectionOf(GetSwipe(delta, swipeTolerance)));
}

void NYCPlayer::OnFingerHold() {
  if (!TakesPointer()) return;
  LogInfo("Start backtracking");
  Halt();
  // Set after Halt, which clears it, and before the routine, whose loop goes on only while it is
  // true.
  _backTracking = true;
  StartRoutine(BacktrackTillStartOrInput());
}

// The slide under way goes on to its crossing.
void NYCPlayer::OnFingerUp() {
  if (std::exchange(_backTracking, false)) LogInfo("Stop backtracking");
}

bool NYCPlayer::CanMove(PlayerMoveDir moveDir) const {
  // Qualified because the member of the same name hides the free function.
  return _currentGrid && DarIrovUved::CanMove(*_currentGrid, CurrentCell(), moveDir);
}

// Needs a placed block, as _currentGrid is used unchecked. It looks at the neighbour's trail only,
// not at walls.
bool NYCPlayer::MoveIsBacktrack(PlayerMoveDir moveDir) const {
  const NYCTile* next = _currentGrid->GetNeighbour(CurrentCell(), moveDir);
  return next && next->IsOnTrail();
}

void NYCPlayer::HandleMove(PlayerMoveDir moveDir) {
  if (!CanMove(moveDir)) return;
  onPlayerMoved.Emit(moveDir);
  Halt();
  StartRoutine(MoveTillNextCrossing(moveDir));
}

void NYCPlayer::Halt() {
  StopAllRoutines();
  _step.Kill();
  _movementSound->Stop();
  _isMoving = _backTracking = false;
}

// Emits no OnPlayerMovedToCell. The grid is moved into the member, so the lines after that must
// use _currentGrid and not the parameter.
void NYCPlayer::PlaceAtCell(std::shared_ptr<NYCLevelGrid> grid, Vec2i cell, Vec2 worldOffset) {
  Halt();
  _currentGrid = std::move(grid);
  _currentCellIndex = (*_currentGrid)[cell].gridIndex;
  Object().SetPosition({_currentGrid->GetWorldPos(cell) + worldOffset, playerZ});
  SetTrail(cell, true);
  _counter->Orient(Side::Right);
}

// On the very first placement there is no cell to glide from, and the block is put straight on the
// first cell. If that cell already carries the trail, the block is going back, and the cell it
// leaves is taken off the trail; otherwise that cell stays marked. CurrentCell() refers to the old
// grid until PlaceAtCell swaps it.
Task<> NYCPlayer::TransitionToAsync(std::shared_ptr<NYCLevelGrid> gridTo, int firstIndex,
                                    int secondIndex) {
  Halt();
  const Vec2i first = gridTo->GetCell(firstIndex);
  if (_currentGrid) {
    if ((*gridTo)[first].IsOnTrail()) SetTrail(CurrentCell(), false);
    co_await GlideTo(gridTo->GetWorldPos(first), moveToNextTileDuringTransitionDuration);
  }
  PlaceAtCell(gridTo, first);
  co_await MoveToCell(gridTo->GetCell(secondIndex));
}

// The first step is taken without a check, so callers test CanMove before. Each further side comes
// from LookAhead, and none ends the slide; the sound stops as the last step begins, not when it
// arrives.
Task<> NYCPlayer::MoveTillNextCrossing(PlayerMoveDir moveDir) {
  _movementSound->Stop(StopMode::Immediate);
  _movementSound->Start();
  _isMoving = true;
  bool tracedBack = false;
  for (std::optional<Side> way = moveDir; way;) {
    const Vec2i next = CurrentCell() + OffsetOf(*way);
    const SlideOutlook outlook = LookAhead(*_currentGrid, next, *way);
    const Vec2 offset = outlook.deadEnd ? PullBackFromWall(next, *way) : Vec2();
    // This and the backtrack test read the trail of `next`, so they come before the step, which
    // marks that cell on arrival.
    OrientCounter(*way, next);
    tracedBack = MoveIsBacktrack(*way);
    way = outlook.onward;
    if (!way) _movementSound->Stop();
    co_await MoveToCell(next, offset);
  }
  _isMoving = false;
  if (tracedBack) OrientCounterAwayFromTail();
}

Task<> NYCPlayer::BacktrackTillStartOrInput() {
  onBackTrackStarted.Emit();
  // The flag is read between slides only, so releasing the finger lets the current slide finish.
  // Column 0 ends the backtrack.
  do {
    const Side tail = GetPlayerTailDir(*_currentGrid, CurrentCell());
    if (!CanMove(tail)) {
      // The hold may have caught it between two cells.
      GlideTo(_currentGrid->GetWorldPos(CurrentCell()), moveToNextTileDuration);
      co_return;
    }
    co_await MoveTillNextCrossing(tail);
  } while (_backTracking && CurrentCell().x > 0);
}

// The trail grows behind the block, or is taken up when the block drives back over it.
Tween NYCPlayer::MoveToCell(Vec2i destination, Vec2 worldOffset) {
  SetTrail(CurrentCell(), !(*_currentGrid)[destination].IsOnTrail());
  return GlideTo(_currentGrid->GetWorldPos(destination) + worldOffset, moveToNextTileDuration)
      .OnComplete([this, destination] {
        // Trail and index are both up to date before the signal, so listeners find the block on
        // its new cell.
        SetTrail(destination, true);
        _currentCellIndex = (*_currentGrid)[destination].gridIndex;
        OnPlayerMovedToCell.Emit();
      });
}

// Keeps the tween in _step so that Halt can kill it.
Tween NYCPlayer::GlideTo(Vec2 place, float seconds) {
  return _step =
             TweenPosition(Object(), {place, playerZ}, seconds).SetEase(moveEase).OwnedBy(*this);
}

void NYCPlayer::SetTrail(Vec2i cell, bool onTrail) {
  NYCTile& tile = (*_currentGrid)[cell];
  tile.UnsetState(NYCTileState::PlayerVisited);
  if (onTrail) tile.SetState(NYCTileState::PlayerVisited);
  _currentGrid->RedrawCell(cell, false);
}

// The border has no wall line to keep clear of.
Vec2 NYCPlayer::PullBackFromWall(Vec2i deadEnd, PlayerMoveDir moveDir) const {
  const Handle<IGridView>& view = _currentGrid->view;
  if (!view || !_currentGrid->GetNeighbour(deadEnd, moveDir)) return {};
  return Vec2(OffsetOf(moveDir)) * -view->GetWallThickness();
}

void NYCPlayer::UpdatePickupsRemainingDigits(int remaining) {
  _counter->Show(remaining);
  // The number may arrive before the block is placed, when there is no tail to turn from.
  if (_currentGrid) OrientCounterAwayFromTail();
}

void NYCPlayer::OrientCounter(PlayerMoveDir moveDir, Vec2i probe) {
  _counter->Orient((*_currentGrid)[probe].IsOnTrail() ? Opposite(moveDir) : moveDir);
}

void NYCPlayer::OrientCounterAwayFromTail() {
  _counter->Orient(Opposite(GetPlayerTailDir(*_currentGrid, CurrentCell())));
}

// The path is taken by value because it must outlast the waits, and the object is tested before
// each leg because it may go during one. Three nodes make two legs, the first with easeBetween and
// the second with easeEnd; two nodes use easeEnd alone.
Task<> TweenAlongPath(Handle<SceneObject> object, std::vector<Vec3> path, float secondsPerNode,
                      Ease easeBetween, Ease easeEnd) {
  if (!path.empty()) object->SetLocalPosition(path.front());
  for (std::size_t i = 1; i < path.size() && object; ++i) {
    const Ease ease = i + 1 == path.size() ? easeEnd : easeBetween;
    co_await TweenLocalPosition(*object, path[i], secondsPerNode).SetEase(ease);
  }
}

}  // namespace vlmr::DarIrovUved
