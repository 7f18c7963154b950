// Holds the contents of the read-only level-data file.
#pragma once

#include "core/singletons/scene_singleton.h"
#include "engine/storage/within.h"

namespace vlmr {

struct GameData {
  struct StyleLevel {
    int NrOfPlanes = 0;  // Read by nothing.
    VLMR_FIELDS(NrOfPlanes)
  };
  struct ZeduzeDuraruLevels {
    std::vector<bool> overwriteGeneration;
    std::vector<Json> levelData;  // Unread: their record is the gallery's own.
    VLMR_FIELDS(overwriteGeneration, levelData)
  };

  std::vector<StyleLevel> styleData;
  ZeduzeDuraruLevels zeduzeDuraruData;
  VLMR_FIELDS(styleData, zeduzeDuraruData)
};

class GameDataController final : public SceneSingleton<GameDataController> {
 public:
  // A missing or bad file is logged, and leaves the data as they were.
  void LoadGameData();
  void ReloadData() { LoadGameData(); }

  void OnCreate() override;

  std::string gameDataFileName = "LevelData/data.json";
  GameData loadedData;
};

}  // namespace vlmr
