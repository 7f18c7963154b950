/*
 * Runs an opening or a puzzle as a chain of random actions, each chosen from those that the
 * controller offers after the one before. Both go through Retry, which restores the starting
 * painting before each try and reseeds before every try but the first. The versions that take
 * references run the same tasks to their end within the call.
 */
#include "galleries/composition/rules/puzzle_generator.h"

#include "core/helpers/list_extensions.h"
#include "galleries/composition/rules/painting_controller.h"
#include "galleries/composition/rules/settings.h"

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
  // A dead end leaves the painting half done; Retry puts it back before the next try.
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
    // Recorded in the order of execution, which is the order in which hints are later asked for by
    // index.
    controller.AddToActionHistory(std::move(action));
  }
  return true;
}

using Attempt = bool (*)(CompRGBPaintingController&);

// The text is a view that is kept across waits, so it must outlive the task; the callers pass
// literals.
Task<bool> Retry(std::string_view what, Attempt attempt, int* seed,
                 CompRGBPaintingController* controller, TimeSlice* slice) {
  const CompRGBPaintingModel start = controller->PaintingModel();
  for (int tryCount = 0; tryCount < kMaxTries; ++tryCount) {
    // From a seed of 7, try 0 goes on from the generator as it is, try 1 uses 8 and try 99 uses
    // 106. Callers must therefore put the generator in a known state first.
    if (tryCount > 0) {
      co_await slice->NextFrameIfOver();
      *seed = WrappingAdd(*seed, 1);
      controller->Generator().Seed(*seed);
    }
    bool made = false;
    {
      // Ends before the loop can wait again, so no Simulation stays open between frames.
      const Simulation simulation;
      controller->SetModel(start, false, true);
      made = attempt(*controller);
    }
    if (!made) continue;
    LogInfo("Generated {} after {} trycounts", what, tryCount);
    co_return true;
  }
  LogError("Didn't manage to generate {} after {} trycounts", what, kMaxTries);
  co_return false;
}

}  // namespace

Task<bool> ExecutePreMoves(int* seed, CompRGBPaintingController* controller, TimeSlice* slice) {
  // No opening is not an error: nothing is logged, and the seed stays as it was.
  if (controller->NrOfPreMoves() == 0 || controller->PreMovesArrayLength() == 0) co_return false;
  co_return co_await Retry("pre-puzzle", TryOpening, seed, controller, slice);
}

Task<bool> GeneratePuzzle(int seed, CompRGBPaintingController* controller, TimeSlice* slice) {
  if (controller->NrOfPuzzleMoves() == 0 || controller->NrOfPlayMoves() == 0) {
    LogError("You forgot to setup some play moves for level");
    co_return false;
  }
  // Retry advances this task's own copy of the seed, so the caller doesn't learn which one
  // succeeded.
  co_return co_await Retry("puzzle", TryPuzzle, &seed, controller, slice);
}

bool ExecutePreMoves(int& seed, CompRGBPaintingController& controller) {
  // Without a bound the tries aren't spread over frames, and the slice and both arguments outlive
  // the task.
  TimeSlice whole(TimeSlice::kNoBound);
  return RunAtOnce(ExecutePreMoves(&seed, &controller, &whole)).value_or(false);
}

bool GeneratePuzzle(int seed, CompRGBPaintingController& controller) {
  TimeSlice whole(TimeSlice::kNoBound);
  return RunAtOnce(GeneratePuzzle(seed, &controller, &whole)).value_or(false);
}

}  // namespace vlmr::CompositionRedBlueYellow::CompRGBPuzzleGenerator
