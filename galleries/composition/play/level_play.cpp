// ZandrelManager: the player's moves, undo, reset and hints.
#include "core/helpers/date_time_helpers.h"
#include "engine/base/log.h"
#include "galleries/composition/play/progression_manager.h"
#include "galleries/composition/play/zandrel_manager.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// The hint button comes to those who seem stuck.
constexpr int kUndosBeforeHints = 5;
// Both counts start again in GoToLevel but not on a reset, so resets of the same level add up to
// the third.
constexpr int kResetsBeforeHints = 3;

}  // namespace

void ZandrelManager::OnPlayerMoveMade(int nrOfMoves) {
  if (nrOfMoves > GetNrOfMovesForCurrentLevel()) ShowRestartButtonTutorial();
  _puzzle->SyncPaintingIndices();
  onPlayerMoveEnded.Emit();
  paintings.player->RecreateView();
  UpdateMoveCounterHUD();
  CheckIfPuzzleSolvedAfterMove();
  // Reached after a solving move as well: SolvePuzzle halts the player but leaves the puzzle in
  // place.
  _puzzle->AddMoveToUndoHistory();
}

void ZandrelManager::CheckIfPuzzleSolvedAfterMove() {
  if (CheckIfPuzzleSolved()) SolvePuzzle();
}

void ZandrelManager::UpdateMoveCounterHUD() const {
  moveCounter.UpdateMoveCounterHUD(_puzzle->Player().MovesMade(), GetNrOfMovesForCurrentLevel());
}

void ZandrelManager::SetScore(int score) {
  _progress.paintings.at(CurrentLevelIndex()).Score = score;
  if (Wall()) Wall()->UpdateScoreUI(CurrentLevelIndex(), score);
}

void ZandrelManager::RequestUndoMove() {
  // An undo with nothing to take back returns here and does not count towards the hint button.
  if (_phase != Phase::Playing || !_puzzle->Undo()) return;
  paintings.player->Bounce();
  if (++_undoRequestCounter >= kUndosBeforeHints) hintBtn->SetActive(true);
}

// Just notes the wish, and outside play it also clears an earlier one. The rebuilding is done by
// ResetLevel.
void ZandrelManager::RequestReset() { _requestReset = _phase == Phase::Playing; }

void ZandrelManager::ResetLevelWithNewSeed() {
  RequestReset();
  // The seed changes only when the reset was accepted. A level with its own SeedOverwrite is built
  // from that seed regardless.
  if (_requestReset) SetGameSeed(DateTimeHelpers::NewSeed());
}

void ZandrelManager::ResetLevel() {
  if (++_resetRequestCounter >= kResetsBeforeHints) hintBtn->SetActive(true);
  _levelRoutine = StartRoutine(RebuildLevel());
}

Task<> ZandrelManager::RebuildLevel() {
  if (!co_await CreateLevel(CurrentLevelIndex(), _currentQuoteIndex)) co_return;
  _phase = Phase::Playing;
  StartPuzzle();
  // Emitted last, when the new puzzle is already in play.
  onRequestReset.Emit();
}

bool ZandrelManager::ShowNextHint() {
  if (_phase != Phase::Playing) return false;
  // There is one hint for each move of par: with a par of 4, indices 0 to 3 are shown and 4 is
  // refused.
  if (currentHintIndex >= GetNrOfMovesForCurrentLevel()) {
    LogInfo("No more hints left");
    return false;
  }
  ShowHint(currentHintIndex);
  // A hint costs a move, so it counts in the score that PuzzleSolved reads.
  _puzzle->Player().IncreaseMoveCounter();
  UpdateMoveCounterHUD();
  currentHintIndex.ApplyChange(1);
  return true;
}

void ZandrelManager::ShowHint(int hintIndex) {
  if (const auto hint = _puzzle->PlayHint(hintIndex)) {
    _hintMarker.Show(hintIndex + 1, *hint, *paintings.player);
  }
}

}  // namespace vlmr::CompositionRedBlueYellow
