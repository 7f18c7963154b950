// The board: it builds a level, turns taps on the entrances into cube runs, judges where each cube
// ends, counts the moves and keeps the undo history. At most one cube runs at a time.
#pragma once

#include <map>

#include "engine/scene/template.h"
#include "galleries/boogie_woogie/rules/level_generator.h"
#include "galleries/boogie_woogie/view/ai_path.h"
#include "galleries/boogie_woogie/view/bw_painting_view.h"
#include "galleries/boogie_woogie/view/bw_special_effects.h"
#include "galleries/boogie_woogie/view/painting_texts.h"

namespace vlmr::ZeduzeDuraru {

class ZeduzeDuraruPainting final : public Component {
 public:
  ZeduzeDuraruPainting(BWPaintingView& view, PaintingTexts& texts, BWSpecialEffects& effects);

  // The level is there before the first wait; the task ends when it has been painted, or when that
  // was cancelled.
  Task<> CreateLevel(int levelIndex, BwDetails bwDetails, int seed);
  void CreateEmptyLevel(std::shared_ptr<const BWColorPalette> colorPalette);
  void CancelCTSToken() { _build.Stop(); }
  void Clear();

  // On the running cube's own entrance it only speeds that cube up.
  void OnEntranceButtonPressed(int entranceIndex);
  // Counts no move. A cube that is still running is judged where it is.
  void SendInCube(int entranceIndex);
  // Gives no move back. While a cube runs it only ends that run, and answers false.
  bool RequestUndoMove();
  void FadeOutCubes(float seconds);
  // A marker beside the entrance that fills that target. The caller destroys it.
  SceneObject& ShowHint(int hintIndex);

  bool CheckIfPuzzleSolved() const;
  // Raises onStuck or onStillSolvable. With victories on the board it is never stuck.
  void CheckCanPuzzleBeSolved();
  bool IsCubeRunning() const;
  // No move is left, and no cube that could still solve it.
  bool IsOutOfMoves() const;
  bool SnakeHasTail() const { return LevelSetupData().snakeHasTail; }
  void HideEntranceButtonsAnimated() { _view->HideEntranceButtonsAnimated(); }
  void StartLevelCreationAnimation() { StartRoutine(_view->StartAppearAnimation()); }

  const BWPaintingModel& Model() const { return _playTimeModel; }
  const BwDetails& LevelSetupData() const { return _playTimeModel.Details(); }
  BWPaintingView& View() const { return *_view; }
  PaintingTexts& Texts() const { return *_texts; }
  BWSpecialEffects& SpecialEffects() const { return *_effects; }
  LevelGenerator Generator() { return {_random, _blockColors, debugCrossingSeedOffset}; }

  // Places in the scene.
  Vec3 GetWorldPosForGridPos(Vec2i cell) const;
  Vec3 GetRectWorldSpaceCenterForIndex(int rectIndex) const;
  std::optional<RectInt> GetRectForWorldPos(Vec3 worldPos) const;

  Task<> TestDrawLanesAsync() { return _view->Cells().DrawLanesAsync(); }
  // Fills every target at once.
  void Debug_Solve();
  // Shows this level at once as that seed lays it out, without targets.
  void Debug_ShowSeed(int seed);

  IntVariable nrOfPlayerMoves, maxNrOfMoves, nrOfTargetsFilled;
  FloatVariable playerMoveOneTileDuration;  // Seconds.
  std::string targetFilledSfx;
  std::map<std::string, Template<>> sequenceTemplates;  // Each root carries a SequencePlayer.
  int debugCrossingSeedOffset = 0;

  Signal<const BwDetails&> onLevelCreated;  // Before it is painted.
  Signal<> onLevelPainted;
  Signal<> onCubeSent;
  Signal<TileState> onCubePassed;
  Signal<> onMiss, onTargetFilled;
  Signal<> OnPlayedReachedPathEnd;  // After either of those.
  Signal<> onUndone;
  Signal<> onStuck, onStillSolvable;

 private:
  Task<> Paint();
  Task<> SendInCubeRuntimeAsync(int entranceIndex);
  // Answers whether there was one.
  bool FinishRunningCube();
  Task<> OnPlayerAtEndOfPath(int entranceIndex);
  void SettleHit(int entranceIndex);
  void SettleMiss(int entranceIndex);
  void RecordMove(int entranceIndex);
  Task<> CelebrateHit(int targetIndex);
  Task<> MovePlayerToEntrance(MoveCrossingToEntranceOnTargetFilledCommand so);
  Task<> PlayAfterTargetFilledSequences(int targetIndex);
  void ReevaluateAllEntranceButtons();
  void StopRuns();

  Handle<BWPaintingView> _view;
  Handle<PaintingTexts> _texts;
  Handle<BWSpecialEffects> _effects;
  BlockColors _blockColors;
  Random _random;  // The generator's; the tails' colours go on from it.

  BWPaintingModel _playTimeModel;
  std::map<int, std::unique_ptr<AiPath>> _snakes;  // The last cube of each entrance.
  std::vector<BWPaintingModel> _playerHistory;     // From the level as built.
  std::vector<int> _validPlayerMoves;              // The entrances between those states.
  std::vector<Handle<SceneObject>> _sequences;

  Trackable _buildOwner;  // Keeps the build apart from the runs, which are all stopped together.
  Routine _build;
};

}  // namespace vlmr::ZeduzeDuraru
