/*
 * Carries a move from tap to verdict: OnEntranceButtonPressed counts it, SendInCube checks the
 * entrance, SendInCubeRuntimeAsync animates the simulated run, and OnPlayerAtEndOfPath settles it
 * as a hit or a miss. The model holds a runtime grid for the run and a static grid that RecordMove
 * brings up to date when there is something to keep. In play, _playerHistory is one state longer
 * than _validPlayerMoves, and undo drops one entry from both. Runs are routines that can be cut
 * off at a wait, so a hit is settled before its animations are awaited.
 */
#include "galleries/boogie_woogie/play/zeduze_duraru_painting.h"

#include "core/animation/sequence_player_extensions.h"
#include "core/helpers/list_extensions.h"
#include "core/singletons/singleton_asset.h"
#include "engine/animation/tweens.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "galleries/shared/comp_rgb_hint_view.h"
#include "shell/audio/music_player.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// Inclusive: the levels with index 0, 1 and 2 pulse, and index 3 does not.
constexpr int kLastPulsingLevel = 2;

void SetCubeTravel(float value) {
  MusicPlayer::ZeduzeDuraruMusicInst().SetParameter("CubeTravel", value);
}

}  // namespace

ZeduzeDuraruPainting::ZeduzeDuraruPainting(BWPaintingView& view, PaintingTexts& texts,
                                           BWSpecialEffects& effects)
    : _view(view),
      _texts(texts),
      _effects(effects),
      _blockColors(ReadOnceARun<BlockColors>(BlockColors::kFile)) {
  view.entrancePressed.Connect(*this, &ZeduzeDuraruPainting::OnEntranceButtonPressed);
}

Task<> ZeduzeDuraruPainting::CreateLevel(int levelIndex, BwDetails bwDetails, int seed) {
  Clear();
  _playTimeModel = Generator().Generate(bwDetails, seed, levelIndex);
  // Now, because the first entrances can be tapped before the last has appeared.
  _playerHistory = {_playTimeModel.DeepCopy()};
  _view->pulsingEntrances = levelIndex <= kLastPulsingLevel;
  _view->SetModel(_playTimeModel, false, false);
  maxNrOfMoves.SetValue(bwDetails.MoveLimit());
  nrOfPlayerMoves.SetValue(0);
  nrOfTargetsFilled.SetValue(0);
  Object().SetPosition(bwDetails.Position);
  _effects->Setup(bwDetails.isRaining, bwDetails.isNight);
  onLevelCreated.Emit(bwDetails);

  // The qualified name picks the free function. The member StartRoutine would put the build among
  // the runs, and StopRuns would then end the painting whenever a cube is finished early.
  _build = vlmr::StartRoutine(_buildOwner, Paint());
  co_await _build;
}

Task<> ZeduzeDuraruPainting::Paint() {
  const auto skip = LevelSetupData().FirstCustomData<SkipLevelGenerationCommand>();
  if (BWDebugSettings::Instance().SkipLevelGeneration) {
    _view->ShowAtOnce();
  } else if (skip) {
    co_await _view->HandleSkipLevelGenerationCommand(*skip);
  } else {
    co_await _view->BuildUp();
  }
  onLevelPainted.Emit();
}

void ZeduzeDuraruPainting::CreateEmptyLevel(std::shared_ptr<const BWColorPalette> colorPalette) {
  Clear();
  BwDetails empty;
  empty.ColorPalette = std::move(colorPalette);
  _playTimeModel.Create(empty);
  _view->SetModel(_playTimeModel, false, false);
}

void ZeduzeDuraruPainting::Clear() {
  // Routines go first: SendInCubeRuntimeAsync keeps a reference into _snakes across its waits, and
  // must not wake up after the cubes are destroyed below.
  CancelCTSToken();
  StopRuns();
  // A run that is cut off here never reaches OnPlayerAtEndOfPath, which otherwise sets this back.
  if (!_snakes.empty()) SetCubeTravel(0);
  _snakes.clear();
  // Emptied together with _snakes, because RequestUndoMove looks up the cube of the last entry
  // with at(), which throws for an entrance that has none.
  _validPlayerMoves.clear();
  _texts->Clear();
  _playTimeModel.Clear();
  _view->ClearGrid(false, false);
}

