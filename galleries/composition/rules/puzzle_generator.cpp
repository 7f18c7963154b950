#include "galleries/composition/rules/puzzle_generator.h"

#include "core/helpers/list_extensions.h"
#include "galleries/composition/rules/painting_controller.h"

namespace vlmr::CompositionRedBlueYellow::CompRGBPuzzleGenerator {
namespace {

// Answers none at a dead end.
ActionPtr PerformRandomAction(CompRGBPaintingController& controller) {
  ActionPtr action =
      ListExtensions::GetRandomValue(controller.Generator(), controller.PuzzleActions());
  if (action) action->actionOnExecute();
  return action;
}

bool TryOpening(CompRGBPaintingController& controller) {
  controller.StartPreMoves();
  for (int i = 0; i < controller.NrOfPreMoves(); ++i) {
    if (!PerformRandomAction(controller)) return false;
  }
  return true;
}

bool TryPuzzle(CompRGBPaintingController& controller) {
  controller.StartPuzzle();
  for (int i = 0; i < controller.NrOfPuzzleMoves(); ++i) {
    ActionPtr action = PerformRandomAction(controller);
    if (!action) return false;
    controller.AddToActionHistory(std::move(action));
  }
  return true;
}

bool Retry(std::string_view what, bool (&attempt)(CompRGBPaintingController&), int& seed,
           CompRGBPaintingController& controller) {
  const CompRGBPaintingModel start = controller.PaintingModel();
  for (int tryCount = 0; tryCount < kMaxTries; ++tryCount) {
    if (tryCount > 0) {
      seed = WrappingAdd(seed, 1);
      controller.Generator().Seed(seed);
    }
    controller.SetModel(start, false, true);
    if (!attempt(controller)) continue;
    LogInfo("Generated {} after {} trycounts", what, tryCount);
    return true;
  }
  LogError("Didn't manage to generate {} after {} trycounts", what, kMaxTries);
  return false;
}

}  // namespace

bool ExecutePreMoves(int& seed, CompRGBPaintingController& controller) {
  if (controller.NrOfPreMoves() == 0 || controller.PreMovesArrayLength() == 0) return false;
  return Retry("pre-puzzle", TryOpening, seed, controller);
}

bool GeneratePuzzle(int seed, CompRGBPaintingController& controller) {
  if (controller.NrOfPuzzleMoves() == 0 || controller.NrOfPlayMoves() == 0) {
    LogError("You forgot to setup some play moves for level");
    return false;
  }
  return Retry("puzzle", TryPuzzle, seed, controller);
}

}  // namespace vlmr::CompositionRedBlueYellow::CompRGBPuzzleGenerator
