/*
 * Runs a free painting session with the same controller, view and move indicators as a level, but
 * without a target. Each start makes a new controller and history, builds the indicators and the
 * view, and lets the player begin once the indicators have appeared. Moves and undos both end in
 * OfferMoves, which decides from the history what may be played next.
 */
#include "galleries/composition/play/make_your_own_painting.h"

#include "engine/base/log.h"

namespace vlmr::CompositionRedBlueYellow {

CompRGBMakeYourOwnPainting::CompRGBMakeYourOwnPainting(CompRGBPaintingView& playerView,
                                                       PuzzleMoveIndicators& indicators,
                                                       CompRGBPuzzleSetupData paintingSetupData)
    : _playerView(playerView),
      _puzzleMoveIndicatorView(indicators),
      _paintingSetupData(std::move(paintingSetupData)) {}

void CompRGBMakeYourOwnPainting::Restart() {
  // A start that is still waiting for the indicators must not go on to use the controller that the
  // new one replaces.
  StopAllRoutines();
  StartRoutine(CreatePainting());
}

void CompRGBMakeYourOwnPainting::Stop() {
  // The player may stop before the controller exists.
  if (_playerController) _playerController->Halt();
  InterludeView::Stop();
}

Task<> CompRGBMakeYourOwnPainting::CreatePainting() {
  using Controller = CompRGBPaintingController;
  // emplace destroys the previous controller, so references to it end here, and the signals below
  // have to be connected afresh.
  Controller& player =
      _playerController.emplace(_playerView->AsHandle(), _paintingSetupData, _random);
  _playerHistory.Restart(player.PaintingModel());
  player.onMoveMade.Connect(*this, &CompRGBMakeYourOwnPainting::OnPlayerMoveMade);
  player.onNextMove.Connect(*_puzzleMoveIndicatorView, &PuzzleMoveIndicators::HighlightIndicator);
  player.onMoveFinished = &Controller::OnMoveFinishedDoNothing;
  player.onStartPuzzle = &Controller::OnStartPuzzleCreateYourOwnPainting;

  _puzzleMoveIndicatorView->CreateIndicators(_paintingSetupData, player, true);
  // Has to follow CreateIndicators and the restarted history, as it sets the new indicators by
  // what can be undone.
  OfferMoves();
  _playerView->Clear();
  _playerView->InitView(_paintingSetupData, true);
  co_await _puzzleMoveIndicatorView->ShowIndicatorsAnimated();
  player.StartPuzzle();
}

// On a blank canvas only a single line makes sense.
void CompRGBMakeYourOwnPainting::OfferMoves() const {
  _puzzleMoveIndicatorView->EnableColorMoves(CanUndo());
  _puzzleMoveIndicatorView->EnableCrossMoves(CanUndo());
  onPaintingChanged.Emit();
}

void CompRGBMakeYourOwnPainting::OnPlayerMoveMade() {
  _playerView->RecreateView();
  _playerHistory.Add(_playerController->PaintingModel());
  OfferMoves();
}

void CompRGBMakeYourOwnPainting::RequestUndoMove() {
  // Refuses an undo before the first start and while the controller takes no input.
  if (!_playerController || !_playerController->AcceptsInput()) return;
  if (!_playerHistory.Undo(*_playerController)) return;
  _playerView->Bounce();
  // Chooses the next move again from the index that the undo has put back.
  _playerController->SetNextMove(_playerController->MoveIndex());
  OfferMoves();
  LogInfo("Playerhistory contains {} elements", _playerHistory.Count());
}

}  // namespace vlmr::CompositionRedBlueYellow