void ZeduzeDuraruPainting::StopRuns() {
  StopAllRoutines();
  ListExtensions::DestroyObjectsAndClear(_sequences);
}

void ZeduzeDuraruPainting::OnEntranceButtonPressed(int entranceIndex) {
  const auto last = _snakes.find(entranceIndex);
  // Each further tap multiplies the current duration again, so two of them give the default times
  // the multiplier squared. None of them counts as a move.
  if (last != _snakes.end() && last->second->IsAnimating()) {
    return playerMoveOneTileDuration.SetValue(
        playerMoveOneTileDuration *
        BWVisualSettings::Instance().playerMoveOneTileMultiplyOnPressAgain);
  }
  FinishRunningCube();
  // Counted before the entrance is checked, so a tap on a closed one costs a move too. The limit
  // is not tested here; ReevaluateAllEntranceButtons takes the buttons away when it is reached.
  nrOfPlayerMoves.ApplyChange(1);
  ReevaluateAllEntranceButtons();
  SendInCube(entranceIndex);
}

void ZeduzeDuraruPainting::SendInCube(int entranceIndex) {
  FinishRunningCube();
  // Drops the speed-up that repeated taps gave the previous cube.
  playerMoveOneTileDuration.SetValue(BWVisualSettings::Instance().playerMoveOneTileDurationDefault);
  if (_playTimeModel.IsEntranceOpen(entranceIndex)) {
    StartRoutine(SendInCubeRuntimeAsync(entranceIndex));
  } else {
    CheckCanPuzzleBeSolved();  // That may have been the last move.
  }
}

Task<> ZeduzeDuraruPainting::SendInCubeRuntimeAsync(int entranceIndex) {
  // The whole run is worked out before anything moves. The assignment destroys this entrance's
  // former cube, so that one must have stopped by now, which SendInCube sees to.
  _snakes[entranceIndex] = std::make_unique<AiPath>(
      _playTimeModel, _view->Pieces(), _playTimeModel.Entrances[entranceIndex],
      _playTimeModel.SimulateRun(entranceIndex), playerMoveOneTileDuration);
  AiPath& cube = *_snakes[entranceIndex];
  cube.UpdateSnakeColors(_random);
  cube.headPassed.Connect(*this, [this](TileState obstacle) { onCubePassed.Emit(obstacle); });
  _playTimeModel.WorkOnCopy(GridType::Runtimedata);

  SetCubeTravel(1);
  onCubeSent.Emit();
  co_await cube.StartMovingIn();
  co_await OnPlayerAtEndOfPath(entranceIndex);
  // Only a run that ends by itself gets this far. One that FinishRunningCube cuts short goes
  // through OnPlayerAtEndOfPath alone.
  ReevaluateAllEntranceButtons();
  CheckCanPuzzleBeSolved();
}

bool ZeduzeDuraruPainting::IsCubeRunning() const {
  return std::ranges::any_of(_snakes,
                             [](const auto& entry) { return entry.second->IsAnimating(); });
}

bool ZeduzeDuraruPainting::FinishRunningCube() {
  for (const auto& [entrance, cube] : _snakes) {
    if (!cube->IsAnimating()) continue;
    // Ends the routine that is waiting for this cube, which would otherwise judge it a second
    // time.
    StopRuns();
    StartRoutine(OnPlayerAtEndOfPath(entrance));
    return true;
  }
  return false;
}

