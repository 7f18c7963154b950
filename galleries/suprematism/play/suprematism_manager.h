// The Suprematism gallery: a memory game on a generated painting. It builds a level, turns the
// shapes that are tapped, and goes on a second after the last group is found. Play is endless, and
// nothing is saved.
#pragma once

#include "core/singletons/scene_singleton.h"
#include "galleries/suprematism/view/memory_group_rows.h"
#include "galleries/suprematism/view/ostrelin_painting.h"
#include "shell/game/i_game.h"

namespace vlmr {
class Text;
}

namespace vlmr::ORMSK {

class SuprematismManager final : public SceneSingleton<SuprematismManager>, public IGame {
 public:
  explicit SuprematismManager(SuprematismSettings settings) : _settings(std::move(settings)) {}

  void OnCreate() override;
  void Update() override;

  GalleryType GetGalleryType() const override { return GalleryType::Suprematism; }
  void RestartGallery() override;
  void ToggleShowSolution() override { ShowSolution = !ShowSolution; }
  void Save() override {}
  void Load() override;
  void GoToLevel(int levelIndex) override { CreateNewLevel(levelIndex); }
  std::span<PaintingData> GetGalleryPaintingList() override { return {}; }
  int GetMaxUncoveredPaintingIndex() const override { return 0; }
  int GetUnlockedLevelIndex() const override { return _unlockedLevelIndex; }
  int NrOfLevels() const override { return 0; }
  int GameSeed() const override { return _gameSeed; }
  void SetGameSeed(int seed) override { _gameSeed = seed; }

  // Levels.
  void CreateNewLevel(int levelIndex);
  void GoToNextLevel() { CreateNewLevel(WrappingAdd(_currentLevelIndex, 1)); }
  void GoToLevel(int /*prevLevelIndex*/, int newLevelIndex) { CreateNewLevel(newLevelIndex); }
  // The same level from a new seed, in the next frame.
  void RequestReset() { _requestReset = true; }
  int CurrentLevelIndex() const { return _currentLevelIndex; }
  const SuprDetails& Details() const { return _details; }
  OstrelinPainting& Painting() const { return *_painting; }
  // Every object that is tagged "Shape".
  static void DestroyAllShapes();

  // The game.
  void OnShapeClicked(ButtonHV& button);
  void UnflipShape(SprShape& shape);
  bool CheckIfNewMatch();
  bool CheckIfPuzzleSolved() const;
  void PuzzleSolved();

  // For those who ask every gallery: this one has no chapters, and no progress to forget.
  static int GetNiveau() { return 1; }
  static int GetNrOfNiveaus() { return 36; }
  static void ResetProgress() {}

  Handle<MemoryGroupRows> MemoryGroupUI;
  Handle<Text> PuzzleClicksText;                 // Optional.
  Handle<SceneObject> HideMenuFullScreenButton;  // Optional; carries a Button.
  int PuzzleComplexity = 2;
  int NrOfClicks = 0;  // Taps do not count.
  bool ShowSolution = false;

  Signal<> onGameLoaded;
  Signal<> OnPuzzleSolved, OnPuzzleUnSolved;

  // For what is only shown and heard.
  Signal<> levelClearing, levelCreated;
  Signal<SprShape&> shapePressed, turnStarted, shapeAccepted;
  Signal<int> attemptFailed;  // The group that was being opened, or kNoGroup.
  Signal<int> groupFound;

 private:
  void HookButtons();
  void OnShapeFlipped(SprShape& shape);
  Tween Turn(SprShape& shape, float angle) const;
  void HandleInput();
  void UpdateClicksText() const;

  SuprematismSettings _settings;
  Handle<OstrelinPainting> _painting;
  SuprDetails _details;
  int _currentLevelIndex = 0;
  int _unlockedLevelIndex = -1;
  int _gameSeed = 0;
  float _puzzleSolvedTimer = 0;  // Seconds until the next level; it runs while above 0.
  bool _handleInput = true;
  bool _requestReset = false;
};

}  // namespace vlmr::ORMSK
