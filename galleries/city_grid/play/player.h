// The player's block. A swipe or a key sends it sliding to the next crossing; a held finger draws
// it back along its trail.
#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "galleries/city_grid/rules/level_grid.h"
#include "galleries/city_grid/view/pickup_counter.h"

namespace vlmr::DarIrovUved {

using PlayerMoveDir = Side;

class NYCPlayer final : public Component {
 public:
  explicit NYCPlayer(PickupCounter& counter) : _counter(counter) {}

  // None and -1 until it is first placed.
  const NYCLevelGrid* CurrentGrid() const { return _currentGrid.get(); }
  int CurrentCellIndex() const { return _currentCellIndex; }
  Vec2i CurrentCell() const { return _currentGrid->GetCell(_currentCellIndex); }
  bool IsMoving() const { return _isMoving; }

  // Both first halt it.
  void PlaceAtCell(std::shared_ptr<NYCLevelGrid> grid, Vec2i cell, Vec2 worldOffset = {});
  // Over to the first cell of another level, and from there a step to the second.
  Task<> TransitionToAsync(std::shared_ptr<NYCLevelGrid> gridTo, int firstIndex, int secondIndex);
  // Ends the slide, the backtrack and the step under way. It counts as on the last cell reached.
  void Halt();

  bool CanMove(PlayerMoveDir moveDir) const;
  bool MoveIsBacktrack(PlayerMoveDir moveDir) const;
  // Interrupts a slide. A move that is not possible does nothing.
  void HandleMove(PlayerMoveDir moveDir);
  void UpdatePickupsRemainingDigits(int remaining);

  void OnEnable() override;
  void OnFirstFrame() override { _movementSound.Load(MovementSound); }
  void Update() override;
  void OnDisable() override;

  float swipeTolerance = 0.85f;
  // Seconds.
  float moveToNextTileDuration = 0.1f;
  float moveToNextTileDuringTransitionDuration = 0.1f;
  Ease moveEase = Ease::Linear;
  float playerZ = 0.1f;
  std::string MovementSound = "{feaa0d12-adac-4c50-bf7d-1dd04198ca34}";

  Signal<> OnPlayerMovedToCell;  // After every step.
  Signal<PlayerMoveDir> onPlayerMoved;
  Signal<> onBackTrackStarted;

 private:
  bool TakesPointer() const;
  void OnSwipe(Vec2 delta);
  void OnFingerHold();
  void OnFingerUp();

  Task<> MoveTillNextCrossing(PlayerMoveDir moveDir);
  Task<> BacktrackTillStartOrInput();
  Tween MoveToCell(Vec2i destination, Vec2 worldOffset = {});
  Tween GlideTo(Vec2 place, float seconds);
  void SetTrail(Vec2i cell, bool onTrail);
  Vec2 PullBackFromWall(Vec2i deadEnd, PlayerMoveDir moveDir) const;
  void OrientCounter(PlayerMoveDir moveDir, Vec2i probe);
  void OrientCounterAwayFromTail();

  Handle<PickupCounter> _counter;
  std::shared_ptr<NYCLevelGrid> _currentGrid;
  int _currentCellIndex = -1;
  bool _isMoving = false;
  bool _backTracking = false;
  Tween _step;
  OwnedSound _movementSound;
};

// Puts the object on the path's first cell, and moves it from cell to cell to the last.
Task<> TweenAlongPath(Handle<SceneObject> object, std::vector<Vec3> path, float secondsPerNode,
                      Ease easeBetween, Ease easeEnd);

}  // namespace vlmr::DarIrovUved
