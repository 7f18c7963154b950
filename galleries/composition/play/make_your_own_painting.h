// Free painting: no target, any move at any time, and as many as the player likes.
#pragma once

#include "galleries/composition/play/interlude_commands.h"
#include "galleries/composition/rules/puzzle.h"
#include "galleries/composition/view/move_indicators.h"
#include "galleries/composition/view/painting_view.h"

namespace vlmr::CompositionRedBlueYellow {

// The view and the indicators are reached through handles, while the controller and the history
// are held here and start over with each painting.
class CompRGBMakeYourOwnPainting final : public InterludeView {
 public:
  CompRGBMakeYourOwnPainting(CompRGBPaintingView& playerView, PuzzleMoveIndicators& indicators,
                             CompRGBPuzzleSetupData paintingSetupData);

  // Stop calls this function, so set it before the session can end.
  void Setup(std::function<void()> onDone) { _onCompleteAction = std::move(onDone); }
  // With a blank canvas.
  void Restart();
  void RequestUndoMove();
  bool CanUndo() const { return _playerHistory.CanUndo(); }
  void Stop() override;

  void OnFirstFrame() override { Restart(); }

  // Emitted when a painting starts and after each move or undo, the moments at which CanUndo may
  // change.
  Signal<> onPaintingChanged;

 private:
  Task<> CreatePainting();
  void OnPlayerMoveMade();
  void OfferMoves() const;

  Handle<CompRGBPaintingView> _playerView;
  Handle<PuzzleMoveIndicators> _puzzleMoveIndicatorView;
  CompRGBPuzzleSetupData _paintingSetupData;
  Random _random;
  // Empty until CreatePainting first runs, so Stop and RequestUndoMove test it before use.
  std::optional<CompRGBPaintingController> _playerController;
  PaintingHistory _playerHistory;
};

}  // namespace vlmr::CompositionRedBlueYellow
