/*
 * Turns key presses into calls on the gallery's manager, and runs the longer jobs as routines:
 * driving to the exit, shuffling the pictures and photographing levels. Each routine is held in a
 * member, so that a second press or a new call can stop the one under way.
 */
#include "galleries/city_grid/play/debug_controls.h"

#include "engine/input/input.h"
#include "galleries/city_grid/view/levels_runtime_data.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::DarIrovUved {

void NYCDebugControls::OnCreate() {
  // The drive is meant for one level; without this it would go on in the next as soon as input is
  // enabled again.
  Progression().currentLevelIndex.changed.Connect(*this, [this] { _autoPlayRoutine.Stop(); });
}

void NYCDebugControls::Update() {
  if (!GlobalGameSettings::Instance().EnableKeyboardDebug) return;
  const Input& input = TheInput();
  const bool control = input.IsHeld(Key::LeftCtrl);
  const int level = Progression().CurrentLevelIndex();
  if (input.WasReleased(Key::Space)) control ? SkipToExit() : _manager->LevelCompleted();
  if (control && input.WasReleased(Key::Q)) _manager->GoToPreviousLevel(true);
  // In this overload true asks for a transition, while in the two calls below the first true
  // forces the level to be generated again.
  if (control && input.WasReleased(Key::W)) _manager->GoToLevel(level + 1, true);
  if (input.WasReleased(Key::E)) _manager->RestartLevelWithNewSeed(true);
  if (input.WasReleased(Key::R)) _manager->GoToLevel(level, true, false);
  if (input.WasReleased(Key::B)) Toggle(_autoPlayRoutine, AutoPlay());
  if (input.WasPressed(Key::Y)) {
    Toggle(_transposeRoutine, _manager->progressionManager->TransposePaintingIconsRoutine(
                                  transposeAnimationStepSize, transposeAnimationStepDuration));
  }
}

void NYCDebugControls::SkipToExit() {
  const int level = Progression().CurrentLevelIndex();
  const std::shared_ptr<NYCLevelGrid> grid = Levels().GetGridForLevelIndex(level);
  _manager->OnAllLettersCollected(level);
  // The end position is the exit's index less one: with the exit at 60 the block is put at 59, so
  // the jump itself does not reach the goal.
  _manager->player->PlaceAtCell(grid, grid->GetCell(_manager->GetPlayerEndPosForLevel(level)));
}

void NYCDebugControls::Toggle(Routine& routine, Task<> task) {
  if (routine.IsRunning()) {
    routine.Stop();
  } else {
    routine = StartRoutine(std::move(task));
  }
}

Task<> NYCDebugControls::AutoPlay() {
  for (const Handle<NYCPlayer> player = _manager->player;; co_await NextFrame()) {
    // Here continue still runs the loop's co_await, so waiting for a move to end takes frames and
    // does not spin.
    if (player->IsMoving() || !Progression().PlayerInputEnabled) continue;
    const NYCLevelGrid& grid = *player->CurrentGrid();
    const TilePath path = grid.FindPath(player->CurrentCell(), grid.GetExitCoord());
    // The path starts with the block's own cell, so path[1] is the next step. It is searched again
    // after each move.
    if (path.size() < 2) co_return;
    player->HandleMove(SideTowards(grid.CellOf(*path[1]) - player->CurrentCell()));
  }
}

void NYCDebugControls::UE_OnDebugFastForwardPressed(float showLevelForSeconds) {
  CancelDebugFastForward();
  _debugFastForwardRoutine = StartRoutine(FastForward(showLevelForSeconds));
}

Task<> NYCDebugControls::FastForward(float showLevelForSeconds) {
  constexpr float kSettleSeconds = 0.1f;
  // Stops short of NrOfLevels, which GoToLevel would take as the end of the game.
  for (int level = Progression().CurrentLevelIndex(); level < _manager->NrOfLevels(); ++level) {
    _manager->GoToLevel(level);
    co_await WaitRealSeconds(kSettleSeconds);
    _manager->TakePaintingSnapshot(level);
    co_await WaitRealSeconds(showLevelForSeconds);
    co_await NextFrame();
  }
}

void NYCDebugControls::TakePaintingSnapshotDebug() {
  _manager->TakePaintingSnapshot(Progression().CurrentLevelIndex());
}

void NYCDebugControls::Debug_GenerateToLevelX(int levelIndex) {
  for (int level = 0; level < levelIndex; ++level) _manager->OnLevelGenerateRequested.Emit(level);
  _manager->CreatePlayer();
  _manager->TransitionToLevel(Progression().CurrentLevelIndex());
}

}  // namespace vlmr::DarIrovUved
