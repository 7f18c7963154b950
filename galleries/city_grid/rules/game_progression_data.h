// How far the player has come in the city, shared by all parts of the gallery.
#pragma once

#include <vector>

#include "core/singletons/singleton_asset.h"
#include "core/variables/variable.h"
#include "galleries/city_grid/rules/level_data.h"
#include "shell/save/painting_data.h"

namespace vlmr::DarIrovUved {

class NYCGameProgressionData final : public SingletonAsset<NYCGameProgressionData> {
 public:
  int CurrentLevelIndex() const { return currentLevelIndex.Value(); }
  void SetCurrentLevelIndex(int levelIndex);
  int NrOfLevels() const { return levelData.Count(); }
  // For a new game. The seed stays.
  void Reset();

  NYCityLevelData levelData = LoadData<NYCityLevelData>(NYCityLevelData::kFile);
  IntVariable currentLevelIndex;
  IntVariable unlockedLevelIndex{-1};  // The highest one reached.
  int PreviousLevelIndex = 0;          // The current one before its last change.
  int GameSeed = 0;
  bool PlayerInputEnabled = true;
  std::vector<PaintingData> paintingData;
};

inline NYCGameProgressionData& Progression() { return NYCGameProgressionData::Instance(); }
inline const NYCityLevelData& LevelTable() { return Progression().levelData; }

}  // namespace vlmr::DarIrovUved
