#include "galleries/red_tree/play/tree_level_data_controller.h"

#include "engine/base/log.h"
#include "engine/storage/data_file.h"

namespace vlmr::RedTree {

void TreeLevelDataController::LoadGameData() {
  if (!DataFileExists(gameDataFileName)) return LogError("Cannot load game data!");
  auto levels = TryLoadData<TreeGameData>(gameDataFileName);
  auto words = TryLoadData<DrawAssignmentsAsset>(wordsFileName);
  if (!levels || !words) return;
  for (const TreeAuctionDetails& entry : levels->levelData) {
    if (words->GetAssignmentsForCategory(entry.Category).empty()) return;
  }
  _loadedData = std::move(levels);
  _words = std::move(*words);
  onLevelDataLoaded.Emit();
}

std::vector<DrawAssignment> TreeLevelDataController::WordsOfEntry(int index) const {
  return _words.GetAssignmentsForCategory(LoadedData().Entry(index).Category);
}

}  // namespace vlmr::RedTree
