// One level as it is played: the target, the player's painting with its undo history, and a hidden
// painting on which the hints are replayed. A row and a seed always give the same puzzle.
#pragma once

#include <optional>

#include "engine/base/random.h"
#include "engine/scene/time_slice.h"
#include "galleries/composition/rules/painting_controller.h"

namespace vlmr::CompositionRedBlueYellow {

// A painting as it was at the start and after each move.
class PaintingHistory {
 public:
  void Restart(const CompRGBPaintingModel& start) { _models = {start}; }
  void Add(const CompRGBPaintingModel& model) { _models.push_back(model); }
  int Count() const { return static_cast<int>(_models.size()); }
  bool CanUndo() const { return Count() > 1; }
  // Gives the controller the painting before the last move. With none, logs an error instead.
  bool Undo(CompRGBPaintingController& controller);

 private:
  std::vector<CompRGBPaintingModel> _models;
};

class Puzzle {
 public:
  struct Views {
    Handle<IPaintingView> solution, player;
  };

  // How long the generation of a level may take of a frame, with its last try.
  static constexpr double kMillisecondsBeforeYield = 4;

  // The two paintings hang that far apart. None, and an error, when no target can be generated.
  static std::unique_ptr<Puzzle> Create(const CompRGBPuzzleSetupData& setupData, int seed,
                                        Random& random, const Views& views = {}, float spacing = 1);
  // The same puzzle, generated in slices of that many milliseconds, one a frame. The generator must
  // outlive the task, and no one else may draw from it meanwhile.
  static Task<std::unique_ptr<Puzzle>> CreateInSlices(CompRGBPuzzleSetupData setupData, int seed,
                                                      Random* random, Views views, float spacing,
                                                      double milliseconds);

  CompRGBPaintingController& Solution() { return *_solutionController; }
  CompRGBPaintingController& Player() { return *_playerController; }

  // Puts the player's planes in the target's order, if they have the same shapes. The solved test
  // relies on it.
  void SyncPaintingIndices();
  bool CheckIfPuzzleSolved() const;

  void AddMoveToUndoHistory() { _playerHistory.Add(_playerController->PaintingModel()); }
  bool CanUndo() const { return _playerHistory.CanUndo(); }
  // Takes back the last move, which still counts, and makes its type current again.
  bool Undo();

  struct Hint {
    Vec2 position;  // From the painting's middle.
    Color color;
  };
  // Where the solution's move of that index is made. Ask for them in order, each once.
  std::optional<Hint> PlayHint(int hintIndex);

 private:
  Task<bool> SetupSolution(CompRGBPuzzleSetupData setupData, int seed, Random* random,
                           Handle<IPaintingView> view, TimeSlice* slice);
  Task<bool> CreatePuzzle(CompRGBPuzzleSetupData setupData, CompRGBPaintingController* controller,
                          TimeSlice* slice) const;
  void SetupPlayfield(const CompRGBPuzzleSetupData& setupData, const Handle<IPaintingView>& view);
  Task<> SetupHints(CompRGBPuzzleSetupData setupData, TimeSlice* slice);

  std::optional<CompRGBPaintingController> _solutionController, _playerController, _hintController;
  PaintingHistory _playerHistory;
  // All three as the opening left them.
  CompRGBPaintingModel _preMovesModel;
  Random _randomStateAfterPreMoves;
  int _seed = 0;
};

// An index that counts from 0 up to a maximum, and round again.
class MoveIndexWrapper {
 public:
  MoveIndexWrapper(int moveIndex, int maxIndex) : _moveIndex(moveIndex), _maxIndex(maxIndex) {}

  int MoveIndex() const { return _moveIndex; }
  int NextColorIndex() const { return _moveIndex < _maxIndex ? _moveIndex + 1 : 0; }
  void IncreaseColorIndex() { _moveIndex = NextColorIndex(); }

 private:
  int _moveIndex;
  int _maxIndex;
};

}  // namespace vlmr::CompositionRedBlueYellow