Task<> ZeduzeDuraruPainting::OnPlayerAtEndOfPath(int entranceIndex) {
  AiPath& cube = *_snakes.at(entranceIndex);
  cube.FinishAnimating();
  SetCubeTravel(0);
  // A negative index means that the cube rests on no target. With TargetsData {12, 40}, a cube on
  // cell 40 hits target 1, and one on cell 13 is a miss.
  const int target = ListExtensions::IndexOf(_playTimeModel.TargetsData,
                                             _playTimeModel.GetCellIndex(cube.RestingCell()));
  if (target < 0) {
    SettleMiss(entranceIndex);
    onMiss.Emit();
  } else {
    SettleHit(entranceIndex);
    // Grid, counter and history are settled by now, so a stop during these two waits loses only
    // the show and the signals after it.
    co_await CelebrateHit(target);
    co_await PlayAfterTargetFilledSequences(target);
    onTargetFilled.Emit();
  }
  OnPlayedReachedPathEnd.Emit();
}

void ZeduzeDuraruPainting::SettleHit(int entranceIndex) {
  // Has to come before RecordMove, so that the state it stores for undo contains the cube.
  _snakes.at(entranceIndex)->AddSnakeToGrid();
  _view->Cells().RedrawGrid(false);
  nrOfTargetsFilled.ApplyChange(1);
  RecordMove(entranceIndex);
  ReevaluateAllEntranceButtons();
}

// The cube goes, but the crossings that it flipped stay flipped; only then is there a move to undo.
void ZeduzeDuraruPainting::SettleMiss(int entranceIndex) {
  AiPath& cube = *_snakes.at(entranceIndex);
  cube.ReverseRuntime();
  cube.FadeOut(BWVisualSettings::Instance().FadeOutDurOnWrongPath, true);
  // Without a record the history stays as it was, but the move that the tap counted remains spent.
  if (!_playTimeModel.StaticDataEqualsRuntimeData()) RecordMove(entranceIndex);
}

void ZeduzeDuraruPainting::RecordMove(int entranceIndex) {
  // Copied first, so that the stored state has equal grids and the next miss is compared with the
  // board as this move left it. After moves from entrances 4 and 7, _validPlayerMoves is {4, 7}
  // and the history holds three states.
  _playTimeModel.CopyGridDataFromTo(GridType::Runtimedata, GridType::StaticData);
  _playerHistory.push_back(_playTimeModel.DeepCopy());
  _validPlayerMoves.push_back(entranceIndex);
}

// Not a coroutine itself: the body runs at the call, so the target shows as filled at once, and
// only the animations are left to wait for. Commands of the level replace the usual sound and
// animation.
Task<> ZeduzeDuraruPainting::CelebrateHit(int targetIndex) {
  TargetBlock& target = _view->Pieces().Target(targetIndex);
  std::vector<Task<>> steps;
  bool targetLeaves = false;
  for (const auto& so :
       LevelSetupData().AllCustomData<MoveCrossingToEntranceOnTargetFilledCommand>()) {
    steps.push_back(_view->Pieces().MoveCrossingsToEntrance(so));
    if (so.MovePlayer) steps.push_back(MovePlayerToEntrance(so));
    // A target that moves away with the crossings is not shown as filled; one such command among
    // several is enough.
    targetLeaves |= std::ranges::any_of(so.CrossingTypesToMove, IsTargetKind);
  }
  if (!targetLeaves) target.ShowFilled();
  if (steps.empty()) {
    PlayOneShot(targetFilledSfx);
    steps.push_back(target.PlayFilledAnimation());
  }
  return WhenAll(std::move(steps));
}

// An entrance of the solution that has sent no cube is passed over.
Task<> ZeduzeDuraruPainting::MovePlayerToEntrance(MoveCrossingToEntranceOnTargetFilledCommand so) {
  co_await WaitSeconds(so.SecondsPerTile);  // One cell behind whatever else is leaving.
  std::vector<Task<>> moves;
  for (const int entrance : _playTimeModel.TargetsEntrances) {
    const auto found = _snakes.find(entrance);
    if (found == _snakes.end()) continue;
    const AiPath& cube = *found->second;
    moves.push_back(
        _view->Pieces().MoveCrossingToEntranceRoutine(cube.GetSnakeHead(), cube.HeadCell(), so));
  }
  co_await WhenAll(std::move(moves));
}

