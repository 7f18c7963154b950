/*
 * Polls the developers' keys once a frame and turns them into calls on the manager, the painting
 * and the wall. Quick keys act within Update, while completing levels and shuffling the wall run
 * as routines over many frames, whose handles tell whether one is still going. Levels completed
 * here open through the manager's GoToLevel, so its usual clearing away applies.
 */
#include "galleries/boogie_woogie/play/bw_debug_keys.h"

#include "core/helpers/override.h"
#include "engine/input/input.h"
#include "galleries/boogie_woogie/rules/seed_search.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::ZeduzeDuraru {

void BWDebugKeys::Update() {
  if (!GlobalGameSettings::Instance().EnableKeyboardDebug) return;
  const Input& input = TheInput();
  const bool ctrl = input.IsHeld(Key::LeftCtrl);
  ZeduzeDuraruManager& manager = *_manager;

  ReadEntranceKeys();
  if (input.WasPressed(Key::T)) manager.ResetToPreviousLevel();
  if (input.IsHeld(Key::Space) || input.WasPressed(Key::Space)) Solve(!ctrl);
  if (input.WasPressed(Key::D)) manager.ToggleShowSolution();
  if (input.WasPressed(Key::E)) manager.ResetLevelWithNewSeed();
  if (input.WasPressed(Key::U)) {
    ++manager.Puzzle().debugCrossingSeedOffset;
    manager.RequestReset();
  }
  if (input.WasPressed(Key::J)) SearchSeed();
  if (input.WasPressed(Key::W) || input.WasPressed(Key::R)) manager.RequestReset();
  // F and Ctrl+C share _completing, so neither can start while the other still drives the levels.
  if (input.WasPressed(Key::F) && !_completing.IsRunning()) {
    _completing = StartRoutine(DebugFastForwardGame(manager.NrOfLevels() - 1));
  }
  if (input.WasPressed(Key::O)) BWGameSettings::Instance().ShowCrossingOverlays ^= true;
  if (input.WasPressed(Key::C) && ctrl && !_completing.IsRunning()) {
    _completing = StartRoutine(CompleteLevel(manager.CurrentLevelIndex()));
  }
  if (input.WasPressed(Key::Y)) ToggleTransposing();
}

void BWDebugKeys::ReadEntranceKeys() {
  for (int digit = 0; digit <= 9; ++digit) {
    if (!TheInput().WasReleased(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) continue;
    ZeduzeDuraruPainting& puzzle = _manager->Puzzle();
    // Key 1 stands for entrance 0: with four entrances, 1 to 4 send a cube and 0 or 5 do nothing.
    const bool exists = digit >= 1 && digit <= std::ssize(puzzle.Model().Entrances);
    if (exists && _manager->State() == LevelState::Playing) puzzle.SendInCube(digit - 1);
    return;
  }
}

void BWDebugKeys::Solve(bool goOn) {
  // Space calls this each frame while held; a solve at 10.0 s with the default 0.2 blocks the next
  // until after 10.2. With Ctrl the time is not set, so the solve may repeat each frame.
  if (Time().Now() <= _fireTime || !_manager->IsInPlay()) return;
  _manager->Puzzle().Debug_Solve();
  if (!goOn) return;
  _manager->PuzzleSolved_UE();
  _fireTime = Time().Now() + deltaFireTime;
}

void BWDebugKeys::SearchSeed() {
  if (!_manager->IsInPlay()) return;
  const int first = WrappingMultiply(_manager->GameSeed(), kSeedsToSearch);
  const std::optional<int> found = GenerateVerticlePartialsWithinHorizontal(
      _manager->Puzzle().Generator(), _manager->CurrentLevel(), _manager->GameSeed());
  if (found) _manager->Puzzle().Debug_ShowSeed(*found);
  // Without a find the game seed still moves on, to (seed + 1) * kSeedsToSearch: seed 3 gives four
  // times the constant, wrapped if it overflows.
  _manager->SetGameSeed(found.value_or(WrappingAdd(first, kSeedsToSearch)));
}

void BWDebugKeys::ToggleTransposing() {
  if (_transposeRoutine.IsRunning()) return _transposeRoutine.Stop();
  _transposeRoutine = StartRoutine(_manager->Wall().TransposePaintingIconsRoutine(
      transposeAnimationStepSize, transposeAnimationStepDuration));
}

Task<> BWDebugKeys::CompleteLevel(int index) {
  BWDebugSettings& settings = BWDebugSettings::Instance();
  {
    // GoToLevel reads this setting before it returns, so the override can end ahead of the first
    // co_await and does not leak into other frames.
    const Override noIntro(settings, settings.SkipPreLevelCommands, true);
    _manager->GoToLevel(index);
  }
  _manager->Puzzle().Debug_Solve();
  co_await _manager->Wall().TakeSnapshot(index);
  co_await WaitRealSeconds(settings.delayGameAutoComplete);
}

Task<> BWDebugKeys::DebugFastForwardGame(int completeTilleLevelIndex) {
  BWDebugSettings& settings = BWDebugSettings::Instance();
  // These live in the routine's frame and so hold across each co_await until the loop ends.
  const Override noSlide(*_manager, _manager->moveInOutScreenDuration, 0.0f);
  const Override noDelay(*_manager, _manager->tweenInNextLevelDelay, 0.0f);
  const Override noBuildUp(settings, settings.SkipLevelGeneration, true);
  _requestCancelDebugFastForward = false;
  for (int index = _manager->CurrentLevelIndex();
       index <= completeTilleLevelIndex && !_requestCancelDebugFastForward; ++index) {
    co_await CompleteLevel(index);
  }
}

}  // namespace vlmr::ZeduzeDuraru
