// The Boogie Woogie gallery as the shell knows it. It leads from level to level, answers the HUD's
// buttons, and keeps the progress.
#pragma once

#include "core/commands/command_so.h"
#include "core/events/wired_event.h"
#include "core/singletons/scene_singleton.h"
#include "engine/scene/shared_event.h"
#include "galleries/boogie_woogie/play/bw_tables.h"
#include "galleries/boogie_woogie/play/zeduze_duraru_painting.h"
#include "galleries/boogie_woogie/play/zeduze_duraru_progression_manager.h"
#include "galleries/boogie_woogie/view/bw_hud.h"
#include "galleries/shared/gallery_progress.h"
#include "shell/game/i_game.h"

namespace vlmr::ZeduzeDuraru {

// In the order in which a level goes through them.
enum class LevelState {
  Opening,   // The commands before the level, and the slide in.
  Building,  // It is being painted.
  Playing,
  Story,     // Solved; its story is told, until the next-level button is tapped.
  Closing,   // The snapshot, the slide out and the commands after the level.
  Completed  // Past the last level.
};

class ZeduzeDuraruManager final : public SceneSingleton<ZeduzeDuraruManager>, public IGame {
 public:
  ZeduzeDuraruManager(ZeduzeDuraruPainting& puzzle, ZeduzeDuraruProgressionManager& wall,
                      BWHUDRoot& hud);

  GalleryType GetGalleryType() const override { return GalleryType::ZeduzeDuraru; }
  void RestartGallery() override;
  void ToggleShowSolution() override;
  void Save() override;
  void Load() override;
  void GoToLevel(int levelIndex) override { GoToLevel(levelIndex, false); }
  std::span<PaintingData> GetGalleryPaintingList() override { return _progress.paintings; }
  int GetMaxUncoveredPaintingIndex() const override { return GetUnlockedLevelIndex(); }
  int GetUnlockedLevelIndex() const override { return _progress.unlockedLevelIndex; }
  int NrOfLevels() const override { return static_cast<int>(_levelData.levels.size()); }
  int GameSeed() const override { return _progress.gameSeed; }
  void SetGameSeed(int seed) override { _progress.gameSeed = seed; }

  // The flow. With `tween` the painting slides in.
  void GoToLevel(int levelIndex, bool tween);
  void GoToNextLevel(bool tween) { GoToLevel(CurrentLevelIndex() + 1, tween); }
  void GameCompleted() { onGameCompleted.Emit(); }
  int CurrentLevelIndex() const { return _progress.currentLevelIndex; }
  const BwDetails& CurrentLevel() const { return _levelData.levels.at(CurrentLevelIndex()); }
  int Seed() const { return CurrentLevel().SeedFor(GameSeed(), CurrentLevelIndex()); }
  LevelState State() const { return _state; }
  bool IsInPlay() const { return _state == LevelState::Building || _state == LevelState::Playing; }
  bool IsPainted() const { return _state >= LevelState::Playing; }

  // The ways in which a level ends.
  bool CheckIfPuzzleSolved() const { return _puzzle->CheckIfPuzzleSolved(); }
  void CheckIfPuzzleSolvedAndStartTimer();
  void CheckIfPuzzleSolvedAndPlayStoryCutscene();
  void PuzzleSolved_UE();

  // The player's requests, which count only while a level is in play. Enough restarts or undos
  // bring out the hint button.
  void RequestReset() { ResetLevel(); }
  void RequestResetWithoutLevelGeneration();
  void ResetLevelWithNewObstacles() { ResetLevel(); }
  void ResetLevelWithNewSeed();
  void ResetLevelWithNewSeedIfPuzzleIsNotSolved();
  void ResetToPreviousLevel();
  void RequestUndoMove();
  void ShowNextHint();
  void ToggleOverlays(bool newValue);

  void StartPulsatingRestartAndUndoBtn() { _hud->PulsateButtons(true); }
  void StopPulsatingRestartAndUndoBtn() { _hud->PulsateButtons(false); }
  void DisableExecuteButtonsAndPulsateResetButton();
  void OnColorBlindModeChanged() { _puzzle->View().Pieces().Materials().OnColorBlindModeChanged(); }
  void OnMenuOpenEnd();
  // At that object, and for no longer than it lives.
  void ShowTapToContinueTutorial(SceneObject& pos);

  // Out of sight, to the right of the screen.
  void PutPaintingAway();
  Task<> TweenInPainting();
  void RotatePainting(float degrees);

  ZeduzeDuraruPainting& Puzzle() const { return *_puzzle; }
  ZeduzeDuraruProgressionManager& Wall() const { return *_progressionManager; }
  BWHUDRoot& Hud() const { return *_hud; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void Update() override;

  // Seconds.
  float puzzleSolvedBufferTime = 1.2f;
  float moveInOutScreenDuration = 0.5f;
  float tweenInNextLevelDelay = 0.01f;
  float rotatePaintingDuration = 0.2f;
  float paintingVisualWidth = 6;
  std::string tweenInSfx, tweenOutSfx;
  std::map<std::string, std::shared_ptr<CommandSO>> commands;  // What the levels name.
  Handle<SceneObject> goToNextLevelButton;

  WiredIntEvent onLevelGameplayStart, onPuzzleSolved;
  Signal<> onLevelOpening, onGameCompleted, onMenuOpenEnd;

 private:
  void Enter(LevelState state, Task<> flow);
  // At once when there are no commands, or they are skipped.
  void RunCommandsThen(const std::vector<std::string>& names, bool skip,
                       std::function<void()> next);
  Task<> CreateAndShowLevel(bool tweenIn);
  Task<> CreateLevel();
  BwDetails FillDetailsForLevel() const;
  void StartLevel();
  Task<> TellStory();
  Task<> PuzzleSolved();
  void ResetLevel();
  void RemoveHints();
  void ShowNextLevelButton(bool show);
  void SlidePainting(float x, const std::string& sound);

  Handle<ZeduzeDuraruPainting> _puzzle;
  Handle<ZeduzeDuraruProgressionManager> _progressionManager;
  Handle<BWHUDRoot> _hud;
  BWLevelData _levelData;
  PaletteMap _palettes;
  GalleryProgress _progress;

  LevelState _state = LevelState::Opening;
  Routine _flow;  // Of that state.
  Tween _slide;
  bool _startPending = false;    // The level has not been painted to the end yet.
  float _puzzleSolvedTimer = 0;  // Runs while it is above 0.
  int _resetRequestCounter = 0, _undoRequestCounter = 0;
  std::vector<Handle<SceneObject>> _hints;
};

class CheckIfPuzzleSolvedCondition final : public SharedCondition<> {
 public:
  bool Call() const override {
    return ZeduzeDuraruManager::Instance()->CheckIfPuzzleSolved() != Negate;
  }

  bool Negate = false;
};

}  // namespace vlmr::ZeduzeDuraru