Task<> ZeduzeDuraruPainting::PlayAfterTargetFilledSequences(int targetIndex) {
  const Vec2i cell = _playTimeModel.GetCellFromIndex(_playTimeModel.TargetsData[targetIndex]);
  std::vector<Handle<SceneObject>> copies;
  std::vector<Task<>> plays;
  for (const auto& entry : LevelSetupData().AllCustomData<PlaySequenceOnTargetFill>()) {
    // A level may only name templates that are in the map, since at() throws for an unknown name.
    SceneObject& copy = sequenceTemplates.at(entry.SequenceTemplate).Instantiate(&Object());
    copy.SetLocalPosition(Vec3(_playTimeModel.GetWorldPos(cell), 0));
    // Listed twice: this call destroys its own copies when they have played, and StopRuns destroys
    // them through _sequences if the call is cut off before that.
    copies.emplace_back(copy);
    _sequences.emplace_back(copy);
    plays.push_back(SequencePlayerExtensions::PlayRoutine(copy.Get<SequencePlayer>()));
  }
  co_await WhenAll(std::move(plays));
  ListExtensions::DestroyObjectsAndClear(copies);
}

void ZeduzeDuraruPainting::ReevaluateAllEntranceButtons() {
  // With a limit of 3 the buttons go at the third tap, while its cube is still to run. Undo lowers
  // no count, so it does not bring them back.
  if (nrOfPlayerMoves >= maxNrOfMoves || CheckIfPuzzleSolved()) {
    _view->HideEntranceButtonsAnimated();
  } else {
    _view->ShowOpenEntranceButtons();
  }
}

bool ZeduzeDuraruPainting::CheckIfPuzzleSolved() const {
  return _playTimeModel.CountFilledTargets() == std::ssize(_playTimeModel.TargetsData);
}

bool ZeduzeDuraruPainting::IsOutOfMoves() const {
  return nrOfPlayerMoves >= maxNrOfMoves && !IsCubeRunning() && !CheckIfPuzzleSolved();
}

void ZeduzeDuraruPainting::CheckCanPuzzleBeSolved() {
  const bool solvable = _playTimeModel.CanPuzzleBeSolved();
  LogInfo("Puzzle can be solved:{}", solvable ? "True" : "False");
  if (solvable || LevelSetupData().nrOfVictories > 0) return onStillSolvable.Emit();
  HideEntranceButtonsAnimated();
  onStuck.Emit();
}

bool ZeduzeDuraruPainting::RequestUndoMove() {
  if (FinishRunningCube()) return false;
  // The first state is the level as built and must stay, so an undo needs at least two.
  if (_playerHistory.size() < 2) {
    LogInfo("Requested undo move but there is nothing to undo");
    return false;
  }
  if (_validPlayerMoves.empty()) {
    LogError("Requested undo playermove but there are no valid playermoves");
    return false;
  }
  // No cube is moving here, but a celebration or the painting of the level may still be going on,
  // and the model is about to be replaced under it.
  CancelCTSToken();
  StopRuns();
  AiPath& cube = *_snakes.at(_validPlayerMoves.back());
  cube.ReverseRuntime();
  cube.Show(false);
  _validPlayerMoves.pop_back();
  _playerHistory.pop_back();
  // A copy, so that later runs leave the stored state untouched for the next undo.
  _playTimeModel = _playerHistory.back().DeepCopy();

  _view->SetModel(_playTimeModel, true, false);
  ReevaluateAllEntranceButtons();
  // Counted afresh rather than lowered by one, because the undone move may have been a miss that
  // only flipped crossings.
  nrOfTargetsFilled.SetValue(_playTimeModel.CountFilledTargets());
  _texts->RemoveResetText();
  onUndone.Emit();
  CheckCanPuzzleBeSolved();
  return true;
}

