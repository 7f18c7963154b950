/*
 * Reads the level-data file when the singleton is created, and replaces the held data only if a
 * read yields a record.
 */
#include "shell/save/game_data_controller.h"

#include "engine/base/log.h"
#include "engine/storage/data_file.h"

namespace vlmr {

void GameDataController::OnCreate() {
  SceneSingleton::OnCreate();
  // An instance already marked for destruction skips the read.
  if (!IsMarkedForDestroy()) LoadGameData();
}

void GameDataController::LoadGameData() {
  if (!DataFileExists(gameDataFileName)) return LogError("Cannot load game data!");
  if (auto data = TryLoadData<GameData>(gameDataFileName)) loadedData = std::move(*data);
}

}  // namespace vlmr
