// Runs the City grid gallery: switches between its levels, opens the exit when the letters are
// collected, decides what follows a finished level, and keeps the save.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/commands/command_so.h"
#include "core/variables/variable.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "galleries/city_grid/play/player.h"
#include "galleries/city_grid/play/progression_manager.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/view/camera_manager.h"
#include "galleries/city_grid/view/poem_overlay.h"
#include "shell/game/i_game.h"

namespace vlmr::DarIrovUved {

class NYCGameManager final : public Component, public IGame {
 public:
  GalleryType GetGalleryType() const override { return GalleryType::DarIrovUved; }
  void RestartGallery() override;
  void ToggleShowSolution() override {}  // The city has none to show.
  void Save() override;
  void Load() override;
  void GoToLevel(int levelIndex) override { GoToLevelNoTransition(levelIndex); }
  std::span<PaintingData> GetGalleryPaintingList() override { return Progression().paintingData; }
  int GetMaxUncoveredPaintingIndex() const override { return GetUnlockedLevelIndex(); }
  int GetUnlockedLevelIndex() const override { return Progression().unlockedLevelIndex; }
  int NrOfLevels() const override { return Progression().NrOfLevels(); }
  int GameSeed() const override { return Progression().GameSeed; }
  void SetGameSeed(int seed) override { Progression().GameSeed = seed; }

  // A negative level is ignored, and one past the last ends the game.
  void GoToLevel(int levelIndex, bool forceRegenerate, bool transition);
  void GoToLevel(int levelIndex, bool transition) { GoToLevel(levelIndex, false, transition); }
  void GoToLevelNoTransition(int levelIndex);
  void GoToLevelAndRegenerate(int levelIndex);
  void GoToPreviousLevel(bool transition);
  // After the level's commands.
  void GoToNextLevel();
  void RestartLevelWithNewSeed(bool forceRegenerate);
  void GenerateLevels(std::span<const int> levelIndices, bool forceRegenerate);
  void TransitionToLevel(int levelIndex);

  void CheckIfReachedGoal();
  // Only once, until the next level has been entered.
  void LevelCompleted();
  void CheckIfAllLettersCollected(int levelIndex);
  bool IsAllLettersCollected(int levelIndex) const;
  void OnAllLettersCollected(int levelIndex);
  void RefreshPickupRemainingCount();
  void TakePaintingSnapshot(int levelIndex);
  void UE_DisablePlayerInput(bool disable) { Progression().PlayerInputEnabled = !disable; }
  // The scene's block, made from the template if there is none.
  NYCPlayer& CreatePlayer();

  // Grid indices; -1 for a level that has not been generated.
  Vec2i GetEntranceExitPairForLevel(int levelIndex) const;
  int GetEntranceForLevel(int levelIndex) const {
    return GetEntranceExitPairForLevel(levelIndex).x;
  }
  int GetExitForLevel(int levelIndex) const { return GetEntranceExitPairForLevel(levelIndex).y; }
  int GetPlayerStartPosForLevel(int level) const { return GetEntranceForLevel(level) + 1; }
  int GetPlayerEndPosForLevel(int level) const { return GetExitForLevel(level) - 1; }

  void OnCreate() override;
  void OnFirstFrame() override;

  // Set by the scene.
  Handle<NYCPlayer> player;
  Template<NYCPlayer> playerTemplate;
  Handle<NYCProgressionManager> progressionManager;
  Handle<NYCCameraManager> camManager;
  Handle<NYCPoemOverlay> poemOverlay;
  std::map<std::string, std::shared_ptr<CommandSO>> postLevelCommands;  // By the table's names.
  std::string CityAmbience = "{24c8ac5f-6540-4d15-ab67-740efa715271}";

  IntVariable pickupsRemainingCount;
  Signal<> OnNewGameStarted;
  Signal<int> OnLevelGenerateRequested;
  Signal<int> OnLevelForceRegenerateRequested;
  Signal<> onAllLettersCollected;
  Signal<> onLevelCompleted;
  Signal<> OnGameCompleted;

 private:
  void StopLeavingLevel();
  void EnterAtOnce(int levelIndex);
  Task<> EnterWithTransition(int levelIndex);
  Task<> GameCompleted();

  Routine _levelChange;  // A transition, or the wait for the ending.
  bool _levelFinished = false;
  OwnedSound _ambience;
};

}  // namespace vlmr::DarIrovUved