void ZeduzeDuraruPainting::FadeOutCubes(float seconds) {
  for (const auto& [entrance, cube] : _snakes) cube->FadeOut(seconds, true);
}

SceneObject& ZeduzeDuraruPainting::ShowHint(int hintIndex) {
  const auto& settings = BWVisualSettings::Instance();
  const int entrance = _playTimeModel.TargetsEntrances.at(hintIndex);
  const Vec2 cell = _playTimeModel.GetCellSize();
  const bool fromTheSide =
      BWDirectionHelpers::IsHorizontal(_playTimeModel.GetEntranceDirection(entrance));
  // The marker sits three quarters of a cell along the frame: for cells of 2 by 1, that is 0.75 in
  // y beside a side entrance, and -1.5 in x at the others.
  const Vec2 place = _playTimeModel.GetWorldPosEntrance(entrance, settings.frameThickness) +
                     0.75f * (fromTheSide ? Vec2(0, cell.y) : Vec2(-cell.x, 0));

  CompRGBHintView& hint = HintMarkerTemplate().Instantiate(&Object());
  hint.lightDisc = palette::kYellow;  // Like its button, and unlike the arrow that it touches.
  hint.Text().SetText(std::to_string(hintIndex + 1));
  hint.Object().SetLocalPosition(Vec3(place, settings.HintZPos));
  // The shorter side, so that the marker stays round and within a cell's size when cells are not
  // square.
  const float size = std::min(cell.x, cell.y);
  TweenScale(hint.Object(), {size, size, 1}, 0.35f).From(0).SetEase(Ease::OutBack);
  return hint.Object();
}

Vec3 ZeduzeDuraruPainting::GetWorldPosForGridPos(Vec2i cell) const {
  return Object().ToWorld(Vec3(_playTimeModel.GetWorldPos(cell), 0));
}

Vec3 ZeduzeDuraruPainting::GetRectWorldSpaceCenterForIndex(int rectIndex) const {
  return GetWorldPosForGridPos(Vec2i(_playTimeModel.Rects.at(rectIndex).Center()));
}

// Gives the first rect that contains the cell, or nothing when the position lies in none of them.
std::optional<RectInt> ZeduzeDuraruPainting::GetRectForWorldPos(Vec3 worldPos) const {
  const Vec2i cell = _playTimeModel.GetGridPos(Object().ToLocal(worldPos));
  for (const RectInt& rect : _playTimeModel.Rects) {
    if (rect.Contains(cell)) return rect;
  }
  return std::nullopt;
}

void ZeduzeDuraruPainting::Debug_ShowSeed(int seed) {
  // A copy, because LevelSetupData refers into the model, which Clear empties before the details
  // are used.
  const BwDetails details = LevelSetupData();
  Clear();
  Generator().Regenerate(_playTimeModel, seed, details);
  _playerHistory = {_playTimeModel.DeepCopy()};
  _view->SetModel(_playTimeModel, true, false);
}

// Writes the targets into the grid without RecordMove, so the history gets no entry for it.
void ZeduzeDuraruPainting::Debug_Solve() {
  FinishRunningCube();
  for (const int entrance : _playTimeModel.TargetsEntrances) {
    _playTimeModel.DebugSolveEntrance(entrance, _random);
  }
  for (int i = 0; i < std::ssize(_playTimeModel.TargetsData); ++i) {
    _playTimeModel.SetRuntimeData(_playTimeModel.GetCellFromIndex(_playTimeModel.TargetsData[i]),
                                  TileState::FilledTarget);
    _view->Pieces().Target(i).ShowFilled();
  }
  nrOfTargetsFilled.SetValue(_playTimeModel.CountFilledTargets());
  _view->Cells().RedrawGrid(false);
}

}  // namespace vlmr::ZeduzeDuraru
