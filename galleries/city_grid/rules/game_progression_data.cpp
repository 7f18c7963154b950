/*
 * Keeps track of which level the player is on and which came before.
 */
#include "galleries/city_grid/rules/game_progression_data.h"

namespace vlmr::DarIrovUved {

void NYCGameProgressionData::SetCurrentLevelIndex(int levelIndex) {
  // Setting the index it already has leaves the earlier previous level in place.
  if (levelIndex != CurrentLevelIndex()) PreviousLevelIndex = CurrentLevelIndex();
  currentLevelIndex.SetValue(levelIndex);
}

void NYCGameProgressionData::Reset() {
  unlockedLevelIndex.SetValue(-1);
  currentLevelIndex.SetValue(0);
  PreviousLevelIndex = 0;
  paintingData.assign(NrOfLevels(), {});
}

}  // namespace vlmr::DarIrovUved
