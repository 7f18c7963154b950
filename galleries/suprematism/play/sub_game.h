// A data-driven way to run levels: a component that leaves setting a level up and playing it to
// exchangeable services, and keeps all state in data assets. Nothing of it is saved.
#pragma once

#include <memory>

#include "core/singletons/singleton_asset.h"
#include "engine/scene/component.h"

namespace vlmr::ORMSK {

// The player's progress.
struct SubGameData : SingletonAsset<SubGameData> {
  int currentLevelIndex = 0;
  int unlockedLevelIndex = 0;
  int gameSeed = 0;
};

// The bases of a level's running state and of its set-up.
struct LevelInstanceData : SingletonAsset<LevelInstanceData> {};
struct LevelSetupData : SingletonAsset<LevelSetupData> {};

class LevelSetupService : public DataAsset {
 public:
  // It may replace the instance data.
  virtual void SetupLevel(const SubGameData& subGameData,
                          Handle<LevelInstanceData>& levelInstanceData) = 0;
};

class LevelPlayService : public DataAsset {
 public:
  virtual void PlayLevel(LevelInstanceData* levelInstanceData) = 0;
};

class SubGameManager final : public Component {
 public:
  SubGameManager(std::shared_ptr<LevelSetupService> levelSetupService,
                 std::shared_ptr<LevelPlayService> levelPlayService,
                 Handle<LevelInstanceData> levelInstanceData, SubGameData& subGameData);

  void OnFirstFrame() override { RestartWithNewGameSeed(); }

  void RestartWithNewGameSeed();
  void GoToLevel(int levelIndex);
  void GenerateRandomLevel() { GoToLevel(0); }
  void GenerateRandomLevelNewSeed();
  void SetupLevel() { _levelSetupService->SetupLevel(*_subGameData, _levelInstanceData); }
  void PlayLevel() { _levelPlayService->PlayLevel(_levelInstanceData.Get()); }

 private:
  std::shared_ptr<LevelSetupService> _levelSetupService;
  std::shared_ptr<LevelPlayService> _levelPlayService;
  Handle<LevelInstanceData> _levelInstanceData;
  Handle<SubGameData> _subGameData;
};

}  // namespace vlmr::ORMSK
