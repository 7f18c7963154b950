/*
 * Sets up one level by seeding the shared generator, having the painting generated and then the
 * interface, both from the same set-up data.
 */
#include "galleries/suprematism/play/memory_services.h"

#include "engine/base/random.h"

namespace vlmr::ORMSK {

MemoryOstrelinLevelSetupService::MemoryOstrelinLevelSetupService(
    MemoryOstrelinLevelSetupData levelSetupData,
    std::shared_ptr<MemoryOstrelinLevelGenerateService> levelGenerateService,
    std::shared_ptr<MemoryOstrelinUISetupService> uiService)
    : _levelSetupData(std::move(levelSetupData)),
      _levelGenerateService(std::move(levelGenerateService)),
      _uiService(std::move(uiService)) {}

void MemoryOstrelinLevelSetupService::SetupLevel(const SubGameData& subGameData,
                                                 Handle<LevelInstanceData>& levelInstanceData) {
  Random& random = SharedRandom();
  // Seeding right before generation makes a level repeatable from seed and index. Only their sum
  // counts: seed 7 at level 2 draws the same as seed 8 at level 1.
  random.Seed(WrappingAdd(subGameData.gameSeed, subGameData.currentLevelIndex));
  auto* instanceData = dynamic_cast<MemoryOstrelinLevelInstanceData*>(levelInstanceData.Get());
  _levelGenerateService->Generate(random, _levelSetupData, instanceData);
  _uiService->SetupUI(_levelSetupData, instanceData);
}

}  // namespace vlmr::ORMSK
