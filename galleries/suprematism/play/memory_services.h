// The data and services with which a sub-game sets up memory levels. They paint a level but bring
// neither rules nor an interface: the game that can be played is SuprematismManager's.
#pragma once

#include "engine/storage/within.h"
#include "galleries/suprematism/play/sub_game.h"
#include "galleries/suprematism/rules/supr_details.h"

namespace vlmr::Suprematism {

struct MemoryOstrelinLevelSetupData : ORMSK::LevelSetupData {
  // Below 1 the level is empty. Beyond the most, with circles of the most segments, generation
  // takes longer than it may.
  Within<int, "-2147483648..100"> NrOfShapes = 0;
  // World units, any: the shapes of a painting that is small for its frames, or has no area, stand
  // beyond it.
  float LevelWidth = 5;
  float LevelHeight = 5;
  VLMR_FIELDS(NrOfShapes, LevelWidth, LevelHeight)
};

class MemoryOstrelinPlayService final : public ORMSK::LevelPlayService {
 public:
  void PlayLevel(ORMSK::LevelInstanceData*) override {}
};

}  // namespace vlmr::Suprematism

namespace vlmr::ORMSK {

using Suprematism::MemoryOstrelinLevelSetupData;

struct MemoryOstrelinGameData : SubGameData {};

struct MemoryOstrelinLevelInstanceData : LevelInstanceData {
  std::vector<bool> MemoryGroupsCompleted;
  int CurrentMemoryGroup = kNoGroup;
  std::vector<int> CurrentFlippedShapes;
};

// These two get no instance data when the sub-game's is of another kind.
class MemoryOstrelinLevelGenerateService : public DataAsset {
 public:
  virtual void Generate(Random& random, const MemoryOstrelinLevelSetupData& setupData,
                        MemoryOstrelinLevelInstanceData* instanceData) = 0;
};

class MemoryOstrelinUISetupService : public DataAsset {
 public:
  virtual void SetupUI(const MemoryOstrelinLevelSetupData& levelSetupData,
                       MemoryOstrelinLevelInstanceData* instanceData) = 0;
};

class MemoryOstrelinUIBaseSetupService final : public MemoryOstrelinUISetupService {
 public:
  void SetupUI(const MemoryOstrelinLevelSetupData&, MemoryOstrelinLevelInstanceData*) override {}
};

// Seeds the shared generator for the level, and has the painting and then the interface made.
class MemoryOstrelinLevelSetupService final : public LevelSetupService {
 public:
  MemoryOstrelinLevelSetupService(
      MemoryOstrelinLevelSetupData levelSetupData,
      std::shared_ptr<MemoryOstrelinLevelGenerateService> levelGenerateService,
      std::shared_ptr<MemoryOstrelinUISetupService> uiService);

  void SetupLevel(const SubGameData& subGameData,
                  Handle<LevelInstanceData>& levelInstanceData) override;

 private:
  MemoryOstrelinLevelSetupData _levelSetupData;
  std::shared_ptr<MemoryOstrelinLevelGenerateService> _levelGenerateService;
  std::shared_ptr<MemoryOstrelinUISetupService> _uiService;
};

}  // namespace vlmr::ORMSK
