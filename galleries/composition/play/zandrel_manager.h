// The manager of the Composition gallery. A level goes through its interludes, is built and slides
// in (level_flow.cpp), is played (level_play.cpp), and slides out again once it is solved.
#pragma once

#include <map>

#include "core/commands/command_so.h"
#include "core/events/wired_event.h"
#include "core/singletons/scene_singleton.h"
#include "core/variables/variable.h"
#include "galleries/composition/view/level_readouts.h"
#include "galleries/composition/view/move_indicators.h"
#include "galleries/composition/view/painting_pair.h"
#include "galleries/shared/gallery_progress.h"
#include "shell/game/i_game.h"

namespace vlmr {
class CanvasGroup;
class SequencePlayer;
}  // namespace vlmr

namespace vlmr::CompositionRedBlueYellow {

class ProgressionManager;

inline constexpr int kLevelsPerChapter = 4;
// Of the objects that carry the sequence players of two prompts.
inline constexpr char kVellumereSignTutorialTag[] = "VellumereSignTutorial";
inline constexpr char kRestartButtonTutorialTag[] = "RestartButtonTutorial";

class ZandrelManager final : public SceneSingleton<ZandrelManager>, public IGame {
 public:
  enum class Phase {
    Between,  // An interlude, a slide-in, the ending, or a level that could not be generated.
    Playing,
    Solved,  // Up to the next level switch.
  };

  // For the shell.
  GalleryType GetGalleryType() const override { return GalleryType::TheStyle; }
  void RestartGallery() override;
  void ToggleShowSolution() override;
  void Save() override;
  void Load() override;
  void GoToLevel(int levelIndex) override { GoToLevel(levelIndex, false); }
  std::span<PaintingData> GetGalleryPaintingList() override { return _progress.paintings; }
  int GetMaxUncoveredPaintingIndex() const override { return _progress.unlockedLevelIndex; }
  int GetUnlockedLevelIndex() const override { return _progress.unlockedLevelIndex; }
  int NrOfLevels() const override { return LevelData().Count(); }
  int GameSeed() const override { return _progress.gameSeed; }
  void SetGameSeed(int seed) override { _progress.gameSeed = seed; }

  // From level to level. Past the last one, only onGameCompleted is raised.
  void GoToLevel(int levelIndex, int quoteIndex, bool isQuote, bool tweenIn);
  void GoToLevel(int levelIndex, bool tweenIn) { GoToLevel(levelIndex, 0, false, tweenIn); }
  void GoToNextLevel(bool tweenIn);
  void GoToQuote(int newQuoteIndex) { GoToLevel(CurrentLevelIndex(), newQuoteIndex, true, true); }
  // Builds the level without showing it, over as many frames as its generation takes; meanwhile
  // nothing can be played. False when no target could be generated.
  Task<bool> CreateLevel(int levelIndex, int quoteIndex);
  void StartLevel();
  void StartPuzzle() { _puzzle->Player().StartPuzzle(); }
  // Takes the level as solved. Like all of the player's requests, it counts only while Playing.
  void SolvePuzzle();
  // Ends whatever the level was doing, and takes it off the screen.
  void LeaveLevel();
  void GameCompleted() const { onGameCompleted.Emit(); }

  // Within a level.
  bool CheckIfPuzzleSolved() const { return _puzzle && _puzzle->CheckIfPuzzleSolved(); }
  void CheckIfPuzzleSolvedAfterMove();
  void RequestUndoMove();
  void RequestReset();  // Carried out in the next frame.
  void ResetLevelWithNewSeed();
  // A hint counts as a move.
  bool ShowNextHint();
  void SetScore(int score);

  static const CompRGBLevelData& LevelData() { return CompRGBLevelData::Instance(); }
  static int GetNrOfMovesForLevel(int level) { return LevelData().Levels.at(level).NrOfMoves; }
  static int GetNrOfNiveaus() { return 0; }
  int GetNrOfMovesForCurrentLevel() const { return _levelSetupData.NrOfMoves; }
  const CompRGBPuzzleSetupData& LevelSetupData() const { return _levelSetupData; }
  Puzzle* CurrentPuzzle() const { return _puzzle.get(); }
  Phase CurrentPhase() const { return _phase; }
  ProgressionManager* Wall() const { return _progressionManager.Get(); }
  int CurrentLevelIndex() const { return _progress.currentLevelIndex; }
  void SetCurrentLevelIndex(int index) { _progress.currentLevelIndex = index; }
  void UnlockUpTo(int levelIndex);
  int CurrentQuoteIndex() const { return _currentQuoteIndex; }
  void SetCurrentQuoteIndex(int index) { _currentQuoteIndex = index; }
  int UnlockedQuoteIndex() const { return _unlockedQuoteIndex; }

