/*
 * Carries a painting from move to move and keeps its grid, lines and planes in step. A start
 * strategy chooses the list of moves and makes one current, which rebuilds the actions on offer.
 * Executing an action runs a task that changes the model, and the finish strategy then counts the
 * move and makes the next one current. The view only shows what happens, so the same path serves a
 * simulation. No move can become current before a start method has set the active list.
 */
#include "galleries/composition/rules/painting_controller.h"

#include "core/helpers/list_extensions.h"
#include "galleries/composition/rules/settings.h"

namespace vlmr::CompositionRedBlueYellow {

CompRGBPaintingController::CompRGBPaintingController(Handle<IPaintingView> paintingView,
                                                     const CompRGBPuzzleSetupData& setupData,
                                                     Random& random,
                                                     Handle<CompRGBPaintingController> solution)
    : origin(setupData.CenterWorldPos),
      _paintingView(std::move(paintingView)),
      _solution(std::move(solution)),
      _random(random),
      _playMoves(setupData.Moves),
      _preMoves(setupData.PreMoves),
      _nrOfPuzzleMoves(setupData.NrOfMoves),
      _nrOfPreMoves(setupData.NrOfPreMoves),
      _isChooseYourOwnMove(setupData.ChooseYourOwnMoveMode),
      _canKillWhite(setupData.CanKillWhite) {
  _paintingModel.Initialize(setupData, random);
  // The view comes last, so that it is handed a controller whose model is already initialized.
  if (_paintingView) _paintingView->SetController(*this);
}

const CompRGBPaintingModel* CompRGBPaintingController::SolutionModel() const {
  return _solution ? &_solution->_paintingModel : nullptr;
}

IPaintingView* CompRGBPaintingController::LiveView() const {
  // One null covers both an absent view and a simulation, so callers need a single check before
  // drawing.
  return CompRGBGlobalData::IsSimulation() ? nullptr : _paintingView.Get();
}

void CompRGBPaintingController::SetModel(const CompRGBPaintingModel& model, bool recreateView,
                                         bool resetHistory) {
  // The model goes first, as the view is rebuilt from this controller.
  _paintingModel = model;
  if (recreateView && _paintingView) _paintingView->RecreateView();
  if (resetHistory) _puzzleActionHistory.clear();
}

ActionPtr CompRGBPaintingController::GetPuzzleActionForIndex(int index) const {
  const bool known = index >= 0 && index < std::ssize(_puzzleActionHistory);
  return known ? _puzzleActionHistory[index] : nullptr;
}

// The order of moves.

void CompRGBPaintingController::Begin(const CompRGBPuzzleMoveSet& moves) {
  _activeMoves = &moves;
  // One before the first, so that GoToNextMove() lands on 0.
  _moveIndex = -1;
  _movesMade = 0;
}

int CompRGBPaintingController::StartPuzzle() {
  (this->*onStartPuzzle)();
  // Still -1 if no move could be made current, as with an empty list or after Halt(). The random
  // strategy may answer any index of the list.
  return _moveIndex;
}

void CompRGBPaintingController::StartPreMoves() {
  Begin(_preMoves);
  GoToNextMove();
}

void CompRGBPaintingController::OnStartPuzzleDefault() {
  Begin(_playMoves);
  GoToNextMove();
}

void CompRGBPaintingController::OnStartPuzzleRandom() {
  Begin(_playMoves);
  ListExtensions::InitiateWithRange(_randomMoves, 0, NrOfMovesInMoveSet());
  GoToRandomNextMove();
}

void CompRGBPaintingController::OnStartPuzzleCreateYourOwnPainting() {
  Begin(_playMoves);
  const auto& moves = _playMoves.items;
  // The first line move, since colours alone cannot divide a painting: for Red, Right it is index
  // 1. Without a line move the search gives the list's length, which SetNextMove() refuses.
  SetNextMove(static_cast<int>(std::ranges::find_if(moves, AsLineMove) - moves.begin()));
}

// Listeners hear the new count while the finished move is still the current one.
void CompRGBPaintingController::CountMove() { onMoveMade.Emit(++_movesMade); }

void CompRGBPaintingController::OnMoveFinishedGoToNextMove() {
  CountMove();
  GoToNextMove();
}

void CompRGBPaintingController::OnMoveFinishedRandomNextMove() {
  CountMove();
  GoToRandomNextMove();
}

void CompRGBPaintingController::OnMoveFinishedDoNothing() {
  CountMove();
  // The same move again, but its actions must be rebuilt for the painting as it now is. onNextMove
  // is emitted for it too.
  SetNextMove(_moveIndex);
}

bool CompRGBPaintingController::GoToNextMove() {
  // Wraps around: three moves go 0, 1, 2, 0. For an empty list, SetNextMove() refuses the 0.
  return SetNextMove(_moveIndex + 1 < NrOfMovesInMoveSet() ? _moveIndex + 1 : 0);
}

bool CompRGBPaintingController::GoToRandomNextMove() {
  const int index = ListExtensions::GetRandomValueAndRemove(_random, _randomMoves);
  // Refilled as soon as the last index is drawn, so the next draw finds a full list. The last move
  // of one pass can therefore also be the first of the next.
  if (_randomMoves.empty())
    ListExtensions::InitiateWithRange(_randomMoves, 0, NrOfMovesInMoveSet());
  return SetNextMove(index);
}

bool CompRGBPaintingController::SetNextMove(int moveIndex) {
  if (_halted || moveIndex < 0 || moveIndex >= NrOfMovesInMoveSet()) return false;
  _nextMove = (*_activeMoves)[moveIndex];
  _moveIndex = moveIndex;
  if (moveIndex == 0 && !_isChooseYourOwnMove && _nrOfPreMoves == 0) {
    // Such a move paints only neighbours, and without pre-moves no line has been cast to make any.
    // This is only logged; the move becomes current all the same.
    if (const CompRGBColorMove* move = AsColorMove(_nextMove); move && move->Adjecent()) {
      LogError(
          "Can't generate puzzle if nr of premoves == 0 and first move is adjacent color move");
    }
  }
  // Listeners already see the new move and index, but still the old actions, which are rebuilt
  // after them.
  onNextMove.Emit(moveIndex);
  InitMoveActionsAndButtons();
  return true;
}

void CompRGBPaintingController::InitMoveActionsAndButtons() {
  ReevaluatePuzzleActions();
  if (IPaintingView* view = LiveView()) view->DrawButtons(*this);
}

void CompRGBPaintingController::ReevaluatePuzzleActions() {
  // Cleared before the check, so that a halted controller ends up with no actions.
  _puzzleActions.clear();
  if (!_nextMove || _halted) return;
  // The strategy is looked up when the move finishes, so replacing onMoveFinished also affects
  // actions already on offer.
  _nextMove->AddActions(
      *this, [this] { (this->*onMoveFinished)(); }, _puzzleActions);
}

void CompRGBPaintingController::Halt() {
  // Set before the rebuild, which then empties the list and has the view draw no buttons. A
  // stopped move never calls back, so it is not counted.
  _halted = true;
  if (_isMoving) _move.Stop();
  InitMoveActionsAndButtons();
}

// The moves themselves.

void CompRGBPaintingController::Perform(Task<> move, MoveFinished onFinished) {
  if (AcceptsInput()) _move = StartRoutine(*this, RunMove(std::move(move), std::move(onFinished)));
}

Task<> CompRGBPaintingController::RunMove(Task<> move, MoveFinished onFinished) {
  _isMoving = true;
  co_await move;
  // Lowered before the callback, which would otherwise find a controller that accepts no input.
  // The callback may also clear the actions, which is why this task owns its copy.
  _isMoving = false;
  if (onFinished) onFinished();
}

Vec2i CompRGBPaintingController::CastLine(Vec2i point, Vec2i direction, bool updateState) {
  AiGridData<LinePuzzleTile>& tiles = _paintingModel.GridData();
  // The starting point is not tested, so a line can leave a filled one. From (0,2) to the right
  // with a line standing at x = 3, it joins 0 to 1, 1 to 2 and 2 to 3 and answers (3,2); with
  // nothing in its way it answers the last point inside the grid.
  do {
    if (updateState) tiles[point].state = LinePuzzleTileState::Filled;
    const Vec2i next = point + direction;
    if (!_paintingModel.InsideGrid(next)) break;
    if (updateState) {
      // Both ends record the connection, as IsConnected() is asked from either side when moves are
      // offered.
      tiles[point].connections[LinePuzzleTile::ConnectionIndex(direction)] = true;
      tiles[next].connections[LinePuzzleTile::ConnectionIndex(-direction)] = true;
    }
    point = next;
  } while (tiles[point].state != LinePuzzleTileState::Filled);
  return point;
}

Task<> CompRGBPaintingController::DoCastLineAsync(Vec2i start, Vec2i direction) {
  // The grid is filled before the drawing is awaited and the planes are cut after it; in between,
  // the grid holds a line that the planes do not show yet.
  const CompRGBLine line{start, CastLine(start, direction, true)};
  const Vec2 from = _paintingModel.GetLocalPosPoint(line.start);
  const Vec2 to = _paintingModel.GetLocalPosPoint(line.end);
  _paintingModel.lines.push_back(line);
  if (IPaintingView* view = LiveView()) co_await view->DrawStraightLineLocal(from, to, false);

  std::vector<CompRGBPlane>& planes = _paintingModel.planes;
  // The ends lie on the borders of planes, but the middle lies within the one that the line
  // divides. It is searched for only now, because the other half of a double line may have
  // replaced planes during the wait.
  const Vec2 middle = from + (to - from) * 0.5f;
  const auto found =
      std::ranges::find_if(planes, [&](const auto& plane) { return plane.ContainsPoint(middle); });
  if (found == planes.end()) co_return;
  // Taken out before the cut appends to the list. Later planes move down: cutting plane 1 of four
  // makes 2 and 3 into 1 and 2, and the parts become 3 and 4.
  const CompRGBPlane plane = std::move(*found);
  planes.erase(found);
  direction.x != 0 ? DoHorizontalCut(line, plane) : DoVerticalCut(line, plane);
}

Task<> CompRGBPaintingController::DoCastDoubleLineAsync(Vec2i start, Vec2i direction,
                                                        Vec2i direction2) {
  std::vector<Task<>> halves;
  halves.push_back(DoCastLineAsync(start, direction));
  halves.push_back(DoCastLineAsync(start, direction2));
  return WhenAll(std::move(halves));
}

void CompRGBPaintingController::Cut(CompRGBLine line, const CompRGBPlane& plane, int axis) {
  for (const int side : {1, -1}) {
    CompRGBPlane part({_paintingModel.CellWidth(), _paintingModel.CellHeight()});
    part.AddPoint(line.start);
    part.AddPoint(line.end);
    for (const Vec2i& corner : plane.PlanePoints()) {
      // Corners level with the line are left out, as its ends stand for them. A plane from (0,0)
      // to (4,4) cut from (0,2) to (4,2) gives the first part the corners at y = 4, and the second
      // those at y = 0.
      if ((corner[axis] - line.start[axis]) * side > 0) part.AddPoint(corner);
    }
    part.materialIndex = plane.materialIndex;
    part.RecreateMesh();
    _paintingModel.planes.push_back(std::move(part));
  }
  // Only once both parts are in the list, since neighbours depend on all the planes.
  _paintingModel.CacheNeighbours();
}

Task<> CompRGBPaintingController::ChangePlaneColor(int planeIndex, int newColorIndex,
                                                   bool animate) {
  // The model has its new colour before any animation starts; an index outside the planes throws.
  _paintingModel.planes.at(planeIndex).materialIndex = newColorIndex;
  if (!animate || !_paintingView) co_return;
  co_await _paintingView->ChangePlaneColorAnimated(planeIndex, newColorIndex);
}

Task<> CompRGBPaintingController::ChangeNeighbourColors(int index, int newColorIndex,
                                                        bool animate) {
  _paintingModel.ChangeNeighbourColorsInternal(index, newColorIndex);
  // The view is asked directly, not through LiveView(), so animate must be false for a change that
  // is not to be shown.
  if (!animate || !_paintingView) co_return;
  co_await _paintingView->ChangeNeighbourColorsAnimated(index, newColorIndex);
}

}  // namespace vlmr::CompositionRedBlueYellow
