/*
 * Builds a level in a fixed order: opening, target, player's painting, hints. The model, generator
 * state and seed saved after the opening are the common start of all that follows, so the hints
 * can repeat the target's generation draw for draw. During play, the player's painting is compared
 * with the target, and undo and hints work on models and actions kept from the build.
 */
#include "galleries/composition/rules/puzzle.h"

#include "engine/base/log.h"
#include "galleries/composition/rules/puzzle_generator.h"
#include "galleries/composition/rules/settings.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using Controller = CompRGBPaintingController;

constexpr int kMaxSetups = 5;
constexpr float kHangingHeight = 0.03f;

}  // namespace

bool PaintingHistory::Undo(Controller& controller) {
  if (!CanUndo()) {
    LogError("Requested undo move but there is nothing to undo");
    return false;
  }
  // The start is never removed: with the start and two moves there are three entries, and the
  // second becomes the current painting.
  _models.pop_back();
  controller.SetModel(_models.back(), true, true);
  return true;
}

std::unique_ptr<Puzzle> Puzzle::Create(const CompRGBPuzzleSetupData& setupData, int seed,
                                       Random& random, const Views& views, float spacing) {
  return RunAtOnce(CreateInSlices(setupData, seed, &random, views, spacing, TimeSlice::kNoBound))
      .value_or(nullptr);
}

Task<std::unique_ptr<Puzzle>> Puzzle::CreateInSlices(CompRGBPuzzleSetupData setupData, int seed,
                                                     Random* random, Views views, float spacing,
                                                     double milliseconds) {
  TimeSlice slice(milliseconds);
  // Half the distance between the two middles. A width of 4 and a spacing of 1 give 2.5, so the
  // middles are 5 apart and the edges 1.
  const float distance = (setupData.WorldWidth + spacing) * 0.5f;
  CompRGBPuzzleSetupData placed = setupData;
  placed.CenterWorldPos = {-distance, kHangingHeight, 0};

  auto puzzle = std::make_unique<Puzzle>();
  for (int setup = 0; setup < kMaxSetups; ++setup) {
    if (setup > 0) co_await slice.NextFrameIfOver();
    // Each set-up starts beyond the seeds that the one before it has tried.
    const int firstSeed = WrappingAdd(seed, setup * CompRGBPuzzleGenerator::kMaxTries);
    if (!co_await puzzle->SetupSolution(placed, firstSeed, random, views.solution, &slice)) {
      continue;
    }
    // Only reached once the target exists, so every set-up of the solution uses the negative side.
    placed.CenterWorldPos.x = distance;
    puzzle->SetupPlayfield(placed, views.player);
    co_await slice.NextFrameIfOver();
    co_await puzzle->SetupHints(placed, &slice);
    co_return puzzle;
  }
  LogError("[Puzzle] No target could be generated from seed {} in {} set-ups", seed, kMaxSetups);
  co_return nullptr;
}

Task<bool> Puzzle::SetupSolution(CompRGBPuzzleSetupData setupData, int seed, Random* random,
                                 Handle<IPaintingView> view, TimeSlice* slice) {
  _seed = seed;
  // The first try of the generator doesn't seed, so it relies on this.
  random->Seed(seed);
  Controller* solution = nullptr;
  {
    // The scope ends before the first wait, so the frames in between don't run inside the
    // Simulation.
    const Simulation simulation;
    solution = &_solutionController.emplace(view, setupData, *random);
  }
  // False also stands for a level without an opening, so the set-up goes on to the puzzle whatever
  // the answer. The seed may have moved on by now, and the puzzle's retries count from the new
  // one.
  co_await CompRGBPuzzleGenerator::ExecutePreMoves(&_seed, solution, slice);
  _preMovesModel = solution->PaintingModel();
  _randomStateAfterPreMoves = *random;
  co_return co_await CreatePuzzle(setupData, solution, slice);
}

