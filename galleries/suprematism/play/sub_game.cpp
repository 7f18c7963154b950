/*
 * Moves a sub-game between levels by writing the progress into the shared data first and then
 * running set-up and play, which read it from there.
 */
#include "galleries/suprematism/play/sub_game.h"

#include "core/helpers/date_time_helpers.h"

namespace vlmr::ORMSK {

SubGameManager::SubGameManager(std::shared_ptr<LevelSetupService> levelSetupService,
                               std::shared_ptr<LevelPlayService> levelPlayService,
                               Handle<LevelInstanceData> levelInstanceData,
                               SubGameData& subGameData)
    : _levelSetupService(std::move(levelSetupService)),
      _levelPlayService(std::move(levelPlayService)),
      _levelInstanceData(std::move(levelInstanceData)),
      _subGameData(subGameData) {}

void SubGameManager::RestartWithNewGameSeed() {
  _subGameData->gameSeed = DateTimeHelpers::NewSeed();
  // Lies below every level, so that the maximum taken in GoToLevel(0) yields 0 and earlier
  // progress is forgotten.
  _subGameData->unlockedLevelIndex = -1;
  GoToLevel(0);
}

void SubGameManager::GoToLevel(int levelIndex) {
  _subGameData->currentLevelIndex = levelIndex;
  _subGameData->unlockedLevelIndex = std::max(_subGameData->unlockedLevelIndex, levelIndex);
  SetupLevel();
  PlayLevel();
}

void SubGameManager::GenerateRandomLevelNewSeed() {
  // Takes the milliseconds within the current second, 0 to 999. Unlike a restart, this leaves the
  // unlocked level as it was.
  _subGameData->gameSeed = static_cast<int>(std::fmod(Time().UnixMilliseconds(), 1000));
  GoToLevel(0);
}

}  // namespace vlmr::ORMSK