  void TakeProgressionMenuPaintingSnapshot() const;
  Task<> TakeProgressionMenuQuoteSnapShot(int quoteIndex) const;
  void SmoothScrollToActiveLevelAfterLoad() const;
  void ShowSigns(bool show) const { signsRoot->SetActive(show); }
  static void EnableHandCursor(bool newValue);
  void ShowVellumereTutorial() const;
  void StopVellumereTutorial() const;
  void ShowRestartButtonTutorial() const;
  void ShowTapQuoteToContinueTutorial() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void Update() override;
  void OnDisable() override;

  // Set by the scene.
  PaintingPair paintings;
  MoveCounter moveCounter;
  Handle<PuzzleMoveIndicators> moveIndicators;
  Handle<SceneObject> solutionRoot, puzzleRoot, puzzeHUDRoot, quoteHUDRoot, signsRoot, hintBtn;
  Handle<CanvasGroup> playField;  // Above the two paintings and the HUD.
  Handle<SceneObject> onFingerTapTutorialLevel1, onFingerTapTutorialLevel50;
  Handle<SequencePlayer> tapQuoteToContinueTutorial;
  std::map<std::string, std::shared_ptr<CommandSO>> commands;  // By their names in the table.
  std::string levelCompletedSFX, niveauCompletedSFX;

  // Seconds. The last two count down, and act when they run out.
  float puzzleSolvedWaitTime = 0.8f;
  float timeBeforeTapQuoteTutorial = 4;
  float vellumereStartTimer = 3;
  float puzzleSolvedTimer = 0;
  int quoteFrequency = 4;
  // How long the generation of a level may take of a frame before it goes on in the next.
  double generationSliceMilliseconds = Puzzle::kMillisecondsBeforeYield;

  IntVariable currentHintIndex;  // Hints shown in this level.
  // With the level's index, in this order. A reset builds the level again, too.
  WiredIntEvent onLevelBuilt, onLevelGameplayStart, onPuzzleSolved;
  Signal<> onPaintingsMatch;  // At once, ahead of onPuzzleSolved.
  Signal<> onLevelLeft, onGameCompleted, onPlayerMoveEnded, onRequestReset, onPuzzleUnSolved;

 private:
  void OnMenuOpenStart() const;
  void OnMenuOpenEnd();
  void OnMenuCloseStart() const;
  void ShowPlayField(bool show) const;

  // Queues the named commands and then the action. False, with nothing queued, if there are none.
  bool QueueCommands(const std::vector<std::string>& names, std::function<void()> then);
  Task<> CreateAndShowLevel(int levelIndex, bool tweenIn);
  // On the wall and in the save, ahead of the level's being built.
  void OpenUpLevel(int levelIndex);
  void FillLevelSetupData(int levelIndex);
  void FillDifficultyDetailsForLevel(CompRGBPuzzleSetupData& data, int levelIndex);
  void SetupPlayfield();
  void SetMusicForLevel(int levelIndex) const;
  Task<> PuzzleSolved();

  void OnPlayerMoveMade(int nrOfMoves);
  void UpdateMoveCounterHUD() const;
  void ShowHint(int hintIndex);
  void ResetLevel();
  Task<> RebuildLevel();

  GalleryProgress _progress;
  int _currentQuoteIndex = 0;
  int _unlockedQuoteIndex = -1;

  Phase _phase = Phase::Between;
  CompRGBPuzzleSetupData _levelSetupData;  // The working copy of the current row.
  float _spacingBetweenGrids = 1;
  std::unique_ptr<Puzzle> _puzzle;
  HintMarker _hintMarker;
  int _undoRequestCounter = 0;  // Both outlast a reset.
  int _resetRequestCounter = 0;
  bool _requestReset = false;
  Routine _levelRoutine;  // The entrance, a rebuild, or the exit of a solved level.
  Routine _pendingSnapshot;

  Handle<ProgressionManager> _progressionManager;
  Handle<SequencePlayer> _vellumereAnimation, _restartButtonTutorialAnimation;
};

}  // namespace vlmr::CompositionRedBlueYellow
