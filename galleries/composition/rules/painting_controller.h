// Drives one painting: walks through its list of moves, keeps the actions that the current move
// offers, and performs them. A move that is under way ends with the controller.
#pragma once

#include "engine/base/signal.h"
#include "galleries/composition/rules/level_data.h"
#include "galleries/composition/rules/painting_model.h"

namespace vlmr::CompositionRedBlueYellow {

// What a controller tells the picture. Positions are measured from the painting's lower left.
class IPaintingView {
 public:
  virtual ~IPaintingView() = default;

  virtual CompRGBPaintingController* Controller() const = 0;
  virtual void SetController(CompRGBPaintingController& controller) = 0;
  virtual float LineThicknessWorldSpace() const = 0;
  virtual void RecreateView() = 0;
  // One for each of the controller's actions, in place of the old ones.
  virtual void DrawButtons(CompRGBPaintingController& controller) = 0;
  virtual Task<> DrawStraightLineLocal(Vec2 start, Vec2 end, bool isSimulation) = 0;
  virtual Task<> ChangePlaneColorAnimated(int index, int newColorIndex) = 0;
  virtual Task<> ChangeNeighbourColorsAnimated(int index, int newColorIndex) = 0;
};

class CompRGBPaintingController final : public Trackable {
 public:
  using Strategy = void (CompRGBPaintingController::*)();

  // The view and the solution may be absent. The generator must outlive the controller.
  CompRGBPaintingController(Handle<IPaintingView> paintingView,
                            const CompRGBPuzzleSetupData& setupData, Random& random,
                            Handle<CompRGBPaintingController> solution = {});
  CompRGBPaintingController(const CompRGBPaintingController&) = delete;
  CompRGBPaintingController& operator=(const CompRGBPaintingController&) = delete;

  CompRGBPaintingModel& PaintingModel() { return _paintingModel; }
  const CompRGBPaintingModel& PaintingModel() const { return _paintingModel; }
  const CompRGBPaintingModel* SolutionModel() const;
  IPaintingView* PaintingView() const { return _paintingView.Get(); }
  Random& Generator() const { return _random; }
  // The actions stay as they were until a move is made current.
  void SetModel(const CompRGBPaintingModel& model, bool recreateView, bool resetHistory);

  // Answers the index of the first move.
  int StartPuzzle();
  void StartPreMoves();
  // Answers false, and changes nothing, for an index outside the active moves.
  bool SetNextMove(int moveIndex);
  bool GoToNextMove();
  // Each pass uses every move once.
  bool GoToRandomNextMove();
  void InitMoveActionsAndButtons();
  void ReevaluatePuzzleActions();
  void IncreaseMoveCounter() { ++_movesMade; }
  // Abandons a running move, and offers no action ever again.
  void Halt();
  // Neither halted nor in the middle of a move.
  bool AcceptsInput() const { return !_halted && !_isMoving; }

  // For onStartPuzzle.
  void OnStartPuzzleDefault();
  void OnStartPuzzleRandom();
  void OnStartPuzzleCreateYourOwnPainting();
  // For onMoveFinished.
  void OnMoveFinishedGoToNextMove();
  void OnMoveFinishedRandomNextMove();
  void OnMoveFinishedDoNothing();

  const std::vector<ActionPtr>& PuzzleActions() const { return _puzzleActions; }
  const CompRGBPuzzleMove* NextMove() const { return _nextMove; }
  int MoveIndex() const { return _moveIndex; }
  int MovesMade() const { return _movesMade; }
  int NrOfPuzzleMoves() const { return _nrOfPuzzleMoves; }
  int NrOfPreMoves() const { return _nrOfPreMoves; }
  int NrOfMovesInMoveSet() const { return _activeMoves ? _activeMoves->Count() : 0; }
  int PreMovesArrayLength() const { return _preMoves.Count(); }
  int NrOfPlayMoves() const { return _playMoves.Count(); }
  bool CanKillWhite() const { return _canKillWhite; }

  // What the generator did, which is the solution. None outside the history.
  ActionPtr GetPuzzleActionForIndex(int index) const;
  void AddToActionHistory(ActionPtr action) { _puzzleActionHistory.push_back(std::move(action)); }

  // Runs one of the tasks below, then calls back. Ignored unless it accepts input.
  void Perform(Task<> move, MoveFinished onFinished);
  // Answers where the line stops: at the next line or at the edge.
  Vec2i CastLine(Vec2i point, Vec2i direction, bool updateState);
  Task<> DoCastLineAsync(Vec2i start, Vec2i direction);
  // Animated, the shorter half cuts first; simulated, the first half does.
  Task<> DoCastDoubleLineAsync(Vec2i start, Vec2i direction, Vec2i direction2);
  Task<> ChangePlaneColor(int planeIndex, int newColorIndex, bool animate);
  Task<> ChangeNeighbourColors(int index, int newColorIndex, bool animate);
  // Each appends two planes: first the upper or the right one.
  void DoHorizontalCut(CompRGBLine line, const CompRGBPlane& plane) { Cut(line, plane, 1); }
  void DoVerticalCut(CompRGBLine line, const CompRGBPlane& plane) { Cut(line, plane, 0); }

  Vec3 origin;  // Where the painting hangs.
  Strategy onStartPuzzle = &CompRGBPaintingController::OnStartPuzzleDefault;
  Strategy onMoveFinished = &CompRGBPaintingController::OnMoveFinishedGoToNextMove;
  Signal<int> onNextMove;  // With the move's index.
  Signal<int> onMoveMade;  // With the number of moves made.

 private:
  void Begin(const CompRGBPuzzleMoveSet& moves);
  void CountMove();
  Task<> RunMove(Task<> move, MoveFinished onFinished);
  // The axis is the one across the line.
  void Cut(CompRGBLine line, const CompRGBPlane& plane, int axis);
  // None while simulating.
  IPaintingView* LiveView() const;

  Handle<IPaintingView> _paintingView;
  Handle<CompRGBPaintingController> _solution;
  Random& _random;
  CompRGBPaintingModel _paintingModel;

  CompRGBPuzzleMoveSet _playMoves;
  CompRGBPuzzleMoveSet _preMoves;
  int _nrOfPuzzleMoves;
  int _nrOfPreMoves;
  bool _isChooseYourOwnMove;
  bool _canKillWhite;

  const CompRGBPuzzleMoveSet* _activeMoves = nullptr;  // One of the two above, once started.
  const CompRGBPuzzleMove* _nextMove = nullptr;
  std::vector<int> _randomMoves;  // The indices that this pass has not used yet.
  int _moveIndex = -1;
  int _movesMade = 0;
  std::vector<ActionPtr> _puzzleActions;
  std::vector<ActionPtr> _puzzleActionHistory;
  Routine _move;
  bool _isMoving = false;
  bool _halted = false;
};

}  // namespace vlmr::CompositionRedBlueYellow