Task<bool> Puzzle::CreatePuzzle(CompRGBPuzzleSetupData setupData, Controller* controller,
                                TimeSlice* slice) const {
  // Rewinds the generator, so that the runs for the target and for the hints make the same draws.
  // The seed is handed over by value, which keeps it unchanged for the second run.
  controller->Generator() = _randomStateAfterPreMoves;
  if (setupData.ChooseYourOwnMoveMode) {
    controller->onStartPuzzle = &Controller::OnStartPuzzleRandom;
    controller->onMoveFinished = &Controller::OnMoveFinishedRandomNextMove;
  }
  co_return co_await CompRGBPuzzleGenerator::GeneratePuzzle(_seed, controller, slice);
}

void Puzzle::SetupPlayfield(const CompRGBPuzzleSetupData& setupData,
                            const Handle<IPaintingView>& view) {
  Controller& player =
      _playerController.emplace(view, setupData, Solution().Generator(), Solution());
  // The player starts from the opening, and the history below starts with the same model, so undo
  // can't go back beyond it.
  player.SetModel(_preMovesModel, false, true);
  if (setupData.ChooseYourOwnMoveMode) player.onMoveFinished = &Controller::OnMoveFinishedDoNothing;
  _playerHistory.Restart(_preMovesModel);
}

// Repeats the target's generation, to get the same actions bound to a painting of their own. That
// controller is not told the solution: the debug filter would change what it draws from.
Task<> Puzzle::SetupHints(CompRGBPuzzleSetupData setupData, TimeSlice* slice) {
  Controller* hints = nullptr;
  {
    const Simulation simulation;
    hints = &_hintController.emplace(nullptr, setupData, Solution().Generator());
    hints->SetModel(_preMovesModel, false, true);
  }
  co_await CreatePuzzle(setupData, hints, slice);
  const Simulation simulation;
  // The run has left the finished target on this painting. Back at the opening, it is ready for
  // PlayHint to execute the recorded actions one after another.
  hints->SetModel(_preMovesModel, false, false);
}

void Puzzle::SyncPaintingIndices() {
  const CompRGBPaintingModel& target = Solution().PaintingModel();
  CompRGBPaintingModel& painting = Player().PaintingModel();
  // Until all shapes agree, the painting is left untouched; the new order is collected apart and
  // put in place only when complete.
  if (target.PlaneCount() != painting.PlaneCount()) return;

  std::vector<CompRGBPlane> ordered;
  for (const CompRGBPlane& wanted : target.planes) {
    // Planes match by their corners alone, so each keeps the player's colour. A target of A, B and
    // a player's list of red B, blue A give blue A, red B.
    const auto found = std::ranges::find(painting.planes, wanted);
    if (found == painting.planes.end()) return;
    ordered.push_back(*found);
  }
  painting.planes = std::move(ordered);
  // The neighbour lists hold indices, which the new order has changed.
  painting.CacheNeighbours();
}

bool Puzzle::CheckIfPuzzleSolved() const {
  // Colours are compared by position, so SyncPaintingIndices has to come first.
  return _solutionController->PaintingModel() == _playerController->PaintingModel();
}

bool Puzzle::Undo() {
  if (!Player().AcceptsInput() || !_playerHistory.Undo(Player())) return false;
  // The start is not a move, hence the 1. After five moves with 3 play moves, undo leaves 5
  // entries and (5 - 1) % 3 = 1, the type of the fifth move. The divisor isn't 0, as
  // GeneratePuzzle refuses a level without play moves.
  const int moveIndex = (_playerHistory.Count() - 1) % Player().NrOfPlayMoves();
  Player().SetNextMove(moveIndex);
  LogInfo("Reset to history element {}", moveIndex);
  LogInfo("Removed history element {}", moveIndex + 1);
  LogInfo("Playerhistory contains {} elements", _playerHistory.Count());
  return true;
}

std::optional<Puzzle::Hint> Puzzle::PlayHint(int hintIndex) {
  const ActionPtr action = _hintController->GetPuzzleActionForIndex(hintIndex);
  if (!action) return std::nullopt;
  const Simulation simulation;
  // Changes the hint painting for good, so the next hint finds the painting as this move left it.
  // The position is read after the move, from the changed painting.
  action->actionOnExecute();
  return Hint{action->GetHintLocalPos(_hintController->PaintingModel()), action->GetHintColor()};
}

}  // namespace vlmr::CompositionRedBlueYellow
